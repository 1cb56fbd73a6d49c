/*
 * Declares the HUD's passing notices: a level-up notice, a super-bonus notice and a red
 * full-screen tint driven by health and hits. The first two build on ExtraPanel and are reached
 * through a static Instance. When a super bonus starts, the level-up notice cuts itself short. The
 * tint is a plain Behaviour that follows one player's combat events and remembers which player
 * that is.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/Spawners/SuperBonus/SuperBonus.h"
#include "Game/UI/HUD/ExtraPanel.h"

namespace Engine {
// Forward declarations are enough here, because the header names these types only as arguments of
// Engine::Ref.
class Image;
class LocalisationParameters;
class LocalisedText;
class Text;
} // namespace Engine

class PlayerBrain;

/// Announces a new level of the cat. It gives way to the super-bonus notice.
class LevelUpPanel final : public ExtraPanel, public IInitializableUI {
public:
    // SuperBonusPanel has a static event of the same name; the two are separate, so a listener
    // subscribes to the class it cares about.
    static inline Engine::Event<> startProcessingEvent;

    static void Describe(Engine::TypeBuilder<LevelUpPanel>& type);
    static Engine::Ref<LevelUpPanel> Instance() { return instance; }

    void OnInitializeUI() override;

    Engine::Ref<Engine::LocalisationParameters> levelParamLoc;

private:
    void OnDestroy() override;
    void OnSpawnPlayer();
    void OnLevelChange();
    void OnSuperBonusStart() { CutShort(); }

    static inline Engine::Ref<LevelUpPanel> instance;
    bool subscribed = false;
};

/// Announces a picked super bonus: its name, what it does for how long, and how far its farm
/// resident has been helped. Its own showing time is the time the bonus stays with the cat.
class SuperBonusPanel final : public ExtraPanel, public IInitializableUI {
public:
    // Ties a bonus id to the localisation terms of its name and description.
    struct SuperBonusTerms {
        static void Describe(Engine::TypeBuilder<SuperBonusTerms>& type);

        SuperBonus::Id id = SuperBonus::Id::Acorn;
        std::string nameTerm;
        std::string descriptionTerm;
    };

    static inline const std::string superBonusesCategory = "SuperBonuses/";
    static inline const std::string timeParameter = "time";
    static inline Engine::Event<> startProcessingEvent;

    static void Describe(Engine::TypeBuilder<SuperBonusPanel>& type);
    static Engine::Ref<SuperBonusPanel> Instance() { return instance; }

    SuperBonusPanel();
    void OnInitializeUI() override;
    void OnPickSuperBonus(FarmResidentManager::SuperBonusData& superBonusData);

    Engine::Ref<Engine::LocalisedText> superBonusNameLoc;
    Engine::Ref<Engine::LocalisedText> superBonusDescriptionLoc;
    Engine::Ref<Engine::LocalisationParameters> superBonusDescriptionParam;
    Engine::Ref<Engine::Text> superBonusCountText;
    Engine::Ref<Engine::Image> superBonusIcon;
    std::vector<SuperBonusTerms> bonusTerms;

private:
    void OnDestroy() override;

    static inline Engine::Ref<SuperBonusPanel> instance;
};

/// The full-screen red tint at low health and the flash of an enemy's hit.
class TakeDamagePanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<TakeDamagePanel>& type);

    void OnInitializeUI() override;
    // Turns the percentage into a fraction of full health: the default 30 gives 0.3.
    float StartProcessingHealthPart() const { return startProcessingHealth / 100.0f; }
    float CurAlpha() const { return curAlpha; }
    float ImageAlpha() const;

    float animationDuration = 1;
    // A percentage from 0 to 100, unlike the two alpha limits below, which are fractions from 0 to
    // 1.
    float startProcessingHealth = 30;
    float minAlphaProcessing = 0.3f;
    float maxAlphaProcessing = 0.7f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnSpawnPlayer();
    void Unsubscribe();
    void Tint();
    // Healing goes straight to the tint; a hit has its own handler, which also receives the damage
    // type and the attacker.
    void OnHeal() { Tint(); }
    void OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);
    void SetImageAlpha(float alpha);
    void StartFlash(float startAlpha);
    Engine::Routine Flash(float startAlpha);

    Engine::Ref<Engine::Image> damageImage;
    Engine::RoutineHandle flashRoutine;
    float curAlpha = 0;
    // The player whose events this panel listens to, kept so that the handlers can be taken off
    // that same player later.
    Engine::Ref<PlayerBrain> subscribedPlayer;
};

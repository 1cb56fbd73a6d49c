#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/System/Managers/FamilyManager.h"
#include "Game/UI/Common/IInitializableUI.h"

namespace Engine {
class Image;
class Object;
class Text;
} // namespace Engine
namespace Kestrum::UI {
class Bar;
} // namespace Kestrum::UI

class CommandBase;
class PlayerBrain;
class VegetableBehaviour;

/// The cat's health: a bar, the number, and a warning while hunger eats at it.
class PlayerHealthPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlayerHealthPanel>& type);

    void OnInitializeUI() override;
    void Refresh();

    Engine::Ref<Engine::Text> healthText;
    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::Image> paramStateImage;

private:
    void OnDestroy() override;
    void OnSpawnPlayer();
    void Unsubscribe();
    void JumpBar();
    void OnRespawn();
    void OnTakeDamage(ActorCombat::TakeDamageType, float, Engine::Ref<ActorCombat>) { Refresh(); }
    void OnGrown(Engine::Ref<VegetableBehaviour> vegetable);

    float prevHealthMaximum = 0;
    int prevHealth = -1;
    Engine::Ref<PlayerBrain> subscribedPlayer;
};

/// The cat's satiety in percent, with a picture while it is empty or falling for thirst.
class PlayerSatietyPanel final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerSatietyPanel>& type);

    void Refresh();

    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::Text> satietyText;
    Engine::Ref<Engine::Image> paramStateImage;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSpawnPlayer();
    void OnRespawn();

    int curSatietyValue = -1;
    Engine::Ref<PlayerBrain> subscribedPlayer;
};

/// The experience bar: every level gained runs the bar full once before it settles.
class PlayerExperiencePanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlayerExperiencePanel>& type);

    void OnInitializeUI() override;
    void Refresh();
    int NotProcessedLevelUps() const { return notProcessedLevelUps; }

    Engine::Ref<Kestrum::UI::Bar> experienceBar;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnExperienceUpdate(float expInc, int levelUps);
    void OnLoadEnd();
    void OnLevelRunEnd();

    int notProcessedLevelUps = 0;
};

/// The cat's level number.
class PlayerLevelPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<PlayerLevelPanel>& type);

    void OnInitializeUI() override;
    void Refresh();

    Engine::Ref<Engine::Text> levelText;

private:
    void OnDestroy() override;
};

/// The family's shared satiety and the attack power it leaves the family; shown while there is a
/// family.
class FamilySatietyPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<FamilySatietyPanel>& type);

    void OnInitializeUI() override;
    void Refresh();
    /// The family's satiety part, 0 for an empty family.
    static float ShownSatietyPart();

    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::Text> attackPowerPerText;
    Engine::Ref<Engine::Image> paramStateImage;

private:
    void OnDestroy() override;
    void OnAddFamilyMember(FamilyManager::FamilyMemberData& member);

    int curAttackPowerPercent = -1;
};

/// How far the youngest growing child is on its way to the next stage.
class GrowingChildPanel final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<GrowingChildPanel>& type);

    void OnInitializeUI() override;
    void Refresh();
    /// The growing child's part of its stage; 0 without one.
    static float GrowthPart();

    Engine::Ref<Kestrum::UI::Bar> bar;
    Engine::Ref<Engine::Text> progressTextUI;
    Engine::Ref<Engine::Image> growingIcon;

private:
    void OnDestroy() override;
    void JumpThenRefresh();
};

/// The progress of a running eat, drink or sleep; it takes the place of the experience bar.
class ActionProgressBar final : public Engine::Behaviour, public IInitializableUI {
public:
    static void Describe(Engine::TypeBuilder<ActionProgressBar>& type);

    void OnInitializeUI() override;

    Engine::Color eatActionColor {1, 0, 0, 1};
    Engine::Color drinkActionColor {0, 0, 1, 1};
    Engine::Ref<Kestrum::UI::Bar> bar;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnSpawnPlayer();
    void OnStartCommand(CommandBase* command);
    void OnEndCommand(CommandBase* command);
    void ShowBar(bool shown);

    Engine::Ref<PlayerBrain> subscribedPlayer;
};

/// The stealth mark: its first child shows while the cat is hidden.
class InvisibilityIcon final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<InvisibilityIcon>& type);

    Engine::Ref<Engine::Object> iconGO;

private:
    void OnCreate() override;
    void OnFrame() override;
};

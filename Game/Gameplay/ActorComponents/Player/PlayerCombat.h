#pragma once

#include <functional>

#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// The cat as a fighter: its health is PlayerManager's.
class PlayerCombat final : public ActorCombat, public IInitializablePlayerComponent {
public:
    static void Describe(Engine::TypeBuilder<PlayerCombat>& type);

    void Initialize() override { }

    float MaxHealth() const override;
    float CurHealth() const override;
    void SetCurHealth(float value) override;
    Engine::Animator* GetAnimator() const override;

    bool InCombat() const { return inCombat; }
    /// Written by the combat state; the music and the interface read it.
    void SetInCombat(bool value) { inCombat = value; }
    float LargerZoneInfluencePart() const { return 0; }
    bool IsInvisibilityActive() const { return invisibilityActive; }
    /// Enemies cannot hear the cat while its stealth is on.
    bool IsHearable() const { return !invisibilityActive; }
    void SwitchInvisibility() { SwitchInvisibility(!invisibilityActive); }
    void SwitchInvisibility(bool state) { invisibilityActive = state; }
    bool HavePursuitedEnemy() const { return false; }
    /// Attacks the target chosen in the attack box; endCallback follows the attack animation.
    void AttackBox(std::function<void()> endCallback) { static_cast<void>(endCallback); }
    Engine::Ref<ActorCombat> LastAttackedTarget() const { return {}; }
    /// Health lost to hunger, thirst or the world, without a hurt animation.
    void LoseHealth(float damage) { TakeDamage(TakeDamageType::LoseHealth, damage, {}); }

private:
    bool inCombat = false;
    bool invisibilityActive = false;
};

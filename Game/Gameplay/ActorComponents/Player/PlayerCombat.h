#pragma once

#include <functional>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/TypeBuilder.h"

#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

/// The cat as a fighter: its health is PlayerManager's.
class PlayerCombat final : public ActorCombat, public IInitializablePlayerComponent {
public:
    /// Sectors ahead of and behind the cat, as full cone widths in degrees.
    struct AggressionZoneAngles {
        static void Describe(Engine::TypeBuilder<AggressionZoneAngles>& type)
        {
            type.Field("smallerAngle", &AggressionZoneAngles::smallerAngle);
            type.Field("largerAngle", &AggressionZoneAngles::largerAngle);
        }
        float smallerAngle = 0;
        float largerAngle = 0;
    };

    /// An ability the cat switches on and off.
    class Ability {
    public:
        virtual ~Ability() = default;
        bool IsActive() const { return isActive; }
        void SetIsActive(bool value) { isActive = value; }
        void Use(Engine::Animator* usedAnimator)
        {
            animator = usedAnimator;
            isActive = true;
            OnUse();
        }
        void Interrupt()
        {
            isActive = false;
            OnInterrupt();
        }

    protected:
        virtual void OnUse() = 0;
        virtual void OnInterrupt() = 0;
        Engine::Animator* animator = nullptr;

    private:
        bool isActive = false;
    };

    /// Stealth: the player's one instance is PlayerManager's; its state is never saved.
    class InvisibilityAbility final : public Ability {
    public:
        static void Describe(Engine::TypeBuilder<InvisibilityAbility>& type)
        {
            type.Field("invisibilityAttackPowerMulty", &InvisibilityAbility::invisibilityAttackPowerMulty);
        }
        /// True when stealth begins, false when it ends.
        static inline Engine::Event<bool> switchInvisibilityEvent;
        float InvisibilityAttackPowerMulty() const { return invisibilityAttackPowerMulty; }

    private:
        void OnUse() override { Switch(true); }
        void OnInterrupt() override { Switch(false); }
        void Switch(bool state)
        {
            if (animator)
                animator->SetBool("invisibility", state);
            switchInvisibilityEvent.Raise(state);
        }
        float invisibilityAttackPowerMulty = 3;
    };
    /// The cat entered or left combat.
    static inline Engine::Event<bool> changeInCombatStateEvent;

    static void Describe(Engine::TypeBuilder<PlayerCombat>& type);

    void Initialize() override { }

    float MaxHealth() const override;
    float CurHealth() const override;
    void SetCurHealth(float value) override;
    Engine::Animator* GetAnimator() const override;

    bool InCombat() const { return inCombat; }
    /// Written by the combat state; the music and the interface read it.
    void SetInCombat(bool value)
    {
        if (inCombat == value)
            return;
        inCombat = value;
        changeInCombatStateEvent.Raise(value);
    }
    float LargerZoneInfluencePart() const { return 0; }
    bool IsInvisibilityActive() const { return invisibilityActive; }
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

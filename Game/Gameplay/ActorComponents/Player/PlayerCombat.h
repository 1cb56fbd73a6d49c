#pragma once

#include <functional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyController.h"
#include "Game/Gameplay/ActorComponents/Enemy/EnemyFieldOfView.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"

namespace Engine {
class Object;
}
class CommandBase;

/// The cat as a fighter: its health is PlayerManager's, its attack animation follows how it moves,
/// and it keeps track of the enemies around it: the one an attack would hit, the one to recommend,
/// the fleeing one it chases, the two aggression zones that speed it up, and whether it is in a
/// fight. It also drives the stealth ability.
class PlayerCombat final : public ActorCombat, public IInitializablePlayerComponent {
public:
    /// An ability of the cat that an animator shows.
    class Ability {
    public:
        virtual ~Ability() = default;

        bool IsActive() const { return isActive; }
        void SetIsActive(bool value) { isActive = value; }
        /// Stores the animator, turns the ability on and runs OnUse.
        void Use(Engine::Animator* animatorToDrive);
        /// Turns the ability off and runs OnInterrupt.
        void Interrupt();

    protected:
        virtual void OnUse() = 0;
        virtual void OnInterrupt() = 0;

        Engine::Ref<Engine::Animator> animator;

    private:
        bool isActive = false;
    };

    /// Stealth: the cat creeps, is not heard and its first attack hits harder.
    class InvisibilityAbility final : public Ability {
    public:
        static void Describe(Engine::TypeBuilder<InvisibilityAbility>& type);

        /// True when stealth begins, false when it ends.
        static inline Engine::Event<bool> switchInvisibilityEvent;

        float InvisibilityAttackPowerMulty() const { return invisibilityAttackPowerMulty; }

        float invisibilityAttackPowerMulty = 3;

    protected:
        void OnUse() override;
        void OnInterrupt() override;

    private:
        void SetAnimatorBool(bool value) const;
    };

    /// A full cone width pair in degrees: full influence inside the smaller, none beyond the larger.
    struct AggressionZoneAngles {
        static void Describe(Engine::TypeBuilder<AggressionZoneAngles>& type);

        float smallerAngle = 0;
        float largerAngle = 0;
    };

    /// What the cat knows of one spawned enemy.
    struct AggressionTarget {
        enum class Zone {
            None = 0,
            Pursuit = 1,
            Escape = 2,
        };
        static constexpr Zone AttackZoneMask = Zone::Pursuit;

        Engine::Ref<::ActorCombat> ActorCombat() const;

        Engine::Ref<::EnemyController> enemyController;
        Engine::Ref<::EnemyFieldOfView> enemyFieldOfView;
        Zone zone = Zone::None;
        float zoneInfluencePart = 0;
        bool inCombat = false;
    };

    /// An attack candidate; lower priority is better.
    struct EnemyForAttackInfo {
        Engine::Ref<::EnemyController> enemyController;
        Engine::Ref<::ActorCombat> enemyCombat;
        float hpPart = 0;
        float priority = 0;
    };

    static constexpr float updateAggressionTargetsPeriod = 0.05f;

    static void Describe(Engine::TypeBuilder<PlayerCombat>& type);

    /// The cat entered or left a fight.
    static inline Engine::Event<bool> changeInCombatStateEvent;
    /// The cat became Dead, after the death counter rose.
    static inline Engine::Event<> deathEvent;
    /// HaveEnemyInAttackBox changed.
    Engine::Event<> changeHaveEnemyInAttackBoxEvent;

    void Initialize() override;

    float MaxHealth() const override;
    float AttackPower() const override;
    float AttackFrequency() const override;
    std::vector<AttackTriggerInfo>& AttackTriggers() override;
    float CurHealth() const override;
    void SetCurHealth(float value) override;
    Engine::Animator* GetAnimator() const override;
    void TakeDamage(TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker) override;
    void Attack(Engine::Ref<ActorCombat> target, std::function<void()> attackAnimationEndCallback,
        bool oneShotHitPower) override;

    /// Attacks what the current attack box holds, or swings at nothing; the callback follows the
    /// attack animation.
    void AttackBox(std::function<void()> animationEndCallback);
    /// Health lost to hunger, thirst or the world, without a hurt animation.
    void LoseHealth(float damage) { TakeDamage(TakeDamageType::LoseHealth, damage, {}); }

    bool InCombat() const { return inCombat; }
    bool HaveEnemyInAttackBox() const { return haveEnemyInAttackBox; }
    /// The enemies standing in the attack box, as last gathered.
    const std::vector<EnemyForAttackInfo>& EnemyForAttackInBoxInfos() const { return enemyForAttackInBoxInfos; }
    Engine::Ref<ActorCombat> TargetForAttackInBox() const { return targetForAttackInBox; }
    Engine::Ref<ActorCombat> RecommendedTargetForAttack() const { return recommendedTargetForAttack; }
    Engine::Ref<::EnemyController> PursuitedEnemy() const { return pursuitedEnemy; }
    bool HavePursuitedEnemy() const { return static_cast<bool>(pursuitedEnemy); }
    Engine::Ref<ActorCombat> LastAttackedTarget() const { return lastAttackedTarget; }
    bool AttackTargetChanged() const { return attackTargetChanged; }
    float LargerZoneInfluencePart() const { return largerZoneInfluencePart; }
    const std::vector<AggressionTarget>& PotentialAggressionTargets() const { return potentialAggressionTargets; }

    bool IsInvisibilityActive() const;
    bool IsHearable() const { return !IsInvisibilityActive(); }
    bool CanUseInvisibility() const;
    /// Ends stealth when it is on; begins it when it is off and may be used.
    void SwitchInvisibility();
    /// Shows the view cones of the nearest enemies in stealth, none outside it.
    void UpdateTargetFOW();

protected:
    void OnFrame() override;

private:
    static InvisibilityAbility* Invisibility();
    void InterruptInvisibility();

    void OnChangeLifeState(LifeState state);
    void OnKillEvent(Engine::Ref<ActorCombat> killer, Engine::Ref<ActorCombat> target);
    void OnEnemySpawn(Engine::Ref<::EnemyController> enemy);
    void OnEnemyUnspawn(Engine::Ref<::EnemyController> enemy);
    void OnEnemyChangeState(Engine::Ref<::EnemyController> enemy);
    void OnJump();
    void OnBeforeStartCommand(CommandBase* command);
    void OnChangeInCombatState(bool state);

    void AddAggressionTarget(Engine::Ref<::EnemyController> enemy);
    AggressionTarget* FindAggressionTarget(const ::EnemyController* enemy);
    AggressionTarget* FindAggressionTarget(const ActorCombat* combat);
    void UpdateCombatState();
    void UpdateLargerZoneInfluencePart();

    void UpdateAggression();
    void UpdatePursuitTarget();
    void UpdateAttackBox();
    void UpdateRecommendedTarget();
    void UpdateZones();
    EnemyForAttackInfo MakeCandidate(const Engine::Ref<::EnemyController>& enemy) const;
    static Engine::Ref<ActorCombat> BestTarget(const std::vector<EnemyForAttackInfo>& candidates);

    std::vector<AttackTriggerInfo> walkAttackTriggers {{"WalkingAttack", false}};
    std::vector<AttackTriggerInfo> runAttackTriggers {{"RunningAttack", false}};
    std::vector<AttackTriggerInfo> creepAttackTriggers {{"CreepingAttack", false}};
    std::string walkingStateName = "Walking";
    std::string runningStateName = "Running";
    std::string flyingStateName = "Flying";
    Engine::Ref<Engine::Object> attackBox;
    Engine::Ref<Engine::Object> stealthAttackBox;
    bool drawZonesGizmo = true;
    Engine::Color pursuitZoneColor {1, 0.5f, 0, 0.3f};
    Engine::Color escapeZoneColor {0, 0.5f, 1, 0.3f};

    std::vector<AggressionTarget> potentialAggressionTargets;
    std::vector<EnemyForAttackInfo> enemyForAttackInfos;
    std::vector<EnemyForAttackInfo> enemyForAttackInBoxInfos;
    float updateAggressionTargetsTimer = 0;
    bool haveEnemyInAttackBox = false;
    Engine::Ref<ActorCombat> targetForAttackInBox;
    Engine::Ref<ActorCombat> recommendedTargetForAttack;
    Engine::Ref<::EnemyController> pursuitedEnemy;
    Engine::Ref<ActorCombat> lastAttackedTarget;
    bool attackTargetChanged = false;
    bool inCombat = false;
    float largerZoneInfluencePart = 0;
    bool initialized = false;
};

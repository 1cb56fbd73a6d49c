#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/Managers/FamilyManager.h"

namespace Engine {
class Object;
class Transform;
} // namespace Engine

class EnemyController;
class FamilyMemberController;
class PlayerCombat;
class PlayerEating;
class PlayerMovement;
class Water;

/// The cat's family: it makes the spouse and the children, keeps one member per saved record in the
/// world, places them round the cat, picks the enemy they fight, shares one satiety among them and
/// is the only one that gives them orders.
class PlayerFamilyController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using AddFamilyMemberHandler = void(FamilyManager::FamilyMemberData& familyMember);
    using FamilyMemberEndEatHandler = void(float satietyInc, float foodEffect);
    using Action = std::function<void()>;

    /// A slot round the cat, in the cat's frame.
    struct FollowPos {
        Engine::Ref<FamilyMemberController> owner; ///< Who holds it in the current distribution.
        Engine::Vector3 localPos;
        bool isCloseToPlayer = false; ///< One of the two nearest to the cat in its set.
    };

    /// One member against one slot of a set.
    struct FamilyMemberFollowPosData {
        Engine::Ref<FamilyMemberController> familyMemberController;
        std::shared_ptr<FollowPos> followPos;
        float sqrDistance = 0;
    };

    /// An enemy engaged with the cat.
    struct Pursuer {
        Engine::Ref<::EnemyController> enemyController;
        Engine::Ref<ActorCombat> actorCombat;
        float takeDamageTime = 0; ///< Game time of its last bite; 0 when never.
        float attackTime = 0;     ///< Game time the cat last hit it while it attacked or pursued.
    };

    /// A member's share of a feeding cycle.
    struct FamilyMemberSatiety {
        std::shared_ptr<FamilyManager::FamilyMemberData> familyMember;
        float value = 0;
    };

    /// After a spouse or child record was appended to the family and spawned, before the save.
    static inline Engine::Event<FamilyManager::FamilyMemberData&> addFamilyMemberEvent;
    /// After every change of the family's shared satiety.
    static inline Engine::Event<> familyChangeSatietyEvent;
    /// After a member ate a food unit given by the cat: the family satiety gained and the food's effect.
    Engine::Event<float, float> familyMemberEndEatEvent;

    static void Describe(Engine::TypeBuilder<PlayerFamilyController>& type);

    void Initialize() override;

    // Roster (the members in family order).
    const std::vector<Engine::Ref<FamilyMemberController>>& FamilyMembersControllers() const
    {
        return familyMemberControllers;
    }
    /// Creates a member for every saved record that has none yet.
    void SpawnFamily(bool spawnInFolowingPos);
    /// The level suffices, the candidate waits near the cat, there is no spouse yet and the cat is awake.
    bool CanMakeSpouse() const;
    void MakeSpouse(const std::string& spouseName);
    /// A spouse exists, the level suffices, there is room for a child, every child is grown and the
    /// cat is awake.
    bool CanMakeChild() const;
    bool EnoughCoinsForChild() const;
    /// Pays for a new child and adds it; makes no test of its own.
    void MakeChild(const std::string& childName);
    void AddFamilyMember(const std::shared_ptr<FamilyManager::FamilyMemberData>& familyMember);
    /// Developer shortcuts; neither saves.
    void TestMakeSpouse();
    void TestMakeChild();

    // Orders to every member.
    /// Sends every member into stealth with the cat.
    void Invisibility();
    /// Brings every member out of stealth.
    void CancelInvisibility();
    /// Every member can lie down now; true without a family.
    bool FamilyCanSleep() const;
    /// Gives every member a sleeping place beside the cat.
    void Sleep();
    /// Wakes every member that sleeps.
    void AwakeFamily();

    // Follow slots.
    /// The world point the member should follow now: its slot in the active set, else its own position.
    Engine::Vector3 GetFollowPosition(const FamilyMemberController& familyMemberController);
    /// The image of a point of the cat's frame across the cat's vertical forward plane.
    static Engine::Vector3 MirrorPosByForward(Engine::Vector3 sourcePos);
    /// Shares places out among members, nearest pairs first: each member gets at most one place and
    /// places at the same spot count as one. Gives, in the order taken, each member's index with its
    /// place's index; members left over get nothing.
    static std::vector<std::pair<std::size_t, std::size_t>> PairNearest(
        const std::vector<Engine::Vector3>& members, const std::vector<Engine::Vector3>& places);
    const std::vector<std::shared_ptr<FollowPos>>& DistributedFollowPositions() const
    {
        return distributedFollowPositions;
    }
    const std::vector<std::shared_ptr<FollowPos>>& DistributedInvisibilityFollowPositions() const
    {
        return distributedInvisibilityFollowPositions;
    }
    const std::vector<std::shared_ptr<FollowPos>>& DistributedPursuitFollowPositions() const
    {
        return distributedPursuitFollowPositions;
    }
    const std::vector<Engine::Vector3>& SleepLocalPositions() const { return sleepLocalPositions; }

    // Attack target.
    Engine::Ref<ActorCombat> FamilyAttackTarget() const { return _familyAttackTarget; }
    void SetFamilyAttackTarget(Engine::Ref<ActorCombat> value);
    Engine::Ref<::EnemyController> FamilyAttackTargetController() const { return familyAttackTargetController; }
    void SetFamilyAttackTargetController(Engine::Ref<::EnemyController> value) { familyAttackTargetController = value; }
    std::vector<Pursuer>& Pursuers() { return pursuers; }
    void SetPursuers(std::vector<Pursuer> value) { pursuers = std::move(value); }

    // Satiety, feeding and drinking.
    /// Adds to the shared pool within 0 .. the family maximum; the change made.
    float ChangeSatiety(float value);
    /// There is a family and food near the cat that one of them may eat.
    bool CanEat() const;
    /// Gives one nearby free good food to the member that needs it most.
    void Eat(Action endEatingCallback = nullptr);
    /// Sends the members to drink at water the cat drinks from.
    void Drink(Engine::Vector3 dirToNearestWaterPoint, Engine::Ref<Water> water);
    const std::vector<FamilyMemberSatiety>& Eaten() const { return eaten; }
    const std::vector<FamilyMemberSatiety>& NeedToEat() const { return needToEat; }

    // Configured.
    Engine::Ref<Engine::Object> familyMemberTemplate;
    Engine::Ref<Engine::Transform> followerPos1, followerPos2;
    Engine::Ref<Engine::Transform> followerInvisibilityPos1, followerInvisibilityPos2;
    Engine::Ref<Engine::Transform> followerPursiutPos1, followerPursuitPos2;
    Engine::Ref<Engine::Transform> sleepPos1, sleepPos2;

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct FollowSet {
        std::vector<std::shared_ptr<FollowPos>>* positions;
        std::vector<FamilyMemberFollowPosData>* datas;
        std::vector<std::shared_ptr<FollowPos>>* distributed;
    };

    static Engine::Ref<::PlayerCombat> PlayerCombat();
    static Engine::Ref<::PlayerMovement> PlayerMovement();
    static Engine::Ref<::PlayerEating> PlayerEating();

    // Follow slots.
    void InitializeFollowPositions();
    static void MakeFollowSet(std::vector<std::shared_ptr<FollowPos>>& positions,
        const Engine::Ref<Engine::Transform>& first, const Engine::Ref<Engine::Transform>& second);
    void RegisterFollower(const Engine::Ref<FamilyMemberController>& member);
    FollowSet ActiveFollowSet();
    void DistributeFollowPositions();
    Engine::Vector3 SlotWorldPoint(const FollowPos& slot) const;
    void OnSwitchInvisibility(bool state);

    // Attack target.
    void InitializeAttack();
    void TearDownAttack();
    void UpdateAttack(float deltaTime);
    void ChooseAttackTarget();
    void OnPlayerHitEnemy(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void OnTakeDamage(ActorCombat::TakeDamageType takeDamageType, float damage, Engine::Ref<ActorCombat> attacker);
    void OnFamilyAttackTargetChangeLifeState(ActorCombat::LifeState state);
    Pursuer* FindPursuer(const Engine::Ref<ActorCombat>& combat);

    // Satiety.
    void InitializeSatiety();
    void TearDownSatiety();
    void RebuildEatingShares();
    float SatietyShare(const FamilyManager::FamilyMemberData& record) const;
    void RegisterSatiety(const Engine::Ref<FamilyMemberController>& member);
    void OnFamilyMemberHit(Engine::Ref<ActorCombat> attacker, Engine::Ref<ActorCombat> target);
    void OnStageUp(FamilyManager::FamilyMemberData& record);
    void UpdateSatiety(float deltaTime);
    Engine::Ref<FamilyMemberController> ControllerOf(const FamilyManager::FamilyMemberData* record) const;

    // Making members.
    void OnMakeChildPressed(const std::string& childName);
    void OnMakeSpousePressedEvent(const std::string& spouseName);
    FamilyManager::GenderType NextChildGender() const;
    void AddWithoutSave(const std::shared_ptr<FamilyManager::FamilyMemberData>& record);
    void OnLoadEnd();

    std::vector<std::shared_ptr<FollowPos>> followPositions, followInvisibilityPositions, followInPursuitPositions;
    std::vector<FamilyMemberFollowPosData> followPosDatas, invisibilityFollowPosDatas, pursuitFollowPosDatas;
    std::vector<Engine::Ref<FamilyMemberController>> familyMemberControllers;
    std::vector<Pursuer> pursuers;
    std::vector<std::shared_ptr<FollowPos>> distributedFollowPositions;
    std::vector<std::shared_ptr<FollowPos>> distributedInvisibilityFollowPositions;
    std::vector<std::shared_ptr<FollowPos>> distributedPursuitFollowPositions;
    bool isFamilyPositionsInitialized = false;
    Engine::Ref<ActorCombat> _familyAttackTarget;
    Engine::Ref<::EnemyController> familyAttackTargetController;
    float updateAttackFrequency = 0.2f;
    float updateAttackTimer = 0;
    std::vector<FamilyMemberSatiety> eaten;
    std::vector<FamilyMemberSatiety> needToEat;
    std::vector<Engine::Vector3> sleepLocalPositions;
    Engine::Ref<ActorCombat> subscribedPlayerCombat;
    bool initialized = false;
};

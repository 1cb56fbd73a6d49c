#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/Managers/FamilyManager.h"

namespace Engine {
class Object;
}

class ActorCombat;
class EnemyController;
class FamilyMemberController;
class Water;

/// The cat's family: its members, their places and their meals.
class PlayerFamilyController final : public Engine::Behaviour, public IInitializablePlayerComponent {
public:
    using AddFamilyMemberHandler = void(FamilyManager::FamilyMemberData& familyMember);

    /// After a spouse or child record was appended to the family and spawned, before the save.
    static inline Engine::Event<FamilyManager::FamilyMemberData&> addFamilyMemberEvent;
    /// After every change of the family's shared satiety.
    static inline Engine::Event<> familyChangeSatietyEvent;
    /// After a member ate a food unit given by the cat: the family satiety gained and the food's effect.
    Engine::Event<float, float> familyMemberEndEatEvent;

    static void Describe(Engine::TypeBuilder<PlayerFamilyController>& type);

    /// A spouse exists, the level suffices, there is room for a child, every child is grown and the
    /// cat is awake.
    bool CanMakeChild() const;
    bool EnoughCoinsForChild() const;
    /// There is a family and food near the cat that one of them may eat.
    bool CanEat() const;
    /// The level suffices, the candidate waits near the cat, there is no spouse yet and the cat is awake.
    bool CanMakeSpouse() const;

    /// Brings back the saved family.
    void Initialize() override { SpawnFamily(true); }
    /// The members in family order.
    const std::vector<Engine::Ref<FamilyMemberController>>& FamilyMembersControllers() const
    {
        return familyMemberControllers;
    }
    /// Creates a member for every saved record that has none yet.
    void SpawnFamily(bool spawnInFolowingPos);
    /// Adds a spouse named "Spouse" unless there is one; no save.
    void TestMakeSpouse();
    /// The world point the member follows: its slot behind the cat, else its own position.
    Engine::Vector3 GetFollowPosition(const FamilyMemberController& familyMemberController);
    /// The enemy the family fights, or none.
    Engine::Ref<ActorCombat> FamilyAttackTarget() const { return _familyAttackTarget; }
    Engine::Ref<EnemyController> FamilyAttackTargetController() const;
    /// Gives one nearby free good food to a member.
    void Eat();
    /// Sends the members to drink at water the cat drinks from.
    void Drink(Engine::Vector3 dirToNearestWaterPoint, Engine::Ref<Water> water);
    /// Every member can lie down now; true without a family.
    bool FamilyCanSleep() const;
    /// Gives every member a sleeping place beside the cat.
    void Sleep();
    /// Wakes every member that sleeps.
    void AwakeFamily();
    /// Sends every member into stealth with the cat.
    void Invisibility();
    /// Brings every member out of stealth.
    void CancelInvisibility();

    Engine::Ref<Engine::Object> familyMemberTemplate;

private:
    std::vector<Engine::Ref<FamilyMemberController>> familyMemberControllers;
    Engine::Ref<ActorCombat> _familyAttackTarget;
};

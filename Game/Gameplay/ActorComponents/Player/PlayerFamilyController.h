#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/ActorComponents/Player/IInitializablePlayerComponent.h"
#include "Game/System/Managers/FamilyManager.h"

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

    static void Describe(Engine::TypeBuilder<PlayerFamilyController>&) { }

    /// A spouse exists, the level suffices, there is room for a child, every child is grown and the
    /// cat is awake.
    bool CanMakeChild() const;
    bool EnoughCoinsForChild() const;
    /// There is a family and food near the cat that one of them may eat.
    bool CanEat() const;
    /// The level suffices, the candidate waits near the cat, there is no spouse yet and the cat is awake.
    bool CanMakeSpouse() const;

    void Initialize() override { }
    /// Gives one nearby free food to the member that needs it most.
    void Eat() { }
    /// Every member can lie down now; true without a family.
    bool FamilyCanSleep() const { return true; }
    /// Sends every member to sleep beside the cat.
    void Sleep() { }
    /// Wakes every member.
    void AwakeFamily() { }
    /// Sends every member into stealth with the cat.
    void Invisibility() { }
    /// Brings every member out of stealth.
    void CancelInvisibility() { }
};

#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/Managers/FamilyManager.h"

/// The behaviour of one spouse or child. This holds what the world's places and the world info
/// panels need of it: an owner that a drink point can be held by, its saved record and its demands.
class FamilyMemberController final : public Engine::Behaviour {
public:
    /// After a member drank: the member and the thirst segments it restored.
    static inline Engine::Event<Engine::Ref<FamilyMemberController>, int> endDrinkEvent;
    /// After each spawn of a member (also again after the cat is moved).
    static inline Engine::Event<FamilyMemberController&> spawnEvent;
    /// A growing child's demand was drawn or cleared.
    static inline Engine::Event<FamilyMemberController&> changeNeedEvent;
    /// A growing child's demand was satisfied.
    static inline Engine::Event<FamilyMemberController&> satisfyNeedEvent;

    static void Describe(Engine::TypeBuilder<FamilyMemberController>& type) { static_cast<void>(type); }

    /// Every member that has finished a spawn; added once, never removed.
    static const std::vector<Engine::Ref<FamilyMemberController>>& Instances() { return instances; }

    /// The member's saved record, shared with the family list.
    std::shared_ptr<FamilyManager::FamilyMemberData> familyMemberData;

    /// Takes the record, joins Instances once and raises spawnEvent.
    void Spawn(std::shared_ptr<FamilyManager::FamilyMemberData> data)
    {
        familyMemberData = std::move(data);
        const Engine::Ref<FamilyMemberController> self(this);
        bool listed = false;
        for (const Engine::Ref<FamilyMemberController>& member : instances)
            listed = listed || member == self;
        if (!listed)
            instances.push_back(self);
        spawnEvent.Raise(*this);
    }

private:
    static inline std::vector<Engine::Ref<FamilyMemberController>> instances;
};

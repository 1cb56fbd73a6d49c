#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/Gameplay/ActorComponents/ActorCombat.h"
#include "Game/System/Managers/FamilyManager.h"

class FamilyMemberController;

/// A family member's fighting: its hit power comes from its role and growth and from the family's
/// satiety; a kitten uses its own attack animations.
class FamilyMemberCombat : public ActorCombat {
public:
    static void Describe(Engine::TypeBuilder<FamilyMemberCombat>& type);

    /// The record's current hit power times hitFrequency.
    float AttackPower() const override;
    /// FamilyManager's hitFrequency.
    float AttackFrequency() const override;
    /// The kitten's triggers for a first- or second-stage child, else the adult's.
    std::vector<AttackTriggerInfo>& AttackTriggers() override;
    /// The animator of the member's current model.
    Engine::Animator* GetAnimator() const override;

    std::vector<AttackTriggerInfo> kittenAttackTriggers;

    /// The record this member fights for; a cloud load hands over the new one.
    void SetFamilyMember(std::shared_ptr<FamilyManager::FamilyMemberData> record) { familyMember = std::move(record); }

private:
    void OnBegin() override;
    /// The sibling controller and its record; looked up on first use when the start has not run.
    Engine::Ref<FamilyMemberController> Controller() const;

    mutable Engine::Ref<FamilyMemberController> familyMemberController;
    std::shared_ptr<FamilyManager::FamilyMemberData> familyMember;
};

/*
 * Supplies the base combat code with a family member's power, frequency, attack triggers and
 * animator, going through the sibling controller for what depends on the member.
 */
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"

#include "Engine/Animation/Animator.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"

namespace {

bool IsKitten(const FamilyManager::FamilyMemberData& data)
{
    return data.role == FamilyManager::FamilyMemberRole::FirstStageChild
        || data.role == FamilyManager::FamilyMemberRole::SecondStageChild;
}

} // namespace

void FamilyMemberCombat::Describe(Engine::TypeBuilder<FamilyMemberCombat>& type)
{
    type.Base<ActorCombat>();
    type.Field("kittenAttackTriggers", &FamilyMemberCombat::kittenAttackTriggers);
}

void FamilyMemberCombat::OnBegin()
{
    familyMemberController = GetComponent<FamilyMemberController>();
    if (familyMemberController)
        familyMember = familyMemberController->familyMemberData;
}

Engine::Ref<FamilyMemberController> FamilyMemberCombat::Controller() const
{
    // The field is mutable so that this const getter can fill it when combat is queried before
    // OnBegin; a failed lookup is tried again on the next call.
    if (!familyMemberController)
        familyMemberController = GetComponent<FamilyMemberController>();
    return familyMemberController;
}

float FamilyMemberCombat::AttackPower() const
{
    const Engine::Ref<FamilyMemberController> controller = Controller();
    if (!controller || !controller->familyMemberData)
        return 0;
    // A hit power of 10 at a frequency of 0.5 gives 5.
    return controller->familyMemberData->CurHitPower() * FamilyManager::Instance()->HitFrequency();
}

float FamilyMemberCombat::AttackFrequency() const { return FamilyManager::Instance()->HitFrequency(); }

std::vector<ActorCombat::AttackTriggerInfo>& FamilyMemberCombat::AttackTriggers()
{
    const Engine::Ref<FamilyMemberController> controller = Controller();
    // The role is checked on each call, so a child that reaches the third stage moves to the adult
    // triggers by itself. The result refers to the live list, not a copy, so a caller's changes
    // stay.
    if (controller && controller->familyMemberData && IsKitten(*controller->familyMemberData))
        return kittenAttackTriggers;
    return ActorCombat::AttackTriggers();
}

Engine::Animator* FamilyMemberCombat::GetAnimator() const
{
    const Engine::Ref<FamilyMemberController> controller = Controller();
    return controller ? controller->Animator().Get() : nullptr;
}

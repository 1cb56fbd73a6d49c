/*
 * Gives a family member its hit sounds and its meows. OnBegin subscribes to the hit event of the
 * combat component beside it, and OnHit answers each blow. The meows run from OnFrame, where timer
 * counts down the seconds to the next one and is drawn anew at the start and after each meow. Both
 * paths reach the member through the cached lookup in FamilyMember.
 */
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberSound.h"
#include "Game/Kestrum/Attributes/PostfixAttribute.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberCombat.h"
#include "Game/Gameplay/ActorComponents/Family/FamilyMemberController.h"

void FamilyMemberSound::Describe(Engine::TypeBuilder<FamilyMemberSound>& type)
{
    type.Base<ActorSound>();
    type.Field("minMeowDuration", &FamilyMemberSound::minMeowDuration);
    type.Field("maxMeowDuration", &FamilyMemberSound::maxMeowDuration);
    type.Field("meowVolume", &FamilyMemberSound::meowVolume, PostfixAttribute {PostfixAttribute::Id::Percents});
    type.Field("meowSound", &FamilyMemberSound::meowSound);
    type.Field("hitAttackSounds", &FamilyMemberSound::hitAttackSounds);
    type.Property("timer", &FamilyMemberSound::Timer, nullptr);
}

Engine::Ref<FamilyMemberController> FamilyMemberSound::FamilyMember()
{
    if (!familyMember)
        familyMember = GetComponent<FamilyMemberController>();
    return familyMember;
}

bool FamilyMemberSound::IsNecessaryRole()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    return member && member->IsFamilyMemberWithNeeds();
}

bool FamilyMemberSound::IsNecessaryState()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    return member
        && (member->CurState() == FamilyMemberController::State::Following
            || member->CurState() == FamilyMemberController::State::WalkingAround);
}

void FamilyMemberSound::OnBegin()
{
    if (!audioSource)
        audioSource = GetComponent<Engine::AudioSource>();
    combat = GetComponent<FamilyMemberCombat>();
    if (combat)
        combat->hitEvent.Add(this, &FamilyMemberSound::OnHit);
    DrawTimer();
}

void FamilyMemberSound::OnDestroy()
{
    if (combat)
        combat->hitEvent.Remove(this, &FamilyMemberSound::OnHit);
}

void FamilyMemberSound::DrawTimer() { timer = Engine::Random::Range(minMeowDuration, maxMeowDuration); }

void FamilyMemberSound::OnHit(Engine::Ref<ActorCombat>, Engine::Ref<ActorCombat>)
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    // Without a member or its record the blow plays at full configured volume; otherwise it is
    // scaled by the role's hit power, so a volume of 0.8 at 50 percent plays at 0.4.
    const FamilyManager::FamilyMemberParams* params
        = member && member->familyMemberData ? member->familyMemberData->Params() : nullptr;
    PlayRandomSound(
        hitAttackSounds.soundEffects, hitAttackSounds.Volume() * (params ? params->HitPowerPerc() : 100) / 100);
}

void FamilyMemberSound::OnFrame()
{
    const Engine::Ref<FamilyMemberController> member = FamilyMember();
    // While one of these conditions fails the countdown is frozen, not reset, and goes on from the
    // same value once they hold again.
    if (!member || !member->familyMemberData || member->familyMemberData->curNeed.empty() || !IsNecessaryRole()
        || !IsNecessaryState())
        return;
    // The comparison with exact zero works because the clamp below stops the countdown at 0. The
    // meow follows on the next frame that passes the tests above.
    if (timer != 0) {
        timer = std::clamp(timer - Engine::Time::Delta(), 0.0f, maxMeowDuration);
        return;
    }
    PlaySound(meowSound, MeowVolume());
    DrawTimer();
}

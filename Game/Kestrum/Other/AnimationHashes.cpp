/*
 * Hashes the animation names once, at program start, so that later uses need only compare or pass
 * the stored numbers.
 */
#include "Game/Kestrum/Other/AnimationHashes.h"

#include "Engine/Animation/Animator.h"

namespace Kestrum {

// Uses the animator's own hash function, so Value can be held against the hashes that animator
// states report.
AnimationHashes::AnimationHash::AnimationHash(std::string_view name)
    : Value(Engine::Animator::StringToHash(name))
{
}

// These are filled in during static initialisation, so another source file's static initialiser
// must not count on them being ready.
const AnimationHashes::AnimationHash AnimationHashes::idle {"Idle"};
const AnimationHashes::AnimationHash AnimationHashes::extraIdle {"ExtraIdle"};
const AnimationHashes::AnimationHash AnimationHashes::eat {"Eat"};
const AnimationHashes::AnimationHash AnimationHashes::drink {"Drink"};
const AnimationHashes::AnimationHash AnimationHashes::meetingPlayer {"MeetingPlayer"};
const AnimationHashes::AnimationHash AnimationHashes::takeDamage {"TakeDamage"};
const AnimationHashes::AnimationHash AnimationHashes::eatEnter {"EatEnter"};
const AnimationHashes::AnimationHash AnimationHashes::eatCycle {"EatCycle"};
const AnimationHashes::AnimationHash AnimationHashes::eatExit {"EatExit"};
const AnimationHashes::AnimationHash AnimationHashes::drinkEnter {"DrinkEnter"};
const AnimationHashes::AnimationHash AnimationHashes::drinkCycle {"DrinkCycle"};
const AnimationHashes::AnimationHash AnimationHashes::drinkExit {"DrinkExit"};
const AnimationHashes::AnimationHash AnimationHashes::sleep {"Sleep"};

} // namespace Kestrum

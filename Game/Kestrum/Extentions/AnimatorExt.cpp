/*
 * Compares the hash held by one layer's current or next state with the one the caller passes. The
 * tag queries and the name queries read different fields, so a tag's hash given to a name query
 * does not find the states carrying that tag.
 */
#include "Game/Kestrum/Extentions/AnimatorExt.h"

#include "Engine/Animation/Animator.h"

bool AnimatorExt::IsPlayingByTag(const Engine::Animator& animator, int animationTagHash, int animationLayerIndex)
{
    return animator.GetCurrentStateInfo(animationLayerIndex).tagHash == animationTagHash;
}

bool AnimatorExt::IsPlayingByName(const Engine::Animator& animator, int animationHash, int animationLayerIndex)
{
    return animator.GetCurrentStateInfo(animationLayerIndex).shortNameHash == animationHash;
}

bool AnimatorExt::IsPlayingNextByTag(const Engine::Animator& animator, int animationTagHash, int animationLayerIndex)
{
    return animator.GetNextStateInfo(animationLayerIndex).tagHash == animationTagHash;
}

bool AnimatorExt::IsPlayingNextByName(const Engine::Animator& animator, int animationHash, int animationLayerIndex)
{
    return animator.GetNextStateInfo(animationLayerIndex).shortNameHash == animationHash;
}

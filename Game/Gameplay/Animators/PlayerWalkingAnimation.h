#pragma once

#include "Engine/Animation/StateBehaviour.h"

/// On the cat's walking state: the rate at which the walk plays, for the footsteps.
class PlayerWalkingAnimation final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerWalkingAnimation>&) { }

    /// The walking state's playback speed at its last entry; 0 until it is first entered.
    static inline float animationSpeed = 0;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

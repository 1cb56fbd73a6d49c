#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Event.h"

/// On a death state: reports on every update once the state has played to its end.
class DieAnimController final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DieAnimController>&) { }

    static inline Engine::Event<Engine::Animator&> endAnimationEvent;

    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

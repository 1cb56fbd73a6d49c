#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Event.h"

/// On a death state: reports on every update once the state has played to its end, and when the
/// state begins and is left, so that a death cut short by another state can still end.
class DieAnimController final : public Engine::StateBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DieAnimController>&) { }

    static inline Engine::Event<Engine::Animator&> endAnimationEvent;
    static inline Engine::Event<Engine::Animator&> enterAnimationEvent;
    static inline Engine::Event<Engine::Animator&> exitAnimationEvent;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

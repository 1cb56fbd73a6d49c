#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"

/// An enemy's behaviour. This holds what the music reads: every enemy set up so far, its state
/// and where its model is.
class EnemyController final : public Engine::Behaviour {
public:
    enum class State {
        None = 0,
        Patrol = 1,
        Attack = 2,
        Escape = 3,
        Pursuit = 4,
        Die = 5,
    };

    static void Describe(Engine::TypeBuilder<EnemyController>& type);

    /// Every enemy ever set up, pooled ones included; users filter by state.
    static const std::vector<Engine::Ref<EnemyController>>& Instances() { return instances; }

    State CurState() const { return curState; }
    void SetCurState(State state) { curState = state; }
    /// The record of what this enemy is; none before its first spawn.
    std::shared_ptr<EnemyCurrentScheme> CurrentScheme() const { return currentScheme; }
    void SetCurrentScheme(std::shared_ptr<EnemyCurrentScheme> value) { currentScheme = std::move(value); }
    Engine::Vector3 ModelPosition() const;

private:
    void OnCreate() override;

    static inline std::vector<Engine::Ref<EnemyController>> instances;
    State curState = State::None;
    std::shared_ptr<EnemyCurrentScheme> currentScheme;
};

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/Gameplay/Spawners/Enemy/EnemyCurrentScheme.h"

namespace Engine {
class NavMeshAgent;
class Transform;
} // namespace Engine
class EnemyCombat;
class EnemyCurrentScheme;
class EnemyModel;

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

    /// Every change of an enemy's state: the enemy and its new state.
    static inline Engine::Event<Engine::Ref<EnemyController>, State> changeStateEvent;

    /// Every enemy ever set up, pooled ones included; users filter by state.
    static const std::vector<Engine::Ref<EnemyController>>& Instances() { return instances; }

    State CurState() const { return curState; }
    /// Raises changeStateEvent when the state changes.
    void SetCurState(State state);
    Engine::Vector3 ModelPosition() const;
    /// Its combat; found below the controller when none is set.
    Engine::Ref<EnemyCombat> MyCombat() const;
    /// The current model, possibly none; found below the controller when none is set.
    Engine::Ref<::EnemyModel> EnemyModel() const;
    /// The model's transform; none without a model.
    Engine::Ref<Engine::Transform> ModelTransform() const;
    /// Its navigation agent; found on the controller's object when none is set.
    Engine::Ref<Engine::NavMeshAgent> MyAgent() const;
    /// The spawner's record of this enemy; none before its first spawn.
    const std::shared_ptr<EnemyCurrentScheme>& CurrentScheme() const { return currentScheme; }
    void SetCurrentScheme(std::shared_ptr<EnemyCurrentScheme> value) { currentScheme = std::move(value); }

private:
    void OnCreate() override;

    static inline std::vector<Engine::Ref<EnemyController>> instances;
    State curState = State::None;
    mutable Engine::Ref<EnemyCombat> myCombat;
    mutable Engine::Ref<::EnemyModel> enemyModel;
    mutable Engine::Ref<Engine::NavMeshAgent> myAgent;
    std::shared_ptr<EnemyCurrentScheme> currentScheme;
};

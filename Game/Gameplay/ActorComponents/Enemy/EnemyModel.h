#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {
class Animator;
class BoxCollider;
class NavMeshAgent;
class Object;
class SkinnedRenderer;
} // namespace Engine

class EnemyArchetype;
class EnemyController;
class EnemyProcessingSwitch;

/// The pooled visual half of an enemy: the model, its animator, collider and navigation agent.
/// A model keeps its archetype for life and is reused only for enemies of that kind.
class EnemyModel final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnemyModel>& type);

    Engine::Ref<EnemyArchetype> Archetype;

    /// The stored controller while it still uses this model; otherwise the nearest one above.
    Engine::Ref<::EnemyController> EnemyController();
    void SetController(Engine::Ref<::EnemyController> value) { enemyController = value; }
    Engine::Ref<::EnemyProcessingSwitch> ProcessingSwitch();
    Engine::Ref<Engine::NavMeshAgent> NavAgent();

    Engine::Ref<Engine::Animator> Animator() const { return animator; }
    int CountIdleAnimations() const { return countIdleAnimations; }
    Engine::Ref<Engine::Object> ModelObj() const { return modelObj; }
    Engine::Ref<Engine::BoxCollider> Collider() const { return collider; }
    Engine::Vector3 WorldPanelOffset() const { return worldPanelOffset; }
    /// The configured renderer; the skinned renderer below the model object when none is set,
    /// since the model's nodes are only built when the model is created.
    Engine::Ref<Engine::SkinnedRenderer> Renderer();
    void SetRenderer(Engine::Ref<Engine::SkinnedRenderer> value) { renderer = value; }
    /// Whether the model is drawn on screen.
    bool IsVisible();
    Engine::Ref<Engine::Object> MiniBossEyes() const { return miniBossEyes; }
    Engine::Ref<Engine::Object> BossEyes() const { return bossEyes; }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Animator> animator;
    int countIdleAnimations = 1;
    Engine::Ref<Engine::Object> modelObj;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Vector3 worldPanelOffset;
    Engine::Ref<Engine::SkinnedRenderer> renderer;
    Engine::Ref<Engine::Object> miniBossEyes;
    Engine::Ref<Engine::Object> bossEyes;
    Engine::Ref<::EnemyController> enemyController;
    Engine::Ref<::EnemyProcessingSwitch> processingSwitch;
    Engine::Ref<Engine::NavMeshAgent> navAgent;
};

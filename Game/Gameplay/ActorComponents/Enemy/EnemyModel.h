#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Renderable;
}
class EnemyArchetype;
class EnemyController;

/// On an enemy's model object: its kind, its controller and the renderer whose visibility counts.
class EnemyModel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnemyModel>& type);

    Engine::Ref<EnemyArchetype> Archetype() const { return archetype; }
    /// The controller among the model's parents, looked up again when the one found has another model.
    Engine::Ref<::EnemyController> EnemyController();
    /// Whether the model is drawn on screen.
    bool IsVisible() const;

    Engine::Ref<EnemyArchetype> archetype;
    Engine::Ref<Engine::Renderable> renderer;

private:
    Engine::Ref<::EnemyController> enemyController;
};

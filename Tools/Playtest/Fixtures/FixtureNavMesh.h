#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// Bakes the test scene's navigation mesh when the scene starts: from every box collider in it,
/// with one link between two marker objects (a jump over a gap).
class FixtureNavMesh final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureNavMesh>& type);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Transform> linkFrom;
    Engine::Ref<Engine::Transform> linkTo;
    float agentRadius = 0.5f; ///< Units.
    bool baked = false;       ///< The bake succeeded.
};

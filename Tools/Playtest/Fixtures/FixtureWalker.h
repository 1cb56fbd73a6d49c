#pragma once

#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"

/// Walks the character controller on its object at a steady velocity, with gravity of its own,
/// the way the game's movement does; a play script watches where it gets to.
class FixtureWalker final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureWalker>& type);

private:
    void OnFrame() override;

    Engine::Vector3 velocity; ///< Units a second along the ground.
    float gravity = 125;      ///< Units a second squared.
    float fallSpeed = 0;      ///< Present downward speed.
    bool grounded = false;    ///< Last move ended on the ground.
    bool touchedWall = false; ///< Some move met a steep surface.
};

/*
 * Moves the character controller once a frame by the set velocity plus a fall speed kept here. The
 * ground state found after one move decides the fall speed of the next, so the order of steps in
 * OnFrame matters.
 */
#include "Tools/Playtest/Fixtures/FixtureWalker.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsTypes.h"

void FixtureWalker::Describe(Engine::TypeBuilder<FixtureWalker>& type)
{
    type.Field("velocity", &FixtureWalker::velocity);
    type.Field("gravity", &FixtureWalker::gravity);
    type.Field("grounded", &FixtureWalker::grounded);
    type.Field("touchedWall", &FixtureWalker::touchedWall);
}

void FixtureWalker::OnFrame()
{
    const Engine::Ref<Engine::CharacterController> controller = GetComponent<Engine::CharacterController>();
    const float dt = Engine::Time::Delta();
    // A frame in which no time passes is skipped whole, so `grounded` keeps the answer of the last
    // real move.
    if (!controller || dt == 0)
        return;
    // On the ground a small constant downward speed keeps the controller pressed to it. After a
    // step off an edge the speed grows from there: with gravity 125 and dt 0.02 it goes 1, 3.5, 6.
    fallSpeed = grounded ? 1.0f : fallSpeed + gravity * dt;
    const std::uint32_t flags = controller->Move((velocity + Engine::Vector3(0, -fallSpeed, 0)) * dt);
    grounded = controller->IsGrounded();
    // Set once and not cleared here, so a script can ask after the contact is over.
    if (flags & Engine::CollisionFlags::Sides)
        touchedWall = true;
}

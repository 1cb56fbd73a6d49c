/*
 * Turns the object each frame by speed times frame time, so the spin does not depend on the frame
 * rate: 360 degrees per second over 0.02 s is 7.2 degrees. An axis that is switched off
 * contributes 0.
 */
#include "Game/Kestrum/Graphics/Effects/Rotator_XYZ.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"

void Rotator_XYZ::Describe(Engine::TypeBuilder<Rotator_XYZ>& type)
{
    type.Field("worldRotation", &Rotator_XYZ::worldRotation);
    type.Field("XAngularSpeed", &Rotator_XYZ::XAngularSpeed);
    type.Field("XRotation", &Rotator_XYZ::XRotation);
    type.Field("YAngularSpeed", &Rotator_XYZ::YAngularSpeed);
    type.Field("YRotation", &Rotator_XYZ::YRotation);
    type.Field("ZAngularSpeed", &Rotator_XYZ::ZAngularSpeed);
    type.Field("ZRotation", &Rotator_XYZ::ZRotation);
}

void Rotator_XYZ::OnFrame()
{
    const float dt = Engine::Time::Delta();
    const Engine::Vector3 turn {
        XRotation ? XAngularSpeed * dt : 0, YRotation ? YAngularSpeed * dt : 0, ZRotation ? ZAngularSpeed * dt : 0};
    // The second argument asks for the object's own axes, hence the negated flag.
    Transform().Rotate(turn, !worldRotation);
}

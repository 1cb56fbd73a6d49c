#pragma once

#include "Engine/Scene/Behaviour.h"

/// Spins its object at constant angular speeds about the chosen axes.
class Rotator_XYZ final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Rotator_XYZ>& type);

private:
    void OnFrame() override;

    bool worldRotation = false; ///< About the world axes rather than the object's own.
    float XAngularSpeed = 360;  ///< Degrees per second.
    bool XRotation = false;
    float YAngularSpeed = 360;
    bool YRotation = false;
    float ZAngularSpeed = 360;
    bool ZRotation = true;
};

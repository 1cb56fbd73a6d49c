#pragma once

#include "Engine/Scene/Behaviour.h"

/// The enemy's view cone on the ground, shown to the stealthy cat.
class EnemyFieldOfView final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<EnemyFieldOfView>&) { }

    /// Shows or hides the cone's object.
    void Switch(bool value);
};

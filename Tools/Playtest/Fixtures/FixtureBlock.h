#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Scene/Behaviour.h"

/// A coloured box that stands for solid ground in a test scene: it draws itself at the size of
/// the box collider on its object.
class FixtureBlock final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureBlock>& type);

private:
    void OnCreate() override;

    Engine::Color colour {0.8f, 0.7f, 0.55f, 1};
};

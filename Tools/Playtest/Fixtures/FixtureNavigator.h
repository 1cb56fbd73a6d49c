#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"

/// Sends the navigation agent on its object to a target and completes the links it meets, as the
/// game's characters do.
class FixtureNavigator final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FixtureNavigator>& type);

private:
    void OnBegin() override;
    void OnFrame() override;

    Engine::Ref<Engine::Transform> target;
    int linksCrossed = 0; ///< Links completed so far.
};

#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Behaviour.h"

/// The third-person camera that follows the cat; other code reaches its camera through
/// Kestrum::CameraUtils::PlayerCamera.
class PlayerCamera final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerCamera>& type);

    Engine::Ref<Engine::Camera> Camera() const { return camera; }

private:
    Engine::Ref<Engine::Camera> camera; ///< The rendering camera.
};

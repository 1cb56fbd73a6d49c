#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Behaviour.h"
#include "Game/System/SceneController.h"

namespace Engine {
class AudioListener;
class Camera;
} // namespace Engine

/// The menu's camera and ear: switched on exactly while the menu scene is the active one.
class MenuCamera final : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MenuCamera>& type);

private:
    void OnBegin() override;
    void OnDestroy() override;
    void OnChangeActiveScene(SceneController::SceneType scene);
    void Switch(bool on);

    Engine::Ref<Engine::AudioListener> audioListener;
    Engine::Ref<Engine::Camera> camera;
};

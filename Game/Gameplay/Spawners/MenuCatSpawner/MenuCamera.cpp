/*
 * Keeps a camera, its audio listener and the behaviour itself enabled in step with whether the
 * menu is the active scene. OnBegin sets the first state directly, then a static scene event
 * drives it until OnDestroy unsubscribes.
 */
#include "Game/Gameplay/Spawners/MenuCatSpawner/MenuCamera.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Rendering/Camera.h"

void MenuCamera::Describe(Engine::TypeBuilder<MenuCamera>& type)
{
    type.Field("audioListener", &MenuCamera::audioListener);
    type.Field("camera", &MenuCamera::camera);
}

void MenuCamera::OnBegin()
{
    audioListener = GetComponent<Engine::AudioListener>();
    camera = GetComponent<Engine::Camera>();
    const Engine::Ref<SceneController> scenes = SceneController::Instance();
    Switch(scenes && scenes->CurActiveScene() == SceneController::SceneType::Menu);
    SceneController::changeActiveSceneEvent.Add(this, &MenuCamera::OnChangeActiveScene);
}

void MenuCamera::OnDestroy() { SceneController::changeActiveSceneEvent.Remove(this, &MenuCamera::OnChangeActiveScene); }

void MenuCamera::OnChangeActiveScene(SceneController::SceneType)
{
    // The scene is read back from the controller, so the event's argument goes unused.
    Switch(SceneController::Instance()->CurActiveScene() == SceneController::SceneType::Menu);
}

void MenuCamera::Switch(bool on)
{
    // Each part is set only when its state differs, and a missing camera or listener is skipped.
    if (Enabled() != on)
        SetEnabled(on);
    if (camera && camera->Enabled() != on)
        camera->SetEnabled(on);
    if (audioListener && audioListener->Enabled() != on)
        audioListener->SetEnabled(on);
}

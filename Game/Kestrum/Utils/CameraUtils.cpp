/*
 * Keeps both camera lookups in static references, so the engine is asked again only when a cached
 * reference tests false or the cached main camera is inactive.
 */
#include "Game/Kestrum/Utils/CameraUtils.h"

#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Game/Gameplay/ActorComponents/Player/PlayerCamera.h"

namespace Kestrum {

Engine::Ref<Engine::Camera> CameraUtils::PlayerCamera()
{
    if (!_playerCamera)
        if (Engine::Ref<::PlayerCamera> found = Engine::FindObjectOfType<::PlayerCamera>())
            _playerCamera = found->Camera();
    return _playerCamera ? _playerCamera : _mainCamera;
}

Engine::Ref<Engine::Camera> CameraUtils::MainCamera()
{
    // The null test must come first, because the other two go through the reference.
    if (!_mainCamera || !_mainCamera->Enabled() || !_mainCamera->Object().ActiveInHierarchy())
        _mainCamera = Engine::Camera::Main();
    return _mainCamera;
}

} // namespace Kestrum

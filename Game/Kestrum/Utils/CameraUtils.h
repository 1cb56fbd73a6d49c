#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Camera.h"

namespace Kestrum {

/// Cached lookups of the cameras.
class CameraUtils {
public:
    /// The player camera component's camera, searched for while none has been found; the main
    /// camera cache (filled only by MainCamera) when there is none.
    static Engine::Ref<Engine::Camera> PlayerCamera();
    /// The engine's main camera, looked up again when the cached one is off or gone.
    static Engine::Ref<Engine::Camera> MainCamera();

private:
    static inline Engine::Ref<Engine::Camera> _mainCamera;
    static inline Engine::Ref<Engine::Camera> _playerCamera;
};

} // namespace Kestrum

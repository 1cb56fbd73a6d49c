#pragma once

#include <vector>

#include "Engine/Rendering/CameraView.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// The eye the frame is drawn from, looking along its transform's forward. The first camera to be
/// enabled of those still enabled renders to the screen; switching it off hands over to the next.
class Camera final : public Behaviour {
public:
    static void Describe(TypeBuilder<Camera>& type);

    ~Camera() override;

    /// The camera that draws the screen, or null when none is enabled.
    static Camera* Main();
    /// The size in pixels of what cameras draw into: the render size, also without a window.
    static void SetPixelSize(int width, int height);

    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float NearClip() const { return nearClip; }
    void SetNearClip(float units) { nearClip = units; }
    float FarClip() const { return farClip; }
    void SetFarClip(float units) { farClip = units; }

    /// Where it is and what it sees, now.
    CameraView View() const;
    /// Pixels from the bottom left, and distance ahead in z; finite even behind the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const { return View().WorldToScreen(point); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView = 60; ///< Vertical, degrees.
    float nearClip = 0.3f;  ///< Units.
    float farClip = 1500;   ///< Units.

    static inline std::vector<Camera*> enabledCameras;
    static inline int pixelWidth = 1280;
    static inline int pixelHeight = 720;
};

} // namespace Engine

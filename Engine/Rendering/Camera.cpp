/*
 * Keeps the enabled cameras in a shared list, oldest first, so that Main can return the front one,
 * and copies a camera's transform, lens and the shared pixel size into a CameraView on request.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type)
{
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
}

// The list holds raw pointers, so a dying camera must leave it.
Camera::~Camera() { std::erase(enabledCameras, this); }

Camera* Camera::Main() { return enabledCameras.empty() ? nullptr : enabledCameras.front(); }

void Camera::SetPixelSize(int width, int height)
{
    // At least one pixel a side, so the aspect never divides by zero.
    pixelWidth = std::max(width, 1);
    pixelHeight = std::max(height, 1);
}

CameraView Camera::View() const
{
    CameraView view;
    view.position = Transform().Position();
    view.rotation = Transform().Rotation();
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.pixelWidth = pixelWidth;
    view.pixelHeight = pixelHeight;
    return view;
}

void Camera::OnEnable()
{
    // Prevents a second entry if the camera is already listed.
    if (std::find(enabledCameras.begin(), enabledCameras.end(), this) == enabledCameras.end())
        enabledCameras.push_back(this);
}

void Camera::OnDisable() { std::erase(enabledCameras, this); }

} // namespace Engine

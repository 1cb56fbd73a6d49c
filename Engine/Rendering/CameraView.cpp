#include "Engine/Rendering/CameraView.h"

namespace Engine {

Matrix4x4 CameraView::ProjectionMatrix() const
{
    const float nearPlane = std::fmax(nearClip, 1e-4f);
    const float farPlane = std::fmax(farClip, nearPlane * 1.001f);
    return Matrix4x4::Perspective(Clamp(fieldOfView, 1e-2f, 179.0f), Aspect(), nearPlane, farPlane);
}

Vector3 CameraView::WorldToScreen(Vector3 point) const
{
    const Vector4 clip = ViewProjection() * Vector4(point, 1.0f);
    // w is the depth along the view axis. On the camera's plane it is zero; keep it away from
    // zero with its sign, so points beside or behind the eye still map to finite pixels.
    constexpr float minimumDepth = 1e-5f;
    float w = clip.w;
    if (!(std::fabs(w) >= minimumDepth))
        w = w < 0.0f ? -minimumDepth : minimumDepth;
    const float x = (clip.x / w * 0.5f + 0.5f) * pixelWidth;
    const float y = (clip.y / w * 0.5f + 0.5f) * pixelHeight;
    const float depth = Vector3::Dot(point - position, Forward());
    return {x, y, depth};
}

} // namespace Engine

#pragma once

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Rendering/Frustum.h"

namespace Engine {

/// Where a camera is and what it sees: the maths of a view, usable with no window or GPU.
struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClip = 0.3f;  ///< World units.
    float farClip = 1500;   ///< World units.
    int pixelWidth = 1280;  ///< The target's size, which sets the aspect and screen units.
    int pixelHeight = 720;

    float Aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }
    Matrix4x4 ViewMatrix() const { return Matrix4x4::View(position, rotation); }
    Matrix4x4 ProjectionMatrix() const;
    Matrix4x4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum(ViewProjection()); }
    Vector3 Forward() const { return rotation * Vector3::Forward(); }

    /// Pixels from the bottom left in x and y, and the distance in front of the camera in z.
    /// A point behind the camera gets a negative z and mirrored, but always finite, x and y.
    Vector3 WorldToScreen(Vector3 point) const;
};

} // namespace Engine

#pragma once

#include <string_view>
#include <vector>

#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Position, rotation and scale of an object, and its place in the hierarchy. Every object has
/// exactly one. Sibling order is stable (saves rely on it) and is the order children are enabled.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// World scale, approximate under rotated non-uniform parents.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    /// Turns to look along value; a zero direction keeps the rotation.
    void SetForward(Vector3 value);

    const Matrix4x4& LocalToWorld() const;
    Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint3x4(point); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }
    Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocal().MultiplyVector(vector); }

    /// Points forward at target; looking at its own position keeps the rotation.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }
    /// Moves in world space (or local axes when relativeToSelf).
    void Translate(Vector3 offset, bool relativeToSelf = false);
    /// Turns by euler degrees about the local axes (or the world's).
    void Rotate(Vector3 eulerDegrees, bool relativeToSelf = true);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    Transform* Parent() const { return parent; }
    /// Moves under parent (null: a root). With worldPositionStays the world pose is kept. The
    /// object joins the parent's scene; it becomes the last sibling.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& Root();
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    int SiblingIndex() const;
    /// Moves among its siblings; the index is clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    /// A descendant by "Child/Grandchild" names, or null.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    /// Names from the root, "Root/Child/Grandchild".
    std::string Path() const;

private:
    friend class Engine::Object;
    friend class World;
    friend class ContentLoader;
    void MarkDirty();
    /// The sibling list this one is in: the parent's children, or its scene's roots.
    std::vector<Transform*>* SiblingList() const;
    void Detach();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4x4 localToWorld;
    mutable bool dirty = true;
};

} // namespace Engine

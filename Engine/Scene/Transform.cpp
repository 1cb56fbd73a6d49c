/*
 * Stores position, rotation and scale relative to the parent and derives world values from them by
 * going up the chain. World setters convert into the parent's space and end in the local setters,
 * which mark the cached matrix of this transform and its descendants as stale. The matrix is
 * rebuilt only when next asked for. Sibling order lives in the parent's child list or, for a root,
 * in the scene's root list.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Property("position", &Transform::Position, &Transform::SetPosition);
    type.Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.Property("rotation", &Transform::Rotation, &Transform::SetRotation);
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    type.Property("lossyScale", &Transform::LossyScale, nullptr);
}

void Transform::MarkDirty()
{
    // Stopping here relies on a rule: below a dirty transform everything is dirty too.
    // LocalToWorld keeps it by refreshing the parent before it clears its own flag.
    if (dirty)
        return;
    dirty = true;
    for (Transform* child : children)
        child->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 value)
{
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion value)
{
    // Normalizing on each set keeps rounding errors from building up when Rotate is applied over
    // and over.
    localRotation = value.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 value)
{
    localScale = value;
    MarkDirty();
}

const Matrix4x4& Transform::LocalToWorld() const
{
    if (dirty) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
        localToWorld = parent ? parent->LocalToWorld() * local : local;
        dirty = false;
    }
    return localToWorld;
}

Vector3 Transform::Position() const { return parent ? LocalToWorld().GetPosition() : localPosition; }

void Transform::SetPosition(Vector3 value) { SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value); }

Quaternion Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quaternion value)
{
    // World rotation is parent * local, so the local one is the inverse of the parent's times
    // value. Under a parent turned 90 degrees about y, a world turn of 120 is stored as 30.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const { return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale; }

void Transform::SetForward(Vector3 value)
{
    Quaternion rotation;
    if (Quaternion::TryLookRotation(value, Vector3::Up(), rotation))
        SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return WorldToLocal().MultiplyPoint3x4(point); }

void Transform::LookAt(Vector3 target, Vector3 worldUp)
{
    Quaternion rotation;
    if (Quaternion::TryLookRotation(target - Position(), worldUp, rotation))
        SetRotation(rotation);
}

void Transform::Translate(Vector3 offset, bool relativeToSelf)
{
    // TransformDirection applies rotation only, so the scale does not stretch a local offset.
    SetPosition(Position() + (relativeToSelf ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, bool relativeToSelf)
{
    // The side of the product picks the axes: turn on the right acts about the local axes, on the
    // left about the world's.
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeToSelf)
        SetLocalRotation(localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from point, then turns the object by the same amount. Around the origin,
    // 180 degrees about y takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

// Null for a root whose object is in no scene; callers must allow for that.
std::vector<Transform*>* Transform::SiblingList() const
{
    if (parent)
        return &parent->children;
    Engine::Scene* scene = Object().Scene();
    return scene ? &scene->roots : nullptr;
}

void Transform::Detach()
{
    if (std::vector<Transform*>* siblings = SiblingList())
        std::erase(*siblings, this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent)
        return;
    // Starts at newParent itself, so parenting an object to itself is refused too, before anything
    // has changed.
    for (const Transform* up = newParent; up; up = up->parent)
        if (up == this)
            throw Error("an object cannot be moved under itself");
    // The world pose has to be read while the old parent is still in place.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    // Must come before parent is assigned, because SiblingList uses parent to find the list to
    // leave.
    Detach();
    parent = newParent;
    Engine::Object& object = Object();
    if (newParent) {
        newParent->children.push_back(this);
        // The scene is passed on except when a template part goes under an object that is not one.
        if (!object.IsTemplatePart() || newParent->Object().IsTemplatePart())
            object.SetSceneRecursive(newParent->Object().Scene());
    } else if (Engine::Scene* scene = object.Scene()) {
        scene->roots.push_back(this);
    }
    // Clearing the flag first makes MarkDirty reach the children even if this transform was
    // already dirty.
    dirty = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const Vector3 parentScale = newParent ? newParent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 becomes 3 locally. On an axis where the parent's
        // scale is 0 the world value is stored undivided.
        const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y), divide(scale.z, parentScale.z)});
    }
    // Left until last, when the sibling list, scene and pose are settled.
    object.RecomputeActive();
    object.SyncCallbacks();
}

Transform& Transform::Root()
{
    Transform* root = this;
    while (root->parent)
        root = root->parent;
    return *root;
}

int Transform::SiblingIndex() const
{
    const std::vector<Transform*>* siblings = SiblingList();
    if (!siblings)
        return 0;
    const auto found = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(found - siblings->begin());
}

void Transform::SetSiblingIndex(int index)
{
    std::vector<Transform*>* siblings = SiblingList();
    if (!siblings)
        return;
    // Removed first, so index counts places among the other siblings. Moving A to 2 in A, B, C, D
    // gives B, C, A, D, and a huge index is clamped to the end.
    std::erase(*siblings, this);
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + clamped, this);
}

// Goes down one name at a time, taking the first match among the children, without backtracking:
// if the first "Arm" has no "Hand", a second "Arm" is not tried. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children)
            if (child->Object().Name() == name) {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view {} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const
{
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* up = this; up; up = up->parent)
        if (up == &other)
            return true;
    return false;
}

std::string Transform::Path() const
{
    std::string path = Object().Name();
    for (const Transform* up = parent; up; up = up->parent)
        path.insert(0, up->Object().Name() + "/");
    return path;
}

} // namespace Engine

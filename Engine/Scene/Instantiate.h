#pragma once

#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Object.h"

namespace Engine {

/// Copies original's tree (a template or a live object) with every field, under parent at the
/// world pose given. References inside the tree point into the copy; others stay as they are.
/// Creation and enable run inside the call; start only after the caller has returned.
Ref<Object> Instantiate(const Object& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
/// Keeps original's local pose, under parent.
Ref<Object> Instantiate(const Object& original, Transform* parent = nullptr);

/// The copy of a component's object, as the same component.
template<class T>
Ref<T> Instantiate(const T& component, Vector3 position, Quaternion rotation, Transform* parent = nullptr)
{
    Ref<Object> copy = Instantiate(component.Object(), position, rotation, parent);
    return copy ? copy->template GetComponent<T>() : Ref<T>();
}
template<class T> Ref<T> Instantiate(const T& component, Transform* parent = nullptr)
{
    Ref<Object> copy = Instantiate(component.Object(), parent);
    return copy ? copy->template GetComponent<T>() : Ref<T>();
}

/// The root of the template file at path (relative to the content folder), loaded once and kept.
/// Throws ContentError for bad content.
Object& LoadTemplate(const std::string& path);

} // namespace Engine

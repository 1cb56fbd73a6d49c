#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace Detail {
/// Every scene object in hierarchy order: scenes in load order, roots in order, depth first.
std::vector<Object*> AllSceneObjects(bool includeInactive);
} // namespace Detail

/// The first active object's component of type T (its callbacks need not have run, and it may be
/// disabled); with includeInactive, inactive objects count too.
template<class T> Ref<T> FindObjectOfType(bool includeInactive = false)
{
    for (Object* object : Detail::AllSceneObjects(includeInactive))
        if (Ref<T> found = object->GetComponent<T>())
            return found;
    return {};
}

/// Every such component in hierarchy order.
template<class T> std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false)
{
    std::vector<Ref<T>> result;
    for (Object* object : Detail::AllSceneObjects(includeInactive))
        for (Ref<T>& found : object->GetComponents<T>())
            result.push_back(found);
    return result;
}

/// The first active object with tag, in hierarchy order.
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag);
/// The first active object by name, or by a path's tail ("Menu/Play").
Ref<Object> FindObject(std::string_view nameOrPath);

} // namespace Engine

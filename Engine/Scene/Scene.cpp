/*
 * Builds a fresh list of references to the objects of the root transforms, in root order, so
 * destroying a root while walking it does not disturb the walk.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

std::vector<Ref<Object>> Scene::RootObjects() const
{
    std::vector<Ref<Object>> result;
    result.reserve(roots.size());
    for (Transform* root : roots)
        result.emplace_back(root->Object());
    return result;
}

} // namespace Engine

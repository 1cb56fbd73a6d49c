/*
 * Searches walk the current world's loaded scenes through one shared list, built in full by
 * AllSceneObjects before the first object is tested. The first match in that list wins. With no
 * current world the list is empty, so lookups give an empty Ref or vector.
 */
#include "Engine/Scene/Find.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace Engine {

namespace {
// An inactive object ends the walk for its whole subtree, since nothing below it can be active.
void Collect(Transform& transform, bool includeInactive, std::vector<Object*>& out)
{
    Object& object = transform.Object();
    if (!includeInactive && !object.ActiveInHierarchy())
        return;
    out.push_back(&object);
    for (int i = 0; i < transform.ChildCount(); ++i)
        Collect(transform.GetChild(i), includeInactive, out);
}
} // namespace

std::vector<Object*> Detail::AllSceneObjects(bool includeInactive)
{
    std::vector<Object*> result;
    World* world = World::TryCurrent();
    if (!world)
        return result;
    for (Scene* scene : world->Scenes().LoadedScenes())
        for (Ref<Object>& root : scene->RootObjects())
            Collect(root->Transform(), includeInactive, result);
    return result;
}

Ref<Object> FindWithTag(std::string_view tag)
{
    for (Object* object : Detail::AllSceneObjects(false))
        if (object->CompareTag(tag))
            return Ref<Object>(object);
    return {};
}

std::vector<Ref<Object>> FindObjectsWithTag(std::string_view tag)
{
    std::vector<Ref<Object>> result;
    for (Object* object : Detail::AllSceneObjects(false))
        if (object->CompareTag(tag))
            result.emplace_back(object);
    return result;
}

Ref<Object> FindObject(std::string_view nameOrPath)
{
    for (Object* object : Detail::AllSceneObjects(false)) {
        if (object->Name() == nameOrPath)
            return Ref<Object>(object);
        const std::string path = object->Transform().Path();
        if (path == nameOrPath)
            return Ref<Object>(object);
        // The character before the tail must be a slash, so only whole names match. For
        // "Menu/Play" (9 characters), "Root/Menu/Play" (14) has '/' at index 4 and matches;
        // "SubMenu/Play" (12) has 'b' at index 2 and does not.
        if (path.size() > nameOrPath.size() && path.ends_with(nameOrPath)
            && path[path.size() - nameOrPath.size() - 1] == '/')
            return Ref<Object>(object);
    }
    return {};
}

} // namespace Engine

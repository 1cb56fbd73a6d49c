/*
 * Copies are made in two phases: CopyTree builds the tree silently, then FinishBuilding lets
 * callbacks run. Anything callbacks should see must be set between the two. Templates come from a
 * cache shared by all callers.
 */
#include "Engine/Scene/Instantiate.h"

#include <map>

#include "Engine/Scene/ContentLoader.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace Engine {

namespace {
// Prefers the parent's scene, then the active one, and creates a scene when there is neither.
Scene& TargetScene(Transform* parent)
{
    if (parent && parent->Object().Scene())
        return *parent->Object().Scene();
    SceneManager& scenes = World::Current().Scenes();
    return scenes.ActiveScene() ? *scenes.ActiveScene() : scenes.CreateScene("Untitled");
}

Object& Copy(const Object& original, Transform* parent)
{
    // A copy under a template part is itself a template part.
    Scene* scene = parent && parent->Object().IsTemplatePart() ? nullptr : &TargetScene(parent);
    return ContentLoader::CopyTree(original, parent, scene);
}
} // namespace

Ref<Object> Instantiate(const Object& original, Vector3 position, Quaternion rotation, Transform* parent)
{
    Object& copy = Copy(original, parent);
    // Placed before FinishBuilding, so creation and enable callbacks already see the final pose.
    copy.Transform().SetPositionAndRotation(position, rotation);
    ContentLoader::FinishBuilding(copy);
    return Ref<Object>(copy);
}

Ref<Object> Instantiate(const Object& original, Transform* parent)
{
    Object& copy = Copy(original, parent);
    ContentLoader::FinishBuilding(copy);
    return Ref<Object>(copy);
}

Object& LoadTemplate(const std::string& path)
{
    // Looked up by path only, never walked.
    static std::map<std::string, Ref<Object>> loaded;
    // The lookup inserts an empty entry for a new path. If loading throws, the entry stays empty
    // and the next call tries again.
    Ref<Object>& cached = loaded[path];
    if (!cached)
        cached = Ref<Object>(ContentLoader::LoadTemplateTree(path));
    return *cached;
}

} // namespace Engine

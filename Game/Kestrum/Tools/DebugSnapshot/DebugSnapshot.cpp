/*
 * Copies names, sibling positions and JSON dumps from the loaded scenes into trees of plain
 * values. MakeSnapshot creates a root for each scene and a node for each root object, and
 * AddChildren recurses through the transforms below them. The Describe functions register fields
 * by name.
 */
#include "Game/Kestrum/Tools/DebugSnapshot/DebugSnapshot.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Game/Kestrum/Utils/DebugUtils.h"

namespace Kestrum::Tools {

void DebugSnapshot::HierarchyNode::Describe(Engine::TypeBuilder<HierarchyNode>& type)
{
    type.Field("siblingIndex", &HierarchyNode::siblingIndex);
    type.Field("gameObjectName", &HierarchyNode::gameObjectName);
    type.Field("jsonData", &HierarchyNode::jsonData);
    type.Field("depth", &HierarchyNode::depth);
    type.Field("isExpanded", &HierarchyNode::isExpanded);
}

void DebugSnapshotData::Describe(Engine::TypeBuilder<DebugSnapshotData>& type)
{
    // rootNodes is not registered, so this description covers only the file path and the
    // selection.
    type.Field("openedFilePath", &DebugSnapshotData::openedFilePath);
    type.Field("selectedGOHierarchyPath", &DebugSnapshotData::selectedGOHierarchyPath);
    type.Field("selectedGOName", &DebugSnapshotData::selectedGOName);
}

std::vector<std::unique_ptr<TreeNode<DebugSnapshot::HierarchyNode>>> DebugSnapshot::MakeSnapshot()
{
    std::vector<std::unique_ptr<TreeNode<HierarchyNode>>> roots;
    Engine::SceneManager& scenes = Engine::World::Current().Scenes();
    for (int index = 0; index < static_cast<int>(scenes.BuildList().size()); ++index) {
        // An entry without a loaded scene is skipped, so a tree's position in the result can
        // differ from its build index: with only scenes 0 and 2 loaded, scene 2 comes second.
        const Engine::Scene* scene = scenes.FindScene(index);
        if (!scene || !scene->IsLoaded())
            continue;
        auto root = std::make_unique<TreeNode<HierarchyNode>>(HierarchyNode {0, scene->Name(), {}, 0});
        const std::vector<Engine::Ref<Engine::Object>> objects = scene->RootObjects();
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const Engine::Object& object = *objects[i];
            TreeNode<HierarchyNode>& node
                = root->AddChild({static_cast<int>(i), object.Name(), DebugUtils::ToJson(object), 1});
            AddChildren(node, object.Transform(), 1);
        }
        roots.push_back(std::move(root));
    }
    return roots;
}

// depth belongs to node and its children get one more, so root objects are at 1 and their children
// at 2. The recursion ends at transforms without children.
void DebugSnapshot::AddChildren(TreeNode<HierarchyNode>& node, const Engine::Transform& transform, int depth)
{
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Engine::Object& child = transform.GetChild(i).Object();
        TreeNode<HierarchyNode>& added = node.AddChild({i, child.Name(), DebugUtils::ToJson(child), depth + 1});
        AddChildren(added, child.Transform(), depth + 1);
    }
}

} // namespace Kestrum::Tools

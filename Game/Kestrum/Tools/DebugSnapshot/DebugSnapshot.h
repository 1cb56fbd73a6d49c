#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/TypeBuilder.h"
#include "Game/Kestrum/Other/TreeNode.h"

namespace Engine {
class Transform;
}

namespace Kestrum::Tools {

/// The object hierarchy of every loaded scene of the build list, with each object's components as
/// JSON, for developers to read.
class DebugSnapshot {
public:
    struct HierarchyNode {
        static void Describe(Engine::TypeBuilder<HierarchyNode>& type);
        int siblingIndex = 0;
        std::string gameObjectName;
        std::string jsonData;
        int depth = 0;
        bool isExpanded = false; ///< The viewer's own state; never set here.
    };

    /// One tree per loaded scene of the build list, in build order: the scene, its root objects and
    /// their children in child order.
    static std::vector<std::unique_ptr<TreeNode<HierarchyNode>>> MakeSnapshot();

private:
    static void AddChildren(TreeNode<HierarchyNode>& node, const Engine::Transform& transform, int depth);
};

/// What a snapshot viewer keeps between uses; nothing in the game reads or writes it.
struct DebugSnapshotData {
    static void Describe(Engine::TypeBuilder<DebugSnapshotData>& type);
    std::string openedFilePath;
    std::vector<int> selectedGOHierarchyPath;
    std::string selectedGOName;
    std::vector<std::shared_ptr<TreeNode<DebugSnapshot::HierarchyNode>>> rootNodes;
};

} // namespace Kestrum::Tools

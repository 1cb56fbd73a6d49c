#pragma once

#include <memory>
#include <string>

#include "Engine/Core/TypeBuilder.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/Value.h"
#include "Game/Kestrum/Other/TreeNode.h"

namespace Engine {
class Object;
}

namespace Kestrum {

/// Readable text of what is in the running game, for developers: an object's components in the
/// engine's JSON, and any described value as a tree of its members.
class DebugUtils {
public:
    struct NodeData {
        Engine::Value obj;                          ///< The member's value; null when it is none or was not read.
        std::string name;                           ///< The member's name; the root holds its type's name.
        const Engine::ValueType* type = nullptr;    ///< The member's declared type; null at the root.
        const Engine::TypeInfo* typeInfo = nullptr; ///< The described type of a record, component or root.
        int depth = 0;
    };
    using Node = TreeNode<NodeData>;

    /// Each component of the object, in order: its type name on one line, its JSON on the next.
    static std::string ToJson(const Engine::Object& object);
    /// The members of a described value, read by reflection. A member holding a value of the same
    /// described type as a node between its parent and the root is listed without members; the
    /// properties of a class made directly on the engine's component or behaviour base are listed
    /// by name and type only, without being read.
    static std::unique_ptr<Node> ToTree(const Engine::TypeInfo& type, const void* value);
    template<class T> static std::unique_ptr<Node> ToTree(const T* value)
    {
        if (!value)
            return std::make_unique<Node>(NodeData {});
        return ToTree(Engine::TypeOf<T>(), value);
    }
    /// The tree as indented text, three blanks a level: `"name": "value"` for values, braces or
    /// brackets round members.
    static std::string ToJson(const Node& tree);
    template<class T> static std::string ToJson(const T* value) { return ToJson(*ToTree(value)); }
    /// The child after node in its parent's list; none for the last child and for the root.
    static const Node* GetNextNodeWithSameDepth(const Node& node);
};

} // namespace Kestrum

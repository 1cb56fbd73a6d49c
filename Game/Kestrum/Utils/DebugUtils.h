#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/TypeBuilder.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/Value.h"
#include "Engine/Core/ValueCodec.h"
#include "Engine/Scene/Component.h"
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
        Engine::Value obj;                          ///< A plain member's value; null when it is none or was not read.
        std::string name;                           ///< The member's name; the root holds its type's name.
        const Engine::ValueType* type = nullptr;    ///< The member's declared type; null at the root.
        const Engine::TypeInfo* typeInfo = nullptr; ///< The run-time described type of a record, component or root.
        int depth = 0;
        /// Where a record, list or component member lies, walked in place; null for values read whole.
        const void* address = nullptr;
    };
    using Node = TreeNode<NodeData>;

    /// Each component of the object, in order: its type name on one line, its JSON on the next.
    static std::string ToJson(const Engine::Object& object);
    /// The members of value, whose run-time described type is type, read by reflection one member
    /// at a time. A member holding a value of the same run-time type as a node between its parent
    /// and the root is listed without members; the properties of a class made directly on the
    /// engine's component or behaviour base are listed by name and type only, without being read.
    static std::unique_ptr<Node> ToTree(const Engine::TypeInfo& type, const void* value);
    /// The tree of what value points to, as its run-time type (a base pointer to a derived record or
    /// component lists the derived members).
    template<class T> static std::unique_ptr<Node> ToTree(const T* value)
    {
        if (!value)
            return std::make_unique<Node>(NodeData {});
        const Engine::TypeInfo& declared = Engine::TypeOf<T>();
        if constexpr (std::is_base_of_v<Engine::Component, T>) {
            auto* component = const_cast<Engine::Component*>(static_cast<const Engine::Component*>(value));
            const Engine::TypeInfo* actual = component->Type();
            if (actual && actual->fromHandled)
                return ToTree(*actual, actual->fromHandled(component));
            return ToTree(declared, value);
        } else if constexpr (std::is_polymorphic_v<T>) {
            const Engine::TypeInfo& actual = Engine::Detail::SharedRecordType(declared, typeid(*value));
            void* mostDerived = const_cast<void*>(dynamic_cast<const void*>(value));
            return ToTree(actual, Engine::Detail::CastFromMostDerived(actual, actual, mostDerived));
        } else {
            return ToTree(declared, value);
        }
    }
    /// The tree as indented text, three blanks a level: `"name": "value"` for values, braces or
    /// brackets round members.
    static std::string ToJson(const Node& tree);
    template<class T> static std::string ToJson(const T* value) { return ToJson(*ToTree(value)); }
    /// The child after node in its parent's list; none for the last child and for the root.
    static const Node* GetNextNodeWithSameDepth(const Node& node);
};

} // namespace Kestrum

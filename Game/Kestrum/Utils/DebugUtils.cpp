#include "Game/Kestrum/Utils/DebugUtils.h"

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"

namespace Kestrum {

namespace {

using Kind = Engine::ValueType::Kind;

bool IsPlain(const Engine::ValueType* type)
{
    return type && type->kind != Kind::List && type->kind != Kind::Record && type->kind != Kind::SharedRecord
        && type->kind != Kind::Pair;
}

/// A class made directly on the engine's component or behaviour base: reading its properties may act.
bool MadeOnEngineBase(const Engine::TypeInfo& type)
{
    const Engine::TypeInfo* base = type.Base();
    return base && (base == &Engine::TypeOf<Engine::Behaviour>() || base == &Engine::TypeOf<Engine::Component>());
}

/// The described type a member's value holds, or null.
const Engine::TypeInfo* DescribedType(const Engine::ValueType* type)
{
    if (type && (type->kind == Kind::Record || type->kind == Kind::SharedRecord) && type->type)
        return type->type();
    return nullptr;
}

void AddChildren(DebugUtils::Node& node);

void AddMember(DebugUtils::Node& node, Engine::Value value, std::string name, const Engine::ValueType* type)
{
    const Engine::TypeInfo* described = DescribedType(type);
    DebugUtils::Node& child
        = node.AddChild({std::move(value), std::move(name), type, described, node.Data().depth + 1});
    AddChildren(child);
}

void AddChildren(DebugUtils::Node& node)
{
    const DebugUtils::NodeData& data = node.Data();
    if (data.obj.IsNull() || (data.type && IsPlain(data.type)))
        return;
    if (data.type && data.type->kind == Kind::List) {
        for (std::size_t i = 0; i < data.obj.Size(); ++i)
            AddMember(node, data.obj[i], "[" + std::to_string(i) + "]", data.type->element);
        return;
    }
    if (data.type && data.type->kind == Kind::Pair && data.obj.Size() == 2) {
        AddMember(node, data.obj[0], "first", data.type->element);
        AddMember(node, data.obj[1], "second", data.type->second);
        return;
    }
    const Engine::TypeInfo* type = data.typeInfo;
    if (!type || !data.obj.IsObject())
        return;
    for (const DebugUtils::Node* above = node.Parent(); above && !above->IsRoot(); above = above->Parent())
        if (above->Data().typeInfo == type)
            return;
    // Properties first, then fields, each from the most basic class up, as declared.
    std::vector<const Engine::TypeInfo*> chain;
    for (const Engine::TypeInfo* t = type; t; t = t->Base())
        chain.insert(chain.begin(), t);
    const bool skipProperties = MadeOnEngineBase(*type);
    for (const bool properties : {true, false})
        for (const Engine::TypeInfo* t : chain)
            for (const Engine::FieldInfo& field : t->OwnFields()) {
                if (field.isProperty != properties)
                    continue;
                if (properties && skipProperties) {
                    node.AddChild({Engine::Value(), field.name, field.type, DescribedType(field.type), data.depth + 1});
                    continue;
                }
                const Engine::Value* member = data.obj.Find(field.name);
                AddMember(node, member ? *member : Engine::Value(), field.name, field.type);
            }
}

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 3, ' '); }

std::string Text(const Engine::Value& value)
{
    if (value.IsNull())
        return "";
    if (value.IsString())
        return value.AsString();
    return value.ToJson(0);
}

bool IsArray(const DebugUtils::Node& node) { return node.Data().type && node.Data().type->kind == Kind::List; }

} // namespace

std::string DebugUtils::ToJson(const Engine::Object& object)
{
    std::string text;
    for (const Engine::Component* component : object.Components()) {
        const Engine::TypeInfo* type = component->Type();
        if (type && dynamic_cast<const Engine::Behaviour*>(component))
            text += type->Name() + "\n" + type->ToJson(component) + "\n";
    }
    return text;
}

std::unique_ptr<DebugUtils::Node> DebugUtils::ToTree(const Engine::TypeInfo& type, const void* value)
{
    if (!value)
        return std::make_unique<Node>(NodeData {});
    auto root = std::make_unique<Node>(NodeData {type.Read(value), type.Name(), nullptr, &type, 0});
    AddChildren(*root);
    return root;
}

const DebugUtils::Node* DebugUtils::GetNextNodeWithSameDepth(const Node& node)
{
    const Node* parent = node.Parent();
    if (!parent)
        return nullptr;
    const auto& siblings = parent->Children();
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &node)
            return std::next(it) == siblings.end() ? nullptr : std::next(it)->get();
    return nullptr;
}

std::string DebugUtils::ToJson(const Node& tree)
{
    std::string text;
    auto& root = const_cast<Node&>(tree);
    for (Node& node : root) {
        const NodeData& data = node.Data();
        const std::string key = Indent(data.depth) + "\"" + data.name + "\": ";
        if (IsPlain(data.type) || node.IsLeaf()) {
            text += key + "\"" + Text(data.obj) + "\"" + (GetNextNodeWithSameDepth(node) ? "," : "") + "\n";
            // Close each parent whose last member this was.
            for (const Node* current = &node; current->Parent() && !GetNextNodeWithSameDepth(*current);
                 current = current->Parent()) {
                const Node& parent = *current->Parent();
                text += Indent(parent.Data().depth) + (IsArray(parent) ? "]" : "}")
                    + (GetNextNodeWithSameDepth(parent) ? "," : "") + "\n";
            }
        } else {
            text += key + "\n" + Indent(data.depth) + (IsArray(node) ? "[" : "{") + "\n";
        }
    }
    return text;
}

} // namespace Kestrum

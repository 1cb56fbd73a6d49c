/*
 * Turns described values into a tree of nodes by reflection and prints that tree as indented text.
 * ToTree makes the root, and AddChildren then picks by the node's type how to open it; the helpers
 * that add a child call AddChildren on it in turn, so the tree grows depth first. A node is read
 * in one of two ways: through address, walking the live memory, or through obj, a value already
 * read whole. ToJson on a tree works on the finished nodes only, while ToJson on an object asks
 * each type for its JSON and builds no tree.
 */
#include "Game/Kestrum/Utils/DebugUtils.h"

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"

namespace Kestrum {

namespace {

using Kind = Engine::ValueType::Kind;

// A null type is not plain, which lets the root, whose type is null, be opened by AddChildren.
bool IsPlain(const Engine::ValueType* type)
{
    return type && type->kind != Kind::List && type->kind != Kind::Record && type->kind != Kind::SharedRecord
        && type->kind != Kind::Pair;
}

/// A class made directly on the engine's component or behaviour base: reading its properties may act.
bool MadeOnEngineBase(const Engine::TypeInfo& type)
{
    // Only the direct base counts: a class two steps below Behaviour gives false, and its
    // properties are read.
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

/// Records, shared records and lists of them are walked where they lie, one member at a time;
/// everything else is read as a whole value.
bool WalkedInPlace(const Engine::ValueType* type)
{
    if (!type)
        return false;
    if (type->kind == Kind::Record)
        return true;
    if (type->kind == Kind::SharedRecord)
        return type->sharedTarget != nullptr;
    // A list qualifies only if its elements do, so a list of numbers is read whole while a list of
    // lists of records is walked.
    if (type->kind == Kind::List)
        return type->listSize && type->listItem && WalkedInPlace(type->element);
    return false;
}

// Declared ahead because the helpers below and AddChildren call each other.
void AddChildren(DebugUtils::Node& node);

void AddValue(DebugUtils::Node& node, Engine::Value value, std::string name, const Engine::ValueType* type)
{
    DebugUtils::Node& child
        = node.AddChild({std::move(value), std::move(name), type, DescribedType(type), node.Data().depth + 1});
    AddChildren(child);
}

/// A member at holder, the address of a value of type.
void AddInPlace(DebugUtils::Node& node, const void* holder, std::string name, const Engine::ValueType* type)
{
    // The type found here is the declared one; for a shared record, sharedTarget receives a
    // pointer to typeInfo and can replace it with the type of the object it finds. When it returns
    // null, obj and address are both empty and AddChildren adds nothing.
    DebugUtils::NodeData data {Engine::Value(), std::move(name), type, DescribedType(type), node.Data().depth + 1};
    if (type->kind == Kind::SharedRecord)
        data.address = type->sharedTarget(holder, &data.typeInfo);
    else
        data.address = holder;
    AddChildren(node.AddChild(std::move(data)));
}

// The type is passed apart from the node, since AddChildren may have replaced the declared type
// with the one named in the value.
void AddMembersOf(DebugUtils::Node& node, const Engine::TypeInfo& type)
{
    const DebugUtils::NodeData& data = node.Data();
    // Decided once from the type being opened, so it covers inherited properties as well.
    const bool skipProperties = MadeOnEngineBase(type);
    // Adds the child without calling AddChildren, so it stays a leaf with a null value.
    auto unread = [&node](const Engine::FieldInfo& field) {
        node.AddChild({Engine::Value(), field.name, field.type, DescribedType(field.type), node.Data().depth + 1});
    };
    // Properties first, then fields, each from the most basic class up, as declared.
    for (const bool properties : {true, false}) {
        if (data.address) {
            type.ForEachField(const_cast<void*>(data.address), [&](const Engine::FieldInfo& field, void* self) {
                if (field.isProperty != properties)
                    return;
                if (properties && skipProperties)
                    unread(field);
                else if (!properties && WalkedInPlace(field.type) && field.address(self))
                    AddInPlace(node, field.address(self), field.name, field.type);
                else
                    AddValue(node, field.get(self), field.name, field.type);
            });
            continue;
        }
        // Inserting at the front puts the most basic class first: for C derived from B derived
        // from A the order is A, B, C.
        std::vector<const Engine::TypeInfo*> chain;
        for (const Engine::TypeInfo* t = &type; t; t = t->Base())
            chain.insert(chain.begin(), t);
        for (const Engine::TypeInfo* t : chain)
            for (const Engine::FieldInfo& field : t->OwnFields()) {
                if (field.isProperty != properties)
                    continue;
                if (properties && skipProperties) {
                    unread(field);
                    continue;
                }
                // A member absent from the value is still listed, with a null value.
                const Engine::Value* member = data.obj.Find(field.name);
                AddValue(node, member ? *member : Engine::Value(), field.name, field.type);
            }
    }
}

void AddChildren(DebugUtils::Node& node)
{
    const DebugUtils::NodeData& data = node.Data();
    // Ends the recursion at empty and plain nodes.
    if ((data.obj.IsNull() && !data.address) || (data.type && IsPlain(data.type)))
        return;
    // Items are named by index, "[0]", "[1]" and so on, whichever way the list is read.
    if (data.type && data.type->kind == Kind::List) {
        if (data.address) {
            const std::size_t count = data.type->listSize(data.address);
            for (std::size_t i = 0; i < count; ++i)
                AddInPlace(
                    node, data.type->listItem(data.address, i), "[" + std::to_string(i) + "]", data.type->element);
        } else {
            for (std::size_t i = 0; i < data.obj.Size(); ++i)
                AddValue(node, data.obj[i], "[" + std::to_string(i) + "]", data.type->element);
        }
        return;
    }
    // Pairs are never walked in place, so their two parts come from obj; any other size adds no
    // children.
    if (data.type && data.type->kind == Kind::Pair) {
        if (data.obj.Size() == 2) {
            AddValue(node, data.obj[0], "first", data.type->element);
            AddValue(node, data.obj[1], "second", data.type->second);
        }
        return;
    }
    const Engine::TypeInfo* type = data.typeInfo;
    if (!type || (!data.address && !data.obj.IsObject()))
        return;
    // A value read whole names its run-time type when that differs from the declared one.
    if (!data.address)
        if (const Engine::Value* named = data.obj.Find("$type"); named && named->IsString())
            if (const Engine::TypeInfo* actual = Engine::TypeRegistry::Find(named->AsString()))
                type = actual;
    // Stops types that contain themselves from recursing without end. The search starts at the
    // parent and leaves out the root: under a root of type A, a member of type A is opened, but an
    // A inside that member is not. List nodes have no typeInfo and are passed over.
    for (const DebugUtils::Node* above = node.Parent(); above && !above->IsRoot(); above = above->Parent())
        if (above->Data().typeInfo == type)
            return;
    AddMembersOf(node, *type);
}

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 3, ' '); }

std::string Text(const DebugUtils::NodeData& data)
{
    const Engine::Value& value = data.obj;
    // An object walked in place but not opened (the type guard stopped it) shows its type's name.
    if (value.IsNull())
        return data.address && data.typeInfo ? data.typeInfo->Name() : "";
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
        // Components without a described type, and those not derived from Behaviour, are skipped.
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
    // The nodes keep bare addresses into the value, so those addresses hold only while the value
    // stays alive and in place.
    auto root = std::make_unique<Node>(NodeData {Engine::Value(), type.Name(), nullptr, &type, 0, value});
    AddChildren(*root);
    return root;
}

const DebugUtils::Node* DebugUtils::GetNextNodeWithSameDepth(const Node& node)
{
    const Node* parent = node.Parent();
    if (!parent)
        return nullptr;
    const auto& siblings = parent->Children();
    // Finds the node by identity, not by name, with a linear search of the siblings.
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == &node)
            return std::next(it) == siblings.end() ? nullptr : std::next(it)->get();
    return nullptr;
}

std::string DebugUtils::ToJson(const Node& tree)
{
    std::string text;
    // The cast is there for the iteration; the loop changes no node.
    auto& root = const_cast<Node&>(tree);
    for (Node& node : root) {
        const NodeData& data = node.Data();
        const std::string key = Indent(data.depth) + "\"" + data.name + "\": ";
        // A list or record without children also lands here and takes one line, with no brackets
        // to close later.
        if (IsPlain(data.type) || node.IsLeaf()) {
            text += key + "\"" + Text(data) + "\"" + (GetNextNodeWithSameDepth(node) ? "," : "") + "\n";
            // Close each parent whose last member this was.
            for (const Node* current = &node; current->Parent() && !GetNextNodeWithSameDepth(*current);
                 current = current->Parent()) {
                // Climbs while the current node is a last child. If a leaf ends a record that
                // itself ends the root, two closing lines follow, the inner one first. The comma
                // depends on whether the closed parent has a next sibling.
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

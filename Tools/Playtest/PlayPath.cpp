/*
 * Parses a script's path to a component and reads, writes or calls what it names. The constructor
 * only splits the text into type, optional target and segments; the scene is searched anew at each
 * Get, Set or Call, so one path can be reused while objects come and go. All three find the
 * component through FindComponent, which prefers active ones, and look up the first segment as a
 * member of its type. Further segments walk inside that member's value.
 */
#include "Tools/Playtest/PlayPath.h"

#include <stdexcept>

#include "Engine/Core/TypeInfo.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace {

using Engine::Value;

// ':' is allowed so that a nested type can be written "A::B"; a '.' would end the type name. The
// cast matters because isalnum is undefined for negative char values.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

/// Walks segments below a field's value; "count" of an array is its length.
const Value& Descend(const Value& root, const std::vector<std::string>& names, const std::vector<std::size_t>& indices,
    std::size_t from, Value& scratch, const std::string& text)
{
    const Value* at = &root;
    for (std::size_t i = from; i < names.size(); ++i) {
        // An empty name marks an index segment; the parser refuses empty member names, so the two
        // cannot be confused.
        if (names[i].empty()) {
            if (!at->IsArray() || indices[i] >= at->Size())
                throw std::runtime_error(text + ": index " + std::to_string(indices[i]) + " is out of range");
            at = &(*at)[indices[i]];
        } else if (names[i] == "count" && at->IsArray()) {
            // A length is not stored anywhere in the tree, so it is put in the caller's scratch,
            // which must outlive the returned reference. The result is a number, so a further
            // segment after "count" throws.
            scratch = Value(static_cast<std::int64_t>(at->Size()));
            at = &scratch;
        } else {
            const Value* member = at->IsObject() ? at->Find(names[i]) : nullptr;
            if (!member)
                throw std::runtime_error(text + ": no member " + names[i]);
            at = member;
        }
    }
    return *at;
}

/// The same walk for writing: returns the slot to replace.
Value& DescendForWrite(Value& root, const std::vector<std::string>& names, const std::vector<std::size_t>& indices,
    std::size_t from, const std::string& text)
{
    Value* at = &root;
    for (std::size_t i = from; i < names.size(); ++i) {
        if (names[i].empty()) {
            if (!at->IsArray() || indices[i] >= at->Size())
                throw std::runtime_error(text + ": index " + std::to_string(indices[i]) + " is out of range");
            at = &at->AsArray()[indices[i]];
        } else {
            // "count" has no special meaning when writing: on an array it fails here as a missing
            // member.
            Value* member = at->IsObject() ? at->Find(names[i]) : nullptr;
            if (!member)
                throw std::runtime_error(text + ": no member " + names[i]);
            at = member;
        }
    }
    return *at;
}

} // namespace

// Splits the text from left to right. "Health@World/Hero.slots[2].count" gives type "Health",
// target "World/Hero" and the segments slots, index 2 and count. Text that does not fit this shape
// throws std::invalid_argument.
PlayPath::PlayPath(const std::string& text_)
    : text(text_)
{
    std::size_t at = 0;
    while (at < text.size() && IsNameChar(text[at]))
        ++at;
    typeName = text.substr(0, at);
    if (typeName.empty())
        throw std::invalid_argument("a path begins with a component type: " + text);
    if (at < text.size() && text[at] == '@') {
        const std::size_t start = ++at;
        // Only '.' and '[' end a target, so it may contain slashes and spaces.
        while (at < text.size() && text[at] != '.' && text[at] != '[')
            ++at;
        target = text.substr(start, at - start);
        if (target.empty())
            throw std::invalid_argument("an empty target after @: " + text);
    }
    while (at < text.size()) {
        if (text[at] == '.') {
            const std::size_t start = ++at;
            while (at < text.size() && IsNameChar(text[at]))
                ++at;
            if (at == start)
                throw std::invalid_argument("an empty member in " + text);
            segments.push_back({text.substr(start, at - start), 0});
        } else if (text[at] == '[') {
            const std::size_t close = text.find(']', at);
            if (close == std::string::npos)
                throw std::invalid_argument("an unclosed index in " + text);
            const std::string digits = text.substr(at + 1, close - at - 1);
            // Checked before stoull, which would itself accept leading spaces and a sign.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                throw std::invalid_argument("an index must be a whole number: " + text);
            segments.push_back({"", static_cast<std::size_t>(std::stoull(digits))});
            at = close + 1;
        } else {
            throw std::invalid_argument("unexpected '" + std::string(1, text[at]) + "' in " + text);
        }
    }
}

// Tries the name as written, then with each "::" turned into ".", so "A::B::C" is also looked up
// as "A.B.C". Null when neither is registered.
const Engine::TypeInfo* PlayPath::FindType(const std::string& name)
{
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name))
        return type;
    // Nested and namespaced types may be written with "::" or ".".
    std::string dotted = name;
    for (std::size_t at = dotted.find("::"); at != std::string::npos; at = dotted.find("::"))
        dotted.replace(at, 2, ".");
    return Engine::TypeRegistry::Find(dotted);
}

// Reads the target in three ways, and the order settles ties: first as a component type, giving
// the first object that carries it or a type derived from it, then through the engine's lookup,
// then by name or path with inactive objects included. A type that no object in the first search
// carries falls through to the name searches.
Engine::Object* PlayPath::FindTarget(const std::string& target)
{
    if (const Engine::TypeInfo* type = FindType(target); type && type->Kind() == Engine::TypeKind::Component)
        for (Engine::Object* object : Engine::Detail::AllSceneObjects(false))
            for (Engine::Component* component : object->Components())
                if (component->Type() && component->Type()->IsA(*type))
                    return object;
    if (Engine::Ref<Engine::Object> found = Engine::FindObject(target))
        return found.Get();
    // An inactive object, by name or by the tail of its path.
    for (Engine::Object* object : Engine::Detail::AllSceneObjects(true)) {
        const std::string path = object->Transform().Path();
        // The tail must start at a path step: "UI/Menu/Play" matches "Menu/Play" but not
        // "enu/Play", since the character before the tail has to be '/'. The size test comes first
        // so that the subtractions cannot wrap below zero.
        if (object->Name() == target || path == target
            || (path.size() > target.size() && path.compare(path.size() - target.size(), target.size(), target) == 0
                && path[path.size() - target.size() - 1] == '/'))
            return object;
    }
    return nullptr;
}

// Returns the first active match, else the first inactive one, else null. The two outputs describe
// active matches only, so a component can be returned while the count is 0. An unknown type or
// target throws instead of counting as no match.
Engine::Component* PlayPath::FindComponent(bool& anyActive, std::size_t& activeCount) const
{
    const Engine::TypeInfo* type = FindType(typeName);
    if (!type || type->Kind() != Engine::TypeKind::Component)
        throw std::runtime_error(text + ": no component type " + typeName);
    Engine::Object* scope = nullptr;
    if (!target.empty()) {
        scope = FindTarget(target);
        if (!scope)
            throw std::runtime_error(text + ": nothing is named " + target);
    }
    Engine::Component* firstActive = nullptr;
    Engine::Component* firstInactive = nullptr;
    anyActive = false;
    activeCount = 0;
    for (Engine::Object* object : Engine::Detail::AllSceneObjects(true)) {
        // Only the target object itself is looked at; its children do not count.
        if (scope && object != scope)
            continue;
        for (Engine::Component* component : object->Components()) {
            // Derived types match too, so a path may name a base component.
            if (!component->Type() || !component->Type()->IsA(*type))
                continue;
            if (object->ActiveInHierarchy()) {
                anyActive = true;
                ++activeCount;
                if (!firstActive)
                    firstActive = component;
            } else if (!firstInactive) {
                firstInactive = component;
            }
        }
    }
    return firstActive ? firstActive : firstInactive;
}

Engine::Component& PlayPath::RequireComponent() const
{
    bool anyActive = false;
    std::size_t count = 0;
    Engine::Component* component = FindComponent(anyActive, count);
    if (!component)
        throw std::runtime_error(text + ": no " + typeName + (target.empty() ? "" : " on " + target));
    return *component;
}

Engine::Value PlayPath::Get() const
{
    // Answered before RequireComponent, so a script can ask about a component that is absent and
    // get 0 or false instead of an exception. As the only segment, these two words hide a field of
    // the same name.
    if (segments.size() == 1 && (segments[0].member == "count" || segments[0].member == "active")) {
        bool anyActive = false;
        std::size_t count = 0;
        FindComponent(anyActive, count);
        if (segments[0].member == "count")
            return Value(static_cast<std::int64_t>(count));
        return Value(anyActive);
    }
    Engine::Component& component = RequireComponent();
    if (segments.empty() || segments[0].member.empty())
        return component.Type()->Read(&component);
    // FindField fills this with the address the field's accessors expect, so get and set take it
    // and not &component.
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(segments[0].member, &component, &declaring);
    if (!field)
        throw std::runtime_error(text + ": " + typeName + " has no member " + segments[0].member);
    const Value whole = field->get(declaring);
    std::vector<std::string> names;
    std::vector<std::size_t> indices;
    for (const Segment& segment : segments) {
        names.push_back(segment.member);
        indices.push_back(segment.index);
    }
    Value scratch;
    // The walk starts at 1 because segment 0 was the field itself. The result may refer into
    // `whole` or `scratch`; returning by value copies it before they go.
    return Descend(whole, names, indices, 1, scratch, text);
}

// Reads the whole field, replaces one slot in that copy and writes the whole field back, so a
// change to one element keeps its neighbours. With a single segment the slot is the entire value.
void PlayPath::Set(const Value& value) const
{
    Engine::Component& component = RequireComponent();
    if (segments.empty() || segments[0].member.empty())
        throw std::runtime_error(text + ": set needs a member");
    void* declaring = nullptr;
    const Engine::FieldInfo* field = component.Type()->FindField(segments[0].member, &component, &declaring);
    if (!field)
        throw std::runtime_error(text + ": " + typeName + " has no member " + segments[0].member);
    if (field->readOnly)
        throw std::runtime_error(text + ": " + segments[0].member + " cannot be written");
    std::vector<std::string> names;
    std::vector<std::size_t> indices;
    for (const Segment& segment : segments) {
        names.push_back(segment.member);
        indices.push_back(segment.index);
    }
    Value whole = field->get(declaring);
    // A bad index or member throws here, before the field's setter runs, so the component is left
    // as it was.
    DescendForWrite(whole, names, indices, 1, text) = value;
    field->set(declaring, whole);
}

// Runs one operation on the found component. The path must be exactly a type, an optional target
// and one name, because an operation has nothing to walk into.
void PlayPath::Call(const Value* argument) const
{
    Engine::Component& component = RequireComponent();
    if (segments.size() != 1 || segments[0].member.empty())
        throw std::runtime_error(text + ": call names one operation");
    void* declaring = nullptr;
    const Engine::OperationInfo* operation
        = component.Type()->FindOperation(segments[0].member, &component, &declaring);
    if (!operation)
        throw std::runtime_error(text + ": " + typeName + " has no operation " + segments[0].member);
    if (operation->argument == Engine::OperationArgument::Pointer)
        throw std::runtime_error(text + ": the operation wants a pointer event; use tap or drag");
    if (operation->argument != Engine::OperationArgument::None && !argument)
        throw std::runtime_error(text + ": the operation wants an argument");
    // An argument given to an operation that takes none is still passed on; a missing one becomes
    // an empty Value.
    operation->invoke(declaring, argument ? *argument : Value(), nullptr);
}

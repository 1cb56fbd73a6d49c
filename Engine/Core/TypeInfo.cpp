/*
 * Holds the process-wide table of described types and the lookups that turn a type-erased object
 * pointer into values and back. TypeOf obtains an entry through TypeRegistry::Entry, which files
 * it under a default name; the type's Describe then fills it and may rename it. Reading and
 * writing walk the chain of bases, shifting the object pointer at each step so that a field's
 * accessors get a pointer to the type that declared them.
 */
#include "Engine/Core/TypeInfo.h"

#include <map>
#include <memory>
#include <unordered_map>

#include "Engine/Core/Error.h"

namespace Engine {

namespace {
// byType owns the entries; the other two tables hold plain pointers into it. Each entry sits on
// the heap, so its address survives a rehash when describing one type registers another, such as
// its base.
struct Registry {
    // Lookup tables only; listing goes by registration order.
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::vector<TypeInfo*> ordered;
};
Registry& TheRegistry()
{
    // Never destroyed: reflection may be asked while statics are torn down.
    static auto* registry = new Registry();
    return *registry;
}

// Strips the hidden qualifiers wherever they occur, template arguments included, then turns each
// "::" into a dot: "Engine::Detail::WaitAwaiter" becomes "Detail::WaitAwaiter", then
// "Detail.WaitAwaiter".
std::string DefaultName(const std::type_info& type)
{
    std::string name = DemangledName(type.name());
    for (const std::string_view hidden : {"(anonymous namespace)::", "Engine::"})
        for (std::size_t at = name.find(hidden); at != std::string::npos; at = name.find(hidden))
            name.erase(at, hidden.size());
    std::string dotted;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}
} // namespace

// Comparing addresses is enough, because the registry keeps one entry for a C++ type. A type
// counts as its own kind.
bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other)
            return true;
    return false;
}

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const
{
    if (base)
        base->ForEachField(toBase ? toBase(self) : self, visit);
    for (const FieldInfo& field : fields)
        visit(field, self);
}

// Searches from the most derived type towards the root, so a derived field hides a base field of
// the same name. self may be null when only the description is wanted; declaringSelf is written
// only on a match.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName, void* self, void** declaringSelf) const
{
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const FieldInfo& field : type->fields)
            if (field.name == fieldName) {
                if (declaringSelf)
                    *declaringSelf = self;
                return &field;
            }
        // Moves the pointer in step with the type, since a base subobject may lie at another
        // address than the whole object.
        if (type->toBase && self)
            self = type->toBase(self);
    }
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, void* self, void** declaringSelf) const
{
    for (const TypeInfo* type = this; type; type = type->base) {
        for (const OperationInfo& operation : type->operations)
            if (operation.name == operationName) {
                if (declaringSelf)
                    *declaringSelf = self;
                return &operation;
            }
        if (type->toBase && self)
            self = type->toBase(self);
    }
    return nullptr;
}

Value TypeInfo::Read(const void* self) const
{
    Value result = Value::MakeObject();
    // The cast only satisfies the shared walk; get takes the object as const.
    ForEachField(const_cast<void*>(self), [&result](const FieldInfo& field, void* declaring) {
        result.AsMembers().emplace_back(field.name, field.get(declaring));
    });
    return result;
}

void TypeInfo::Write(void* self, const Value& value) const
{
    if (!value.IsObject())
        throw ValueError(std::string("expected an object, found ") + (value.IsNull() ? "null" : "another value"));
    // Members are applied in order, so an error leaves the earlier ones written. Fields the value
    // doesn't mention keep their contents.
    for (const auto& [key, member] : value.AsMembers()) {
        if (key == "$type")
            continue;
        void* declaring = nullptr;
        const FieldInfo* field = FindField(key, self, &declaring);
        if (!field)
            throw ValueError("unknown field \"" + key + "\" of " + name).Within(key);
        // Must come before set, which throws for read-only fields.
        if (field->readOnly)
            continue;
        try {
            field->set(declaring, member);
        } catch (const ValueError& error) {
            throw error.Within(key);
        }
    }
}

std::string TypeInfo::ToJson(const void* self) const { return Read(self).ToJson(2); }

const std::string* TypeInfo::EnumName(std::int64_t value) const
{
    // When two names share a number, the one declared first wins.
    for (const auto& [number, valueName] : enumValues)
        if (number == value)
            return &valueName;
    return nullptr;
}

bool TypeInfo::EnumValue(std::string_view valueName, std::int64_t& value) const
{
    // value is left untouched when no name matches.
    for (const auto& [number, candidate] : enumValues)
        if (candidate == valueName) {
            value = number;
            return true;
        }
    return false;
}

// Finds only types already registered; a lookup never creates an entry.
const TypeInfo* TypeRegistry::Find(std::string_view name)
{
    auto& registry = TheRegistry();
    const auto found = registry.byName.find(std::string(name));
    return found == registry.byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type)
{
    auto& registry = TheRegistry();
    const auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : found->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All()
{
    const auto& ordered = TheRegistry().ordered;
    return {ordered.begin(), ordered.end()};
}

TypeInfo& TypeRegistry::Entry(const std::type_info& type, bool& isNew)
{
    auto& registry = TheRegistry();
    // Indexing inserts an empty pointer for an unseen type, which is how a new entry is
    // recognised.
    auto& slot = registry.byType[std::type_index(type)];
    isNew = !slot;
    if (isNew) {
        slot.reset(new TypeInfo(std::type_index(type)));
        slot->name = DefaultName(type);
        registry.byName[slot->name] = slot.get();
        registry.ordered.push_back(slot.get());
    }
    return *slot;
}

void TypeRegistry::Rename(TypeInfo& info, std::string name)
{
    auto& registry = TheRegistry();
    const auto found = registry.byName.find(info.name);
    // Another type may have taken this name since, so the key is removed only if it still leads to
    // info. This has to happen before info.name changes, as the old name is the key.
    if (found != registry.byName.end() && found->second == &info)
        registry.byName.erase(found);
    info.name = std::move(name);
    registry.byName[info.name] = &info;
}

} // namespace Engine

/*
 * Converts between the engine's described values and NRBF graphs, driven by type descriptions in
 * both directions. Writing goes from ToNrbf through RecordToNrbf, reading from FromNrbf through
 * Convert and RecordFromNrbf; each side recurses for nested records, lists and pairs. DeclaredType
 * supplies the type written beside each member and collection element. Stored decides which fields
 * take part, so data should be read with the same field filter it was written with. Filter gives
 * the reader its test for acceptable classes, based on the types known by name.
 */
#include "Engine/Serialization/NrbfReflection.h"

#include "Engine/Core/ValueCodec.h"
#include "Engine/Serialization/NrbfArray.h"
#include "Engine/Serialization/NrbfCollections.h"
#include "Engine/Serialization/NrbfError.h"
#include "Engine/Serialization/NrbfObject.h"

#include <algorithm>
#include <limits>

namespace Engine {

namespace {

using Kind = ValueType::Kind;

// Gives a reference that callers can use without a check, since a missing accessor and an accessor
// that returns null both throw.
const TypeInfo& Described(const ValueType& type)
{
    const TypeInfo* info = type.type ? type.type() : nullptr;
    if (!info)
        throw NrbfError("a field type without a described type");
    return *info;
}

/// Fields of a record and its bases, base first, as the record's instance lists them.
std::vector<const FieldInfo*> AllFields(const TypeInfo& type)
{
    // Links are gathered from the type up to its root base and then walked backwards: for a Circle
    // derived from Shape, Shape's fields come before Circle's.
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* link = &type; link; link = link->Base())
        chain.push_back(link);
    std::vector<const FieldInfo*> fields;
    for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
        for (const FieldInfo& field : (*link)->OwnFields())
            fields.push_back(&field);
    }
    return fields;
}

// None doubles as the answer for kinds that are not primitive; DeclaredType, ToNrbf and Convert
// test for it before their own switch.
NrbfPrimitive PrimitiveOf(Kind kind)
{
    switch (kind) {
    case Kind::Bool:
        return NrbfPrimitive::Boolean;
    case Kind::Int8:
        return NrbfPrimitive::SByte;
    case Kind::Int16:
        return NrbfPrimitive::Int16;
    case Kind::Int32:
        return NrbfPrimitive::Int32;
    case Kind::Int64:
        return NrbfPrimitive::Int64;
    case Kind::UInt8:
        return NrbfPrimitive::Byte;
    case Kind::UInt16:
        return NrbfPrimitive::UInt16;
    case Kind::UInt32:
        return NrbfPrimitive::UInt32;
    case Kind::UInt64:
        return NrbfPrimitive::UInt64;
    case Kind::Float:
        return NrbfPrimitive::Single;
    case Kind::Double:
        return NrbfPrimitive::Double;
    default:
        return NrbfPrimitive::None;
    }
}

NrbfValue PrimitiveToNrbf(NrbfPrimitive primitive, const Value& value)
{
    // The casts choose which primitive the result holds and must match the primitive asked for.
    // The default branch serves Double, the one remaining value that ToNrbf passes.
    switch (primitive) {
    case NrbfPrimitive::Boolean:
        return value.AsBool();
    case NrbfPrimitive::SByte:
        return static_cast<std::int8_t>(value.AsInteger());
    case NrbfPrimitive::Int16:
        return static_cast<std::int16_t>(value.AsInteger());
    case NrbfPrimitive::Int32:
        return static_cast<std::int32_t>(value.AsInteger());
    case NrbfPrimitive::Int64:
        return static_cast<std::int64_t>(value.AsInteger());
    case NrbfPrimitive::Byte:
        return static_cast<std::uint8_t>(value.AsUnsigned());
    case NrbfPrimitive::UInt16:
        return static_cast<std::uint16_t>(value.AsUnsigned());
    case NrbfPrimitive::UInt32:
        return static_cast<std::uint32_t>(value.AsUnsigned());
    case NrbfPrimitive::UInt64:
        return static_cast<std::uint64_t>(value.AsUnsigned());
    case NrbfPrimitive::Single:
        return static_cast<float>(value.AsDouble());
    default:
        return value.AsDouble();
    }
}

Value PrimitiveFromNrbf(NrbfPrimitive primitive, const NrbfValue& value)
{
    // The match is exact, with no widening: an Int32 where the field needs an Int64 is refused.
    if (value.Primitive() != primitive)
        throw NrbfError("expected " + std::string(NrbfPrimitiveName(primitive)) + ", found " + value.Describe());
    return std::visit(
        [](const auto& held) -> Value {
            using T = std::decay_t<decltype(held)>;
            // bool has to be tested first, as it also counts as an integral type and would
            // otherwise turn into a number. Integers of every width become 64-bit, keeping their
            // signedness. The last branch lets the visitor compile for the held types that are not
            // numbers.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, double>)
                return Value(held);
            else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>)
                return Value(static_cast<std::int64_t>(held));
            else if constexpr (std::is_integral_v<T>)
                return Value(static_cast<std::uint64_t>(held));
            else
                return Value();
        },
        value.Data());
}

/// The standard collection types the bridge writes, by the start of their full names.
bool IsCollection(std::string_view typeName, std::string_view library)
{
    if (library == NrbfSystemLibrary)
        return typeName.starts_with("System.Collections.Generic.Queue`1[");
    if (!library.empty())
        return false;
    // The opening bracket is part of each prefix, so a longer name such as List`1+Enumerator[ does
    // not match. Only the outer name is compared; a class used as an element is put to the filter
    // by its own record.
    for (std::string_view prefix : {"System.Collections.Generic.Dictionary`2[", "System.Collections.Generic.List`1[",
             "System.Collections.Generic.KeyValuePair`2[", "System.Collections.Generic.GenericEqualityComparer`1[",
             "System.ValueTuple`2["})
        if (typeName.starts_with(prefix))
            return true;
    return false;
}

} // namespace

NrbfReflection::NrbfReflection(std::string library_, FieldFilter stored_)
    : library(std::move(library_))
    , stored(std::move(stored_))
{
}

// A filter given to the constructor replaces the default rule altogether; without one, every field
// but a property is stored.
bool NrbfReflection::Stored(const FieldInfo& field) const { return stored ? stored(field) : !field.isProperty; }

std::string NrbfReflection::TypeName(const TypeInfo& type)
{
    // Nested types are separated by '+' in the format and by '.' in the registry: Outer.Inner is
    // written as Outer+Inner, and FindType turns it back.
    std::string name = type.Name();
    std::replace(name.begin(), name.end(), '.', '+');
    return name;
}

const TypeInfo* NrbfReflection::FindType(std::string_view typeName)
{
    std::string name(typeName);
    std::replace(name.begin(), name.end(), '+', '.');
    return TypeRegistry::Find(name);
}

// Follows elements, pair halves and fields, those of bases included, and calls type() on each
// described type it meets. An explicit stack takes the place of recursion, and seen ends the walk
// on types that contain themselves, such as a node with a list of nodes. Types derived from a
// shared record's declared type are not found this way.
void NrbfReflection::Register(const ValueType& type)
{
    std::vector<const ValueType*> pending = {&type};
    std::vector<const TypeInfo*> seen;
    while (!pending.empty()) {
        const ValueType* next = pending.back();
        pending.pop_back();
        if (next->element)
            pending.push_back(next->element);
        if (next->second)
            pending.push_back(next->second);
        const bool described
            = next->kind == Kind::Enum || next->kind == Kind::Record || next->kind == Kind::SharedRecord;
        const TypeInfo* info = described && next->type ? next->type() : nullptr;
        if (!info || std::find(seen.begin(), seen.end(), info) != seen.end())
            continue;
        seen.push_back(info);
        for (const FieldInfo* field : AllFields(*info))
            pending.push_back(field->type);
    }
}

NrbfReader::TypeFilter NrbfReflection::Filter() const
{
    // The library name is captured by copy, so the filter can outlive this object. A type of that
    // library passes if FindType knows it, so it must be in the registry by the time its
    // definition is read.
    return [own = library](std::string_view typeName, std::string_view typeLibrary) {
        if (typeLibrary == own)
            return FindType(typeName) != nullptr;
        return IsCollection(typeName, typeLibrary);
    };
}

// Has to agree with what ToNrbf makes for the same type, because both go side by side into each
// member. For a shared record it names the declared type, even when the instance is of a derived
// one.
NrbfType NrbfReflection::DeclaredType(const ValueType& type) const
{
    if (NrbfPrimitive primitive = PrimitiveOf(type.kind); primitive != NrbfPrimitive::None)
        return NrbfType::Of(primitive);
    switch (type.kind) {
    case Kind::String:
        return NrbfType::String();
    case Kind::Enum:
    case Kind::Record:
    case Kind::SharedRecord:
        return NrbfType::Class(TypeName(Described(type)), library);
    case Kind::List:
        return type.isDeque ? NrbfCollections::QueueType(DeclaredType(*type.element))
                            : NrbfCollections::ListType(DeclaredType(*type.element));
    case Kind::Pair:
        return NrbfCollections::TupleType({DeclaredType(*type.element), DeclaredType(*type.second)});
    default:
        throw NrbfError("fields of this kind cannot be saved");
    }
}

NrbfValue NrbfReflection::ToNrbf(const ValueType& type, const Value& value) const
{
    if (NrbfPrimitive primitive = PrimitiveOf(type.kind); primitive != NrbfPrimitive::None)
        return PrimitiveToNrbf(primitive, value);
    switch (type.kind) {
    case Kind::String:
        return value.AsString();
    case Kind::Enum: {
        const TypeInfo& info = Described(type);
        std::int64_t number = Detail::EnumFromValue(info, value);
        // Enumerations are written with a 32-bit number, so a wider value must fail here; the cast
        // below would silently change it.
        if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
            throw NrbfError(info.Name() + " value " + std::to_string(number) + " does not fit 32 bits");
        return NrbfCollections::Enum(TypeName(info), library, static_cast<std::int32_t>(number));
    }
    case Kind::List: {
        std::vector<NrbfValue> items;
        items.reserve(value.AsArray().size());
        for (const Value& item : value.AsArray())
            items.push_back(ToNrbf(*type.element, item));
        NrbfType element = DeclaredType(*type.element);
        return type.isDeque ? NrbfCollections::Queue(element, std::move(items))
                            : NrbfCollections::List(element, std::move(items));
    }
    case Kind::Pair:
        if (!value.IsArray() || value.Size() != 2)
            throw NrbfError("a pair needs two items");
        return NrbfCollections::Tuple({{DeclaredType(*type.element), ToNrbf(*type.element, value[0])},
            {DeclaredType(*type.second), ToNrbf(*type.second, value[1])}});
    case Kind::Record:
        return RecordToNrbf(Described(type), value);
    case Kind::SharedRecord: {
        if (value.IsNull())
            return nullptr;
        const TypeInfo* actual = &Described(type);
        // Convert adds "$type" when the instance is of a derived type; without it, the declared
        // type is the actual one. The name is in registry form, with dots, so it goes to Find
        // directly.
        if (const Value* named = value.Find("$type"))
            actual = TypeRegistry::Find(named->AsString());
        if (!actual)
            throw NrbfError("a shared record of an unknown type");
        return RecordToNrbf(*actual, value);
    }
    default:
        throw NrbfError("fields of this kind cannot be saved");
    }
}

NrbfValue NrbfReflection::RecordToNrbf(const TypeInfo& type, const Value& value) const
{
    auto object = NrbfObject::Make(TypeName(type), library);
    for (const FieldInfo* field : AllFields(type)) {
        if (!Stored(*field))
            continue;
        const Value* member = value.Find(field->name);
        // Writing insists on each stored field, while RecordFromNrbf tolerates a missing one.
        if (!member)
            throw NrbfError(type.Name() + " has no value for " + field->name);
        object->Add(field->name, DeclaredType(*field->type), ToNrbf(*field->type, *member));
    }
    return object;
}

Value NrbfReflection::FromNrbf(const ValueType& type, const NrbfValue& value) const
{
    // Callers see one kind of failure: a ValueError raised during conversion is turned into an
    // NrbfError with the same text.
    try {
        return Convert(type, value);
    } catch (const ValueError& error) {
        throw NrbfError(error.what());
    }
}

Value NrbfReflection::Convert(const ValueType& type, const NrbfValue& value) const
{
    if (NrbfPrimitive primitive = PrimitiveOf(type.kind); primitive != NrbfPrimitive::None)
        return PrimitiveFromNrbf(primitive, value);
    switch (type.kind) {
    case Kind::String:
        // A string slot can hold a null in the data; it reads as an empty string.
        return value.IsNull() ? Value("") : Value(value.As<std::string>());
    case Kind::Enum: {
        const TypeInfo& info = Described(type);
        if (!value.Is<NrbfObjectPtr>() || value.As<NrbfObjectPtr>()->TypeName() != TypeName(info))
            throw NrbfError("expected " + TypeName(info) + ", found " + value.Describe());
        NrbfValue number = NrbfCollections::ReadEnum(value);
        return Detail::EnumToValue(info, PrimitiveFromNrbf(NrbfPrimitive::Int32, number).AsInteger());
    }
    case Kind::List: {
        std::vector<NrbfValue> items
            = type.isDeque ? NrbfCollections::ReadQueue(value) : NrbfCollections::ReadList(value);
        Value list = Value::MakeArray();
        list.AsArray().reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            try {
                list.Push(Convert(*type.element, items[i]));
            } catch (const NrbfError& error) {
                // Each level puts its own place in front while the error passes outward, which
                // yields a path such as "Save.items: [2] Item.count: " ahead of the original
                // message.
                throw NrbfError("[" + std::to_string(i) + "] " + error.what());
            }
        }
        return list;
    }
    case Kind::Pair: {
        std::vector<NrbfValue> items = NrbfCollections::ReadTuple(value);
        if (items.size() != 2)
            throw NrbfError("expected a pair, found " + value.Describe());
        return Value::MakeArray({Convert(*type.element, items[0]), Convert(*type.second, items[1])});
    }
    case Kind::Record: {
        const TypeInfo& info = Described(type);
        if (!value.Is<NrbfObjectPtr>() || value.As<NrbfObjectPtr>()->TypeName() != TypeName(info))
            throw NrbfError("expected " + TypeName(info) + ", found " + value.Describe());
        return RecordFromNrbf(info, *value.As<NrbfObjectPtr>());
    }
    case Kind::SharedRecord: {
        if (value.IsNull())
            return Value();
        const TypeInfo& declared = Described(type);
        const TypeInfo* actual = value.Is<NrbfObjectPtr>() ? FindType(value.As<NrbfObjectPtr>()->TypeName()) : nullptr;
        // The type name comes from the data, so it must be known, be the declared type or derive
        // from it, and have a createShared function.
        if (!actual || !actual->IsA(declared) || !actual->createShared)
            throw NrbfError("expected " + TypeName(declared) + " or a kind of it, found " + value.Describe());
        Value record = RecordFromNrbf(*actual, *value.As<NrbfObjectPtr>());
        // Marks a derived instance so that ToNrbf can pick the same type again; an instance of the
        // declared type itself needs no mark.
        if (actual != &declared)
            record.AsMembers().insert(record.AsMembers().begin(), {"$type", Value(actual->Name())});
        return record;
    }
    default:
        throw NrbfError("fields of this kind cannot be saved");
    }
}

Value NrbfReflection::RecordFromNrbf(const TypeInfo& type, const NrbfObject& object) const
{
    // Stored fields the instance lacks keep their defaults; members no field names are ignored.
    Value record = Value::MakeObject();
    for (const FieldInfo* field : AllFields(type)) {
        if (!Stored(*field))
            continue;
        // Fields are matched by name, so the order of the members in the data does not matter.
        const NrbfMember* member = object.Find(field->name);
        if (!member)
            continue;
        try {
            record.AsMembers().emplace_back(field->name, Convert(*field->type, member->value));
        } catch (const NrbfError& error) {
            throw NrbfError(TypeName(type) + "." + field->name + ": " + error.what());
        }
    }
    return record;
}

} // namespace Engine

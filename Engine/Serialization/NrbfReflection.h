#pragma once

#include "Engine/Core/TypeInfo.h"
#include "Engine/Core/Value.h"
#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfValue.h"

#include <functional>
#include <string>

namespace Engine {

/// Converts reflected values (what a field's get gives and its set takes) to the binary format's
/// graph and back, by the field's static type:
///
/// - numbers and flags keep their width; strings are strings (a null string reads as empty);
/// - an enumeration is an instance of its type holding a 32-bit "value__";
/// - std::vector is a generic list, std::deque a generic queue, std::pair a two-item value tuple;
/// - a described record is an instance of its type with its stored fields, base fields first; a shared
///   record may be an instance of a described subclass.
///
/// Described types are recorded under one library name, with nested names joined by "+" as the
/// format's readers expect ("FamilyManager+FamilyMemberData" for FamilyManager::FamilyMemberData).
/// Reading is strict: a value of another type than the field's throws NrbfError naming the path.
class NrbfReflection {
public:
    /// Which fields of a record are written and read back.
    using FieldFilter = std::function<bool(const FieldInfo&)>;

    /// stored defaults to every field that is not a property.
    explicit NrbfReflection(std::string library, FieldFilter stored = {});

    const std::string& Library() const { return library; }

    /// The type a member of this static type is declared with.
    NrbfType DeclaredType(const ValueType& type) const;
    NrbfValue ToNrbf(const ValueType& type, const Value& value) const;
    /// The value for a field of this type; throws NrbfError when the stored value does not fit.
    Value FromNrbf(const ValueType& type, const NrbfValue& value) const;

    /// Makes the reflection entry of every enumeration and record that a field of this type can hold,
    /// so that reading finds them by name. A subclass of a shared record cannot be found from its base:
    /// its entry must exist (TypeOf) before it is written or read.
    static void Register(const ValueType& type);

    /// The format's name of a described type.
    static std::string TypeName(const TypeInfo& type);
    /// The described type of that name, or none.
    static const TypeInfo* FindType(std::string_view typeName);
    /// Admits the standard collections and the registered described types under this library, and
    /// nothing else.
    NrbfReader::TypeFilter Filter() const;

private:
    NrbfValue RecordToNrbf(const TypeInfo& type, const Value& value) const;
    Value RecordFromNrbf(const TypeInfo& type, const NrbfObject& object) const;
    Value Convert(const ValueType& type, const NrbfValue& value) const;
    bool Stored(const FieldInfo& field) const;

    std::string library;
    FieldFilter stored;
};

} // namespace Engine

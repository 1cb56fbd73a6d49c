#pragma once

#include "Engine/Serialization/NrbfValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One named member of an instance, with the type its class declares for it.
struct NrbfMember {
    std::string name;
    NrbfType type;
    NrbfValue value;
};

/// An instance of a class or structure: a type name, the library it lives in (empty for the core
/// library) and its members in the order they are written.
class NrbfObject {
public:
    /// A value type (a structure or an enumeration) is written inline wherever its exact type is declared.
    NrbfObject(std::string typeName, std::string library = {}, bool valueType = false);

    static NrbfObjectPtr Make(std::string typeName, std::string library = {}, bool valueType = false)
    {
        return std::make_shared<NrbfObject>(std::move(typeName), std::move(library), valueType);
    }

    const std::string& TypeName() const { return typeName; }
    const std::string& Library() const { return library; }
    bool IsValueType() const { return valueType; }
    /// The class type that refers to this instance's type.
    NrbfType Type() const { return NrbfType::Class(typeName, library); }

    /// Appends a member whose declared type follows from its value.
    NrbfObject& Add(std::string name, NrbfValue value);
    /// Appends a member with a declared type, as needed for a null or a value held as an object.
    NrbfObject& Add(std::string name, NrbfType type, NrbfValue value);

    const std::vector<NrbfMember>& Members() const { return members; }
    std::vector<NrbfMember>& Members() { return members; }
    /// The first member of that name, or none.
    const NrbfMember* Find(std::string_view name) const;
    /// The value of the first member of that name; throws NrbfError when there is none.
    const NrbfValue& Get(std::string_view name) const;

private:
    std::string typeName;
    std::string library;
    bool valueType;
    std::vector<NrbfMember> members;
};

} // namespace Engine

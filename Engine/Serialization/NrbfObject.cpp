/*
 * Builds an instance by appending members in call order and looks them up with a linear scan, so a
 * repeated name is kept and the first one added is the one found.
 */
#include "Engine/Serialization/NrbfObject.h"

#include "Engine/Serialization/NrbfError.h"

namespace Engine {

NrbfObject::NrbfObject(std::string typeName_, std::string library_, bool valueType_)
    : typeName(std::move(typeName_))
    , library(std::move(library_))
    , valueType(valueType_)
{
}

NrbfObject& NrbfObject::Add(std::string name, NrbfValue value)
{
    // Taken before the move: as arguments of one call, the type and the moved value would be
    // evaluated in unspecified order.
    NrbfType type = value.InferredType();
    return Add(std::move(name), std::move(type), std::move(value));
}

NrbfObject& NrbfObject::Add(std::string name, NrbfType type, NrbfValue value)
{
    members.push_back({std::move(name), std::move(type), std::move(value)});
    return *this;
}

const NrbfMember* NrbfObject::Find(std::string_view name) const
{
    for (const NrbfMember& member : members) {
        if (member.name == name)
            return &member;
    }
    return nullptr;
}

const NrbfValue& NrbfObject::Get(std::string_view name) const
{
    if (const NrbfMember* member = Find(name))
        return member->value;
    throw NrbfError(typeName + " has no member " + std::string(name));
}

} // namespace Engine

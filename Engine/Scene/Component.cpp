/*
 * Numbers component classes for the cast table used by As, and moves fields to and from value
 * trees through the description of the run-time type.
 */
#include "Engine/Scene/Component.h"

#include <typeindex>
#include <unordered_map>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

std::uint32_t Detail::ComponentClassNumber(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    // The size is read before the insertion, so the first class gets 1 and 0 stays free for a
    // component not yet attached.
    const auto [at, added] = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1));
    return at->second;
}

Component::~Component() = default;

Engine::Transform& Component::Transform() const { return owner->Transform(); }

const std::string& Component::Name() const { return owner->Name(); }

Value Component::ReadFields() const
{
    const TypeInfo* type = Type();
    if (!type)
        return Value::MakeObject();
    return type->Read(type->fromHandled(const_cast<Component*>(this)));
}

void Component::WriteFields(const Value& value)
{
    const TypeInfo* type = Type();
    // Unlike ReadFields, which gives an empty object here, writing throws.
    if (!type)
        throw ValueError("the component " + DemangledName(typeid(*this).name()) + " is not described");
    type->Write(type->fromHandled(this), value);
}

} // namespace Engine

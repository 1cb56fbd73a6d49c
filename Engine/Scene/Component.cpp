#include "Engine/Scene/Component.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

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
    if (!type)
        throw ValueError("the component " + DemangledName(typeid(*this).name()) + " is not described");
    type->Write(type->fromHandled(this), value);
}

} // namespace Engine

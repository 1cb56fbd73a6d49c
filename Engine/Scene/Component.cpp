#include "Engine/Scene/Component.h"

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

Component::~Component() = default;

Engine::Transform& Component::Transform() const { return owner->Transform(); }

const std::string& Component::Name() const { return owner->Name(); }

} // namespace Engine

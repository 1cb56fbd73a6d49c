#include "Engine/Scene/ParentConstraint.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"

namespace Engine {

void ParentConstraint::Describe(TypeBuilder<ParentConstraint>& type)
{
    type.Field("source", &ParentConstraint::source);
}

void ParentConstraint::OnEnable() { live.push_back(this); }

void ParentConstraint::OnDisable() { std::erase(live, this); }

void ParentConstraint::ApplyAll()
{
    // By index: a constraint does not add or remove others, but a bad source must not stop the rest.
    for (std::size_t i = 0; i < live.size(); ++i)
        live[i]->Apply();
}

void ParentConstraint::Apply()
{
    if (Engine::Transform* target = source.Get())
        Transform().SetPositionAndRotation(target->Position(), target->Rotation());
}

} // namespace Engine

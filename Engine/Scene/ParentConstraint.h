#pragma once

#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// Holds its object at one source's world position and rotation. Applied every frame after
/// navigation agents and animators, so it follows the animated pose of a bone.
class ParentConstraint final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParentConstraint>& type);

    Ref<Engine::Transform> Source() const { return source; }
    void SetSource(Ref<Engine::Transform> value) { source = value; }

    /// Moves every enabled constraint onto its source, in enable order; the world calls it.
    static void ApplyAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    Ref<Engine::Transform> source;
    static inline std::vector<ParentConstraint*> live;
};

} // namespace Engine

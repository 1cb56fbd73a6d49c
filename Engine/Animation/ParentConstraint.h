#pragma once

#include <vector>

#include "Engine/Scene/Behaviour.h"

namespace Engine {

/// One source of a constraint and how much it counts.
struct ConstraintSource {
    static void Describe(TypeBuilder<ConstraintSource>& type);

    Ref<Engine::Transform> sourceTransform;
    float weight = 1;
};

/// Makes its object follow the world position and rotation of its sources, after the animators
/// have posed the bones (a carried item follows the slot it hangs from). Several sources blend by
/// their weights; sources that are gone or weigh nothing are skipped. Nothing happens while the
/// constraint is not active or the component not enabled.
class ParentConstraint final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParentConstraint>& type);

    bool ConstraintActive() const { return constraintActive; }
    void SetConstraintActive(bool value) { constraintActive = value; }
    int SourceCount() const { return static_cast<int>(sources.size()); }
    ConstraintSource GetSource(int index) const { return sources.at(static_cast<std::size_t>(index)); }
    void SetSource(int index, ConstraintSource source) { sources.at(static_cast<std::size_t>(index)) = source; }
    /// Adds a source and returns its index.
    int AddSource(ConstraintSource source);
    void RemoveSource(int index);
    void ClearSources() { sources.clear(); }

    /// Moves the object onto its sources now.
    void Apply();
    /// The constraints active and enabled, in the order they became so, in place of into's contents.
    static void ListActiveConstraints(std::vector<Ref<ParentConstraint>>& into);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static inline std::vector<ParentConstraint*> active;

    bool constraintActive = false;
    std::vector<ConstraintSource> sources;
};

} // namespace Engine

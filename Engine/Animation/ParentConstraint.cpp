/*
 * Places an object at the weighted average pose of its source Transforms. Enabling a constraint
 * appends it to the active list and disabling or destroying takes it out; ListActiveConstraints
 * copies that list, and Apply computes and writes the pose.
 */
#include "Engine/Animation/ParentConstraint.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type)
{
    type.Field("sourceTransform", &ConstraintSource::sourceTransform);
    type.Field("weight", &ConstraintSource::weight);
}

void ParentConstraint::Describe(TypeBuilder<ParentConstraint>& type)
{
    type.Field("constraintActive", &ParentConstraint::constraintActive);
    type.Field("sources", &ParentConstraint::sources);
}

int ParentConstraint::AddSource(ConstraintSource source)
{
    sources.push_back(source);
    return static_cast<int>(sources.size()) - 1;
}

void ParentConstraint::RemoveSource(int index)
{
    if (index >= 0 && index < SourceCount())
        sources.erase(sources.begin() + index);
}

void ParentConstraint::Apply()
{
    if (!constraintActive)
        return;
    Vector3 position;
    Quaternion rotation;
    float total = 0;
    for (const ConstraintSource& source : sources) {
        const Engine::Transform* target = source.sourceTransform.Get();
        // Written as a negated comparison so that a NaN weight is skipped along with zero and
        // negative ones.
        if (!target || !(source.weight > 0))
            continue;
        total += source.weight;
        // Weights 1, 1 and 2 give shares 1, 1/2 and 1/2, so the positions count 1/4, 1/4 and 1/2
        // in the end.
        const float share = source.weight / total;
        // Running averages: the first source is taken whole, each later one by its share.
        position = Vector3::LerpUnclamped(position, target->Position(), share);
        rotation = share >= 1 ? target->Rotation() : Quaternion::Slerp(rotation, target->Rotation(), share);
    }
    // Without a usable source the object keeps its pose instead of jumping to the initial values
    // above.
    if (total > 0)
        Transform().SetPositionAndRotation(position, rotation);
}

void ParentConstraint::OnEnable() { active.push_back(this); }
void ParentConstraint::OnDisable() { std::erase(active, this); }
void ParentConstraint::OnDestroy() { std::erase(active, this); }

void ParentConstraint::ListActiveConstraints(std::vector<Ref<ParentConstraint>>& into)
{
    into.clear();
    for (ParentConstraint* constraint : active)
        into.emplace_back(constraint);
}

} // namespace Engine

#pragma once

#include <type_traits>

#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Core/TypeBuilder.h"

namespace Engine {

class Animator;

/// Game code attached to a state of an animator graph. The graph names the described type and
/// its field values; each animator makes one instance per state that lists it (register the
/// type with TypeOf<T>() before the animator loads its graph).
///
/// Enter runs as the fade into the state starts (or as it becomes current without a fade),
/// Update in each later update while the state plays, Exit as the fade out of it ends, when Play
/// cuts it short and when the animator is deactivated. The calls may set parameters, call Play or
/// deactivate the animator's own object; an exception leaving one is logged and ends only that call.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    static void Describe(TypeBuilder<StateBehaviour>&) { }

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
};

template<class T>
requires(std::is_base_of_v<StateBehaviour, T> && !std::is_same_v<T, StateBehaviour>) struct AutoBase<T> {
    using type = StateBehaviour;
};

} // namespace Engine

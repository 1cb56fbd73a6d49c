#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimatedModel.h"
#include "Engine/Animation/AnimatorGraph.h"
#include "Engine/Animation/AnimatorStateInfo.h"
#include "Engine/Animation/Pose.h"

namespace Engine {

/// Hears the states of a running state machine begin and end.
class StateMachineListener {
public:
    virtual ~StateMachineListener() = default;
    /// A state starts: as it becomes current, or as a cross-fade into it begins.
    virtual void StateEntered(int layer, int state) = 0;
    /// Once per update while the state plays (current or fading in), not in its first update.
    virtual void StateUpdated(int layer, int state) = 0;
    /// A state ends: as the cross-fade out of it ends, or when it is cut short.
    virtual void StateExited(int layer, int state) = 0;
};

/// The running side of an AnimatorGraph: parameter values and, per layer, the current state, the
/// cross-fade in progress and their times.
///
/// An update first starts a layer that has not started (in the state given to Play, else its
/// default), then applies a pending Play, then advances the times, then ends a finished cross-fade,
/// and then looks for a transition. A state that became current in an update neither updates nor
/// leaves in that update, so every state is current for at least one frame. Transitions are not
/// interrupted. Listeners may change parameters, call Play or Stop from inside their calls.
class StateMachine {
public:
    /// Starts over with graph and the clips of model (either may be null).
    void Assign(std::shared_ptr<const AnimatorGraph> graph, std::shared_ptr<const AnimatedModel> model);
    const AnimatorGraph* Graph() const { return graph.get(); }
    const AnimatedModel* Model() const { return model.get(); }

    /// Unknown names and parameters of another type are ignored; reads of them give 0 or false.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    /// A trigger that is set and has not yet been used by a transition.
    bool GetTrigger(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    /// -1 for an unknown name.
    int GetLayerIndex(std::string_view name) const;
    std::string_view GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// The state the layer is in; during a cross-fade, its source. A layer that has not started
    /// reports its default state at time 0.
    AnimatorStateInfo CurrentStateInfo(int layer) const;
    /// The target of the cross-fade in progress, else "no state".
    AnimatorStateInfo NextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    /// What the layer's state reports, with its time when it is current or next, else time 0.
    AnimatorStateInfo StateInfo(int layer, int state) const;
    /// Progress of the cross-fade in progress, 0 to 1.
    float TransitionProgress(int layer) const;

    /// Jumps to the named state (short name or full path) at normalisedTime on the next update,
    /// cutting short what plays. layer -1 takes the first layer that has the state. Returns false
    /// for an unknown state.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    bool Play(int stateHash, int layer = -1, float normalizedTime = 0);

    /// Advances by seconds (already scaled by the animator's speed) and reports to listener.
    void Update(float seconds, StateMachineListener* listener);
    /// Ends every state (reporting exits) and rewinds every layer to not started; pending plays are
    /// dropped. Parameters and layer weights keep their values.
    void Stop(StateMachineListener* listener);
    /// Bumped by Stop and Assign: an update that sees it change returns at once.
    std::uint64_t Generation() const { return generation; }

    /// The pose of all layers blended, on top of base (the skeleton's rest pose or the last one).
    void SamplePose(Pose& pose) const;

private:
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerRun {
        bool started = false;
        int current = -1;
        float currentTime = 0;
        int next = -1;
        float nextTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        int pending = -1; ///< State asked for by Play.
        float pendingTime = 0;
        float weight = 1;
    };
    /// The clips of a state's motion, resolved against the model.
    struct Motion {
        std::vector<const AnimationClip*> clips; ///< One per blend motion, or the one clip.
        bool loop = false;
    };

    const AnimatorGraph::State& StateData(int layer, int state) const;
    const ParameterValue* Find(std::string_view name, AnimatorParameterType type) const;
    ParameterValue* Find(std::string_view name, AnimatorParameterType type);
    AnimatorStateInfo Info(int layer, int state, float time) const;
    /// Blend weights of the state's clips (one per clip), written into weights.
    void Weights(int layer, int state, std::vector<float>& weights) const;
    float Length(int layer, int state) const;
    float Speed(int layer, int state) const;
    float Advance(int layer, int state, float time, float seconds) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    const AnimatorGraph::Transition* FindTransition(int layer) const;
    void Consume(const AnimatorGraph::Transition& transition);
    /// One layer's update; false when a listener stopped or reassigned the machine.
    bool UpdateLayer(int layer, float seconds, StateMachineListener* listener);
    bool Begin(int layer, int state, float time, StateMachineListener* listener);
    bool Notify(void (StateMachineListener::*call)(int, int), int layer, int state, StateMachineListener* listener);
    void SampleState(int layer, int state, float time, Pose& pose) const;

    std::shared_ptr<const AnimatorGraph> graph;
    std::shared_ptr<const AnimatedModel> model;
    std::vector<ParameterValue> parameters;
    std::vector<LayerRun> layers;
    std::vector<std::vector<Motion>> motions; ///< Per layer, per state.
    std::uint64_t generation = 0;
    // Working space of the sampling, kept so that a frame's sampling allocates nothing once the
    // sizes are reached. Only the sampling calls use them, and none of those nests in another.
    mutable std::vector<float> weightsScratch;
    mutable Pose baseScratch;
    mutable Pose clipScratch;
    mutable Pose layerScratch;
    mutable Pose targetScratch;
};

} // namespace Engine

/*
 * Runs an animator graph: Assign resolves its clips and default values into arrays, Update moves
 * the layers' times and changes their states, and SamplePose turns the result into joint poses
 * without altering that state. The arrays follow the graph's own order, so a layer, state or
 * parameter index means the same in both. Times are normalised, with 1 for a whole cycle, and are
 * wrapped or clamped just when clips are sampled. Listener calls can re-enter the machine, so Stop
 * and Assign bump generation, and a running update compares it after a report before it touches
 * its layers again.
 */
#include "Engine/Animation/StateMachine.h"

#include <cmath>

#include "Engine/Core/Log.h"

namespace Engine {

void StateMachine::Assign(std::shared_ptr<const AnimatorGraph> graph_, std::shared_ptr<const AnimatedModel> model_)
{
    graph = std::move(graph_);
    model = std::move(model_);
    // Tells an update still running further up the call stack that its layers, and any transition
    // it points to, may be gone.
    ++generation;
    parameters.clear();
    layers.clear();
    motions.clear();
    // Without a graph the arrays stay empty and LayerCount() is 0, so the layer range checks
    // elsewhere also keep a null graph from being read.
    if (!graph)
        return;
    for (const AnimatorGraph::Parameter& parameter : graph->parameters)
        parameters.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    for (const AnimatorGraph::Layer& layer : graph->layers) {
        layers.push_back(LayerRun {});
        layers.back().weight = layer.weight;
        std::vector<Motion>& layerMotions = motions.emplace_back();
        for (const AnimatorGraph::State& state : layer.states) {
            Motion& motion = layerMotions.emplace_back();
            std::vector<std::string> names;
            if (!state.clip.empty())
                names.push_back(state.clip);
            for (const AnimatorGraph::BlendMotion& blend : state.blendMotions)
                names.push_back(blend.clip);
            for (const std::string& name : names) {
                const AnimationClip* clip = model ? model->FindClip(name) : nullptr;
                if (model && !clip)
                    Log::Warning("{}: state {} plays clip \"{}\", which the model does not have", graph->file,
                        state.fullPath, name);
                // A clip that was not found still takes its slot as null, so that clips[i] keeps
                // matching weights[i]; Length and SampleState skip it. The pointers come from
                // model, of which this object keeps shared ownership.
                motion.clips.push_back(clip);
            }
            const AnimationClip* first = motion.clips.empty() ? nullptr : motion.clips.front();
            // A loop setting of 0 or more decides by itself, with 1 meaning loop. A negative one
            // takes the flag of the first clip, and without such a clip the state does not loop.
            motion.loop = state.loop >= 0 ? state.loop == 1 : first && first->loop;
        }
    }
}

const AnimatorGraph::State& StateMachine::StateData(int layer, int state) const
{
    return graph->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
}

const StateMachine::ParameterValue* StateMachine::Find(std::string_view name, AnimatorParameterType type) const
{
    if (!graph)
        return nullptr;
    const int index = graph->FindParameter(name);
    // The type must match exactly: SetBool on a trigger, or SetFloat on an Int parameter, finds
    // nothing and has no effect.
    if (index < 0 || graph->parameters[static_cast<std::size_t>(index)].type != type)
        return nullptr;
    return &parameters[static_cast<std::size_t>(index)];
}

StateMachine::ParameterValue* StateMachine::Find(std::string_view name, AnimatorParameterType type)
{
    // Reuses the const lookup; casting const away is valid because this overload is called on a
    // non-const machine.
    return const_cast<ParameterValue*>(std::as_const(*this).Find(name, type));
}

void StateMachine::SetFloat(std::string_view name, float value)
{
    if (ParameterValue* parameter = Find(name, AnimatorParameterType::Float))
        parameter->f = value;
}

void StateMachine::SetInteger(std::string_view name, int value)
{
    if (ParameterValue* parameter = Find(name, AnimatorParameterType::Int))
        parameter->i = value;
}

void StateMachine::SetBool(std::string_view name, bool value)
{
    if (ParameterValue* parameter = Find(name, AnimatorParameterType::Bool))
        parameter->b = value;
}

void StateMachine::SetTrigger(std::string_view name)
{
    // A trigger lives in the bool field and stays set across updates until a transition that names
    // it is taken, or until ResetTrigger or Assign clears it.
    if (ParameterValue* parameter = Find(name, AnimatorParameterType::Trigger))
        parameter->b = true;
}

void StateMachine::ResetTrigger(std::string_view name)
{
    if (ParameterValue* parameter = Find(name, AnimatorParameterType::Trigger))
        parameter->b = false;
}

float StateMachine::GetFloat(std::string_view name) const
{
    const ParameterValue* parameter = Find(name, AnimatorParameterType::Float);
    return parameter ? parameter->f : 0.0f;
}

int StateMachine::GetInteger(std::string_view name) const
{
    const ParameterValue* parameter = Find(name, AnimatorParameterType::Int);
    return parameter ? parameter->i : 0;
}

bool StateMachine::GetBool(std::string_view name) const
{
    const ParameterValue* parameter = Find(name, AnimatorParameterType::Bool);
    return parameter && parameter->b;
}

bool StateMachine::GetTrigger(std::string_view name) const
{
    const ParameterValue* parameter = Find(name, AnimatorParameterType::Trigger);
    return parameter && parameter->b;
}

// Unlike the getters, this accepts a parameter of whatever type.
bool StateMachine::HasParameter(std::string_view name) const { return graph && graph->FindParameter(name) >= 0; }

int StateMachine::GetLayerIndex(std::string_view name) const { return graph ? graph->FindLayer(name) : -1; }

std::string_view StateMachine::GetLayerName(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    // The view refers to the name held by the graph, so it must not outlive that graph.
    return graph->layers[static_cast<std::size_t>(layer)].name;
}

float StateMachine::GetLayerWeight(int layer) const
{
    return layer >= 0 && layer < LayerCount() ? layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void StateMachine::SetLayerWeight(int layer, float weight)
{
    // The weight is stored unclamped. SamplePose skips a layer at 0 or below, lets 1 or more
    // replace the pose completely, and ignores the value stored for layer 0.
    if (layer >= 0 && layer < LayerCount())
        layers[static_cast<std::size_t>(layer)].weight = weight;
}

void StateMachine::Weights(int layer, int state, std::vector<float>& weights) const
{
    const AnimatorGraph::State& data = StateData(layer, state);
    const std::size_t count = motions[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)].clips.size();
    weights.assign(count, 0.0f);
    if (count == 0)
        return;
    // A state without a blend parameter plays its first clip alone.
    if (data.blendParameter < 0) {
        weights[0] = 1;
        return;
    }
    const float value = parameters[static_cast<std::size_t>(data.blendParameter)].f;
    const std::vector<AnimatorGraph::BlendMotion>& blend = data.blendMotions;
    // Written as a negated comparison so that a NaN parameter also ends up on the first clip
    // instead of falling through to the last one.
    if (!(value > blend.front().threshold)) {
        weights.front() = 1;
        return;
    }
    for (std::size_t i = 1; i < blend.size(); ++i) {
        // The first threshold not below value closes the interval, which relies on ascending
        // thresholds. With thresholds 0, 2 and 6 and a value of 3, i is 2, span is 4 and t is
        // 0.25, giving weights 0, 0.75 and 0.25.
        if (value <= blend[i].threshold) {
            const float span = blend[i].threshold - blend[i - 1].threshold;
            const float t = span > 0 ? (value - blend[i - 1].threshold) / span : 1.0f;
            weights[i - 1] = 1 - t;
            weights[i] = t;
            return;
        }
    }
    // The value lies above the last threshold, so the last clip plays alone.
    weights.back() = 1;
}

float StateMachine::Length(int layer, int state) const
{
    const Motion& motion = motions[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)];
    std::vector<float>& weights = weightsScratch;
    Weights(layer, state, weights);
    float length = 0;
    for (std::size_t i = 0; i < motion.clips.size(); ++i)
        if (motion.clips[i])
            length += weights[i] * motion.clips[i]->length;
    return length;
}

float StateMachine::Speed(int layer, int state) const
{
    const AnimatorGraph::State& data = StateData(layer, state);
    const float multiplier
        = data.speedParameter >= 0 ? parameters[static_cast<std::size_t>(data.speedParameter)].f : 1.0f;
    // The product may be negative, in which case Advance runs the state backwards, or 0, which
    // holds it still.
    return data.speed * multiplier;
}

float StateMachine::Advance(int layer, int state, float time, float seconds) const
{
    // Converts seconds to cycles: 0.5 seconds at speed 1 in a state 2 seconds long adds 0.25. The
    // sum is not wrapped, so 2.5 means halfway through the third cycle.
    const float played = seconds * Speed(layer, state);
    const float length = Length(layer, state);
    if (length > 0)
        return time + played / length;
    // A state without motion plays one whole cycle per update that moves it.
    return played > 0 ? time + 1 : played < 0 ? time - 1 : time;
}

AnimatorStateInfo StateMachine::Info(int layer, int state, float time) const
{
    AnimatorStateInfo info;
    if (state < 0)
        return info;
    const AnimatorGraph::State& data = StateData(layer, state);
    info.valid = true;
    info.shortNameHash = data.shortNameHash;
    info.fullPathHash = data.fullPathHash;
    info.tagHash = data.tagHash;
    info.length = Length(layer, state);
    info.speed = data.speed;
    // The multiplier is reported apart from the state's own speed; Speed() gives their product.
    info.speedMultiplier
        = data.speedParameter >= 0 ? parameters[static_cast<std::size_t>(data.speedParameter)].f : 1.0f;
    info.normalizedTime = time;
    info.loop = motions[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)].loop;
    return info;
}

AnimatorStateInfo StateMachine::CurrentStateInfo(int layer) const
{
    if (layer < 0 || layer >= LayerCount())
        return {};
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    // Before the first update current is still -1, so the default state stands in for it. A
    // pending Play does not show here yet.
    if (!run.started)
        return Info(layer, graph->layers[static_cast<std::size_t>(layer)].defaultState, 0);
    return Info(layer, run.current, run.currentTime);
}

AnimatorStateInfo StateMachine::NextStateInfo(int layer) const
{
    if (!IsInTransition(layer))
        return {};
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    return Info(layer, run.next, run.nextTime);
}

AnimatorStateInfo StateMachine::StateInfo(int layer, int state) const
{
    if (layer < 0 || layer >= LayerCount() || state < 0
        || state >= static_cast<int>(graph->layers[static_cast<std::size_t>(layer)].states.size()))
        return {};
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    // When a state fades into itself it is both current and next, and the time of the current run
    // is reported because it is tested first.
    const float time = !run.started ? 0.0f
        : state == run.current      ? run.currentTime
        : state == run.next         ? run.nextTime
                                    : 0.0f;
    return Info(layer, state, time);
}

bool StateMachine::IsInTransition(int layer) const
{
    return layer >= 0 && layer < LayerCount() && layers[static_cast<std::size_t>(layer)].next >= 0;
}

float StateMachine::TransitionProgress(int layer) const
{
    if (!IsInTransition(layer))
        return 0;
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    // Clamped because the elapsed time can pass the duration: 0.1 of 0.4 seconds gives 0.25, and
    // 0.5 of 0.4 gives 1.
    return run.fadeDuration > 0 ? std::fmin(1.0f, run.fadeElapsed / run.fadeDuration) : 1.0f;
}

bool StateMachine::Play(std::string_view state, int layer, float normalizedTime)
{
    return Play(AnimatorHash(state), layer, normalizedTime);
}

bool StateMachine::Play(int stateHash, int layer, float normalizedTime)
{
    if (!graph)
        return false;
    // A negative layer searches all layers from 0 up, while another value tries that layer alone.
    // An index past the end leaves the range empty and the result false.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount())); ++l) {
        const int state = graph->FindStateByHash(l, stateHash);
        if (state < 0)
            continue;
        LayerRun& run = layers[static_cast<std::size_t>(l)];
        // The jump is just noted here and carried out by UpdateLayer, so a second Play on this
        // layer before then replaces the first.
        run.pending = state;
        // A NaN or infinite time would never recover, since Advance keeps adding to it.
        run.pendingTime = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
        return true;
    }
    return false;
}

bool StateMachine::Holds(const AnimatorGraph::Condition& condition) const
{
    using Mode = AnimatorGraph::Condition::Mode;
    const ParameterValue& value = parameters[static_cast<std::size_t>(condition.parameter)];
    const bool isInt
        = graph->parameters[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Int;
    const float number = isInt ? static_cast<float>(value.i) : value.f;
    switch (condition.mode) {
    case Mode::If:
        return value.b;
    case Mode::IfNot:
        return !value.b;
    case Mode::Greater:
        // Greater and Less are strict: an Int parameter of 2 does not pass a threshold of 2 either
        // way.
        return number > condition.threshold;
    case Mode::Less:
        return number < condition.threshold;
    case Mode::Equals:
        // The threshold is cut to a whole number before comparing, so 2.9 matches the value 2.
        return value.i == static_cast<int>(condition.threshold);
    case Mode::NotEqual:
        return value.i != static_cast<int>(condition.threshold);
    }
    return false;
}

const AnimatorGraph::Transition* StateMachine::FindTransition(int layer) const
{
    const AnimatorGraph::Layer& data = graph->layers[static_cast<std::size_t>(layer)];
    const LayerRun& run = layers[static_cast<std::size_t>(layer)];
    const auto fires = [&](const AnimatorGraph::Transition& transition) {
        // The time counts whole cycles, so an exit time of 0.75 holds from three quarters of the
        // first cycle onward, also in later cycles of a loop, and 1.5 waits for the second cycle.
        if (transition.hasExitTime && !(run.currentTime >= transition.exitTime))
            return false;
        for (const AnimatorGraph::Condition& condition : transition.conditions)
            if (!Holds(condition))
                return false;
        // A transition with neither exit time nor conditions gets here at once and fires the first
        // time it is looked at.
        return true;
    };
    // Transitions from any state go before those of the current state, and within each list the
    // earlier one wins. One that targets the current state is passed over unless it allows that,
    // or it could restart the state again and again.
    for (const AnimatorGraph::Transition& transition : data.anyState)
        if ((transition.target != run.current || transition.canTransitionToSelf) && fires(transition))
            return &transition;
    for (const AnimatorGraph::Transition& transition : data.states[static_cast<std::size_t>(run.current)].transitions)
        if (fires(transition))
            return &transition;
    return nullptr;
}

void StateMachine::Consume(const AnimatorGraph::Transition& transition)
{
    // Just the triggers named by the transition taken are cleared; one tested by a transition that
    // did not fire stays set for a later update.
    for (const AnimatorGraph::Condition& condition : transition.conditions)
        if (graph->parameters[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            parameters[static_cast<std::size_t>(condition.parameter)].b = false;
}

bool StateMachine::Notify(
    void (StateMachineListener::*call)(int, int), int layer, int state, StateMachineListener* listener)
{
    if (!listener)
        return true;
    const std::uint64_t before = generation;
    (listener->*call)(layer, state);
    // False means the listener called Stop or Assign during the report. The caller must then
    // return without using layers or graph data it looked up earlier.
    return generation == before;
}

bool StateMachine::Begin(int layer, int state, float time, StateMachineListener* listener)
{
    // This reference is used before the report and not after it, since a listener can replace the
    // layers. Setting the state first lets the listener read the new state through
    // CurrentStateInfo.
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    run.current = state;
    run.currentTime = time;
    return Notify(&StateMachineListener::StateEntered, layer, state, listener);
}

bool StateMachine::UpdateLayer(int layer, float seconds, StateMachineListener* listener)
{
    // The run is looked up again after every report: a listener may have stopped the machine.
    const auto run = [this, layer]() -> LayerRun& { return layers[static_cast<std::size_t>(layer)]; };
    if (!run().started) {
        run().started = true;
        const int state
            = run().pending >= 0 ? run().pending : graph->layers[static_cast<std::size_t>(layer)].defaultState;
        const float time = run().pending >= 0 ? run().pendingTime : 0.0f;
        // Cleared before the report, so that a Play made by the listener from inside it is kept
        // for the next update.
        run().pending = -1;
        return Begin(layer, state, time, listener);
    }
    if (run().pending >= 0) {
        // Copied out first, because the fields are reset below and the reports may replace the
        // whole run.
        const int state = run().pending;
        const float time = run().pendingTime;
        const int next = run().next;
        const int current = run().current;
        run().pending = -1;
        run().next = -1;
        // A cross-fade that is cut short has entered both its states, so both get an exit, the
        // target before the source.
        if (next >= 0 && !Notify(&StateMachineListener::StateExited, layer, next, listener))
            return false;
        if (!Notify(&StateMachineListener::StateExited, layer, current, listener))
            return false;
        return Begin(layer, state, time, listener);
    }

    // Every path by which a state becomes current returns at once, so it stays current at least
    // until the next update.
    run().currentTime = Advance(layer, run().current, run().currentTime, seconds);
    if (run().next >= 0) {
        run().nextTime = Advance(layer, run().next, run().nextTime, seconds);
        // The fade runs on the seconds passed in, independent of the speeds of the two states.
        run().fadeElapsed += seconds;
    }
    if (!Notify(&StateMachineListener::StateUpdated, layer, run().current, listener))
        return false;
    // The fade may have begun in an earlier update, so its target has had its enter report by now.
    // A Play made in these reports waits for the next update, even if a transition starts below.
    if (run().next >= 0 && !Notify(&StateMachineListener::StateUpdated, layer, run().next, listener))
        return false;

    if (run().next >= 0) {
        // While a fade runs no transition is looked for, which is what keeps fades from being
        // interrupted.
        if (run().fadeElapsed < run().fadeDuration)
            return true;
        const int source = run().current;
        const int target = run().next;
        // The target carries on from the time it reached during the fade. It gets no second enter
        // report, as it had one when the fade began.
        const float time = run().nextTime;
        run().next = -1;
        if (!Notify(&StateMachineListener::StateExited, layer, source, listener))
            return false;
        run().current = target;
        run().currentTime = time;
        return true;
    }
    const AnimatorGraph::Transition* transition = FindTransition(layer);
    if (!transition)
        return true;
    // Done before the reports below, so that a trigger set again by the listener survives for the
    // next transition.
    Consume(*transition);
    if (transition->duration <= 0) {
        // The transition points into the graph, which an Assign made by the listener could
        // release. It is read again below just when Notify confirms that nothing was replaced.
        if (!Notify(&StateMachineListener::StateExited, layer, run().current, listener))
            return false;
        return Begin(layer, transition->target, transition->offset, listener);
    }
    run().next = transition->target;
    run().nextTime = transition->offset;
    // Elapsed time starts at 0 here and first grows in the next update, so the frame in which a
    // fade starts still shows the source state alone.
    run().fadeElapsed = 0;
    run().fadeDuration = transition->duration;
    return Notify(&StateMachineListener::StateEntered, layer, transition->target, listener);
}

void StateMachine::Update(float seconds, StateMachineListener* listener)
{
    if (!graph)
        return;
    const std::uint64_t before = generation;
    // Layers run in index order and share the parameters, so a trigger used by a lower layer is
    // already cleared when a higher one tests it.
    for (int layer = 0; layer < LayerCount(); ++layer)
        if (!UpdateLayer(layer, seconds, listener) || generation != before)
            return;
}

void StateMachine::Stop(StateMachineListener* listener)
{
    ++generation;
    std::vector<LayerRun> ended;
    // The old runs move to a local list before the exits are reported. A listener then sees a
    // machine already stopped, and a Stop or Assign made from inside the call cannot disturb the
    // loop below. A Play made there is stored in the fresh layers and so is kept.
    ended.swap(layers);
    layers.resize(ended.size());
    // Layer weights are set by code, like parameters, and stay.
    for (std::size_t i = 0; i < ended.size(); ++i)
        layers[i].weight = ended[i].weight;
    if (!listener)
        return;
    for (std::size_t i = 0; i < ended.size(); ++i) {
        const int layer = static_cast<int>(i);
        // A layer that never started has entered no state and has nothing to exit.
        if (!ended[i].started)
            continue;
        if (ended[i].next >= 0)
            listener->StateExited(layer, ended[i].next);
        listener->StateExited(layer, ended[i].current);
    }
}

void StateMachine::SampleState(int layer, int state, float time, Pose& pose) const
{
    const Motion& motion = motions[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)];
    std::vector<float>& weights = weightsScratch;
    Weights(layer, state, weights);
    // Keeps the incoming pose, because pose itself changes as clips are blended in. The argument
    // must therefore not be baseScratch or clipScratch.
    const Pose& base = baseScratch = pose;
    float total = 0;
    for (std::size_t i = 0; i < motion.clips.size(); ++i) {
        const AnimationClip* clip = motion.clips[i];
        if (!clip || weights[i] <= 0)
            continue;
        // Every motion plays at the same point of its cycle, so gaits stay in step.
        const float cycle = motion.loop ? time - std::floor(time) : std::fmin(std::fmax(time, 0.0f), 1.0f);
        // Each clip starts from the same base, so joints it leaves alone do not pick up values
        // from the clip before it.
        Pose& sampled = clipScratch = base;
        clip->Sample(cycle * clip->length, sampled);
        total += weights[i];
        // Dividing by the running total makes successive blends add up to the weights. With 0.75
        // and 0.25 the first clip replaces the pose (0.75 / 0.75) and the second blends in by 0.25
        // / 1. If the first clip is missing, the second gets 0.25 / 0.25 and counts in full.
        pose.BlendToward(sampled, weights[i] / total);
    }
}

void StateMachine::SamplePose(Pose& pose) const
{
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers[static_cast<std::size_t>(layer)];
        // The first layer counts in full; the others are laid over the result so far by their own
        // weight.
        const float weight = layer == 0 ? 1.0f : run.weight;
        if (weight <= 0)
            continue;
        const int current = run.started ? run.current : graph->layers[static_cast<std::size_t>(layer)].defaultState;
        Pose& layerPose = layerScratch = pose;
        SampleState(layer, current, run.started ? run.currentTime : 0.0f, layerPose);
        if (run.next >= 0) {
            // Source and target are both sampled from the pose of the layers below, so the fade
            // mixes two complete results and does not stack one upon the other.
            Pose& target = targetScratch = pose;
            SampleState(layer, run.next, run.nextTime, target);
            layerPose.BlendToward(target, TransitionProgress(layer));
        }
        pose.BlendToward(layerPose, weight);
    }
}

} // namespace Engine

/*
 * Compares the squared distance between the player camera and checkDistanceGO with the allowed
 * distance, then moves the content toward the on or off side. Timer updates, enabling and player
 * spawns lead through UpdateProcessingState to Switch, which owners can also call directly. While
 * the component is active, Switch starts a routine that scales scalableGO and toggles the content;
 * otherwise only a forced instant request changes anything. SetUp registers the switch in the
 * static instance list, and Leave takes it out again.
 */
#include "Game/Kestrum/Other/ProcessingSwitch/ProcessingSwitch.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Math/MathUtils.h"
#include "Engine/Scene/Transform.h"
#include "Game/Gameplay/Spawners/PlayerSpawner/PlayerSpawner.h"
#include "Game/Kestrum/Utils/CameraUtils.h"

void ProcessingSwitch::Describe(Engine::TypeBuilder<ProcessingSwitch>& type)
{
    type.Enum<SwitchState>("SwitchState",
        {{SwitchState::Enabling, "Enabling"}, {SwitchState::Enabled, "Enabled"}, {SwitchState::Disabling, "Disabling"},
            {SwitchState::Disabled, "Disabled"}, {SwitchState::Pause, "Pause"}});
    type.Field("manualControl", &ProcessingSwitch::manualControl);
    type.Field("maxProcessingDistance", &ProcessingSwitch::maxProcessingDistance);
    type.Field("updateFrequency", &ProcessingSwitch::updateFrequency);
    type.Field("useScaling", &ProcessingSwitch::useScaling);
    type.Field("scaleDuration", &ProcessingSwitch::scaleDuration);
    type.Field("checkDistanceGO", &ProcessingSwitch::checkDistanceGO);
    type.Field("switchableObjs", &ProcessingSwitch::switchableObjs);
    type.Field("switchableBehs", &ProcessingSwitch::switchableBehs);
    type.Field("scalableGO", &ProcessingSwitch::scalableGO);
    type.Property("CurSwitchState", &ProcessingSwitch::CurSwitchState, nullptr);
    type.Property("OnProcessingDistance", &ProcessingSwitch::OnProcessingDistance, nullptr);
    type.Property("SqrDistanceToTarget", &ProcessingSwitch::SqrDistanceToTarget, nullptr);
}

// Leave runs here as well as in OnDestroy, so the static list keeps no pointer to a switch that is
// gone.
ProcessingSwitch::~ProcessingSwitch() { Leave(); }

void ProcessingSwitch::SetUp()
{
    // OnBegin and each UpdateProcessingState come through here; the flag keeps the switch from
    // being listed and subscribed twice.
    if (initialized)
        return;
    if (!switchableObjs.empty()) {
        // One active object is enough to count the whole set as on: with on, off, off, all three
        // are switched on. With an empty list the state keeps its initial Enabled, and the
        // behaviours below follow that.
        const bool anyOn = std::any_of(switchableObjs.begin(), switchableObjs.end(),
            [](const Engine::Ref<Engine::Object>& object) { return object && object->ActiveSelf(); });
        curSwitchState = anyOn ? SwitchState::Enabled : SwitchState::Disabled;
        for (const auto& object : switchableObjs)
            if (object)
                object->SetActive(curSwitchState == SwitchState::Enabled);
    }
    for (const auto& behaviour : switchableBehs)
        if (behaviour)
            behaviour->SetEnabled(curSwitchState == SwitchState::Enabled);
    PlayerSpawner::spawnPlayerEvent.Add(this, &ProcessingSwitch::OnPlayerSpawned);
    PlayerSpawner::respawnPlayerEvent.Add(this, &ProcessingSwitch::OnPlayerSpawned);
    instances.push_back(this);
    initialized = true;
}

void ProcessingSwitch::OnEnable()
{
    if (!manualControl)
        UpdateProcessingState();
}

void ProcessingSwitch::OnDisable()
{
    if (transition.IsRunning()) {
        Engine::RoutineHandle running = transition;
        transition = {};
        StopRoutine(running);
        // Pause is neither an on nor an off state, so the next Switch in either direction gets
        // past its early returns and starts a fresh transition.
        curSwitchState = SwitchState::Pause;
    }
    transition = {};
    // A waiting callback runs even when its transition was cut short, so it signals the end of the
    // request and not that the target was reached.
    RunPendingEndCallback();
}

void ProcessingSwitch::OnDestroy() { Leave(); }

void ProcessingSwitch::Leave()
{
    std::erase(instances, this);
    PlayerSpawner::spawnPlayerEvent.Remove(this, &ProcessingSwitch::OnPlayerSpawned);
    PlayerSpawner::respawnPlayerEvent.Remove(this, &ProcessingSwitch::OnPlayerSpawned);
}

void ProcessingSwitch::OnPlayerSpawned()
{
    // After a spawn the content appears at once but still shrinks away gradually. The force flag
    // re-applies the side even if the state already matches it.
    if (Object().ActiveSelf())
        UpdateProcessingState(true, true, false);
}

void ProcessingSwitch::UpdateByTime()
{
    if (!manualControl && NeedUpdateProcessingStateByTimer())
        UpdateProcessingState();
}

void ProcessingSwitch::UpdateProcessingState(
    bool forceUpdate, bool instantEnabling, bool instantDisabling, EndCallback endCallback)
{
    // An update can be requested before OnBegin has run, so set-up is ensured here first.
    SetUp();
    if (!Kestrum::CameraUtils::PlayerCamera() || !checkDistanceGO)
        return;
    MeasureDistance();
    Switch(onProcessingDistance, forceUpdate, instantEnabling, instantDisabling, std::move(endCallback));
}

void ProcessingSwitch::MeasureDistance()
{
    const auto [onDistance, sqrDistance] = MeasureDistance(checkDistanceGO->Transform().Position());
    onProcessingDistance = onDistance;
    sqrDistanceToTarget = sqrDistance;
}

std::pair<bool, float> ProcessingSwitch::MeasureDistance(Engine::Vector3 targetPosition) const
{
    const Engine::Ref<Engine::Camera> camera = Kestrum::CameraUtils::PlayerCamera();
    if (!camera)
        return {false, std::numeric_limits<float>::max()};
    const float sqrDistance = (camera->Object().Transform().Position() - targetPosition).SqrMagnitude();
    // Comparing squares avoids a square root. With a maximum of 10, a squared distance of 99 is on
    // distance and 100 is not.
    return {sqrDistance < maxProcessingDistance * maxProcessingDistance, sqrDistance};
}

void ProcessingSwitch::Switch(
    bool isEnabled, bool forceUpdate, bool instantEnabling, bool instantDisabling, EndCallback endCallback)
{
    // No routine is started while the component is inactive. The content changes only if the
    // request is forced and instant for its side, and the callback runs immediately in either
    // case.
    if (!IsActiveAndEnabled()) {
        if (forceUpdate && (isEnabled ? instantEnabling : instantDisabling))
            InstantChange(isEnabled ? SwitchState::Enabled : SwitchState::Disabled);
        if (endCallback)
            endCallback();
        return;
    }
    // This replaces a callback still waiting from an earlier request. The stored one runs when a
    // transition completes or the component is disabled.
    pendingEndCallback = std::move(endCallback);
    if (isEnabled) {
        if ((curSwitchState == SwitchState::Enabling || curSwitchState == SwitchState::Enabled) && !forceUpdate)
            return;
        StartTransition(SwitchState::Enabling, forceUpdate, instantEnabling, instantDisabling);
    } else {
        if ((curSwitchState == SwitchState::Disabling || curSwitchState == SwitchState::Disabled) && !forceUpdate)
            return;
        StartTransition(SwitchState::Disabling, forceUpdate, instantEnabling, instantDisabling);
    }
}

void ProcessingSwitch::StartTransition(
    SwitchState target, bool forceUpdate, bool instantEnabling, bool instantDisabling)
{
    // Two transitions would both write the scale and the state, so the old one is stopped first. A
    // stopped transition raises no switchEvent.
    StopTransition();
    // The first step runs inside StartRoutine; a change that ends there leaves no handle.
    transition = StartRoutine(Transition(target, forceUpdate, instantEnabling, instantDisabling));
}

// Content is switched on before the growth and off only after the shrink, so it is active for the
// whole scale change.
Engine::Routine ProcessingSwitch::Transition(
    SwitchState target, bool forceUpdate, bool instantEnabling, bool instantDisabling)
{
    const bool enabling = target == SwitchState::Enabling;
    curSwitchState = target;
    if (enabling)
        SetContentOn(true);
    if (useScaling) {
        const float start = enabling ? 0.0f : 1.0f;
        const float end = enabling ? 1.0f : 0.0f;
        // A zero duration would divide 0 by 0 into the scale: treat it as an instant change.
        if ((enabling ? instantEnabling : instantDisabling) || scaleDuration <= 0) {
            SetScale(end);
        } else {
            const float size = scalableGO->Transform().LocalScale().x;
            // An unforced change resumes from the current size. At scale 0.4 with a duration of
            // 0.3, growing starts at t = 0.12 and shrinking at t = 0.18, and both write 0.4 first,
            // so nothing jumps. A forced change starts from the full opposite end.
            float t = forceUpdate ? 0.0f : (enabling ? scaleDuration * size : scaleDuration * (1 - size));
            while (true) {
                SetScale(start + (end - start) * Engine::Clamp01(t / scaleDuration));
                // The test follows the write, and t is clamped to scaleDuration, so the last pass
                // writes exactly the end scale before leaving.
                if (t >= scaleDuration)
                    break;
                t = Engine::Clamp(t + Engine::Time::Delta(), 0.0f, scaleDuration);
                co_await Engine::NextFrame();
            }
        }
    }
    if (!enabling)
        SetContentOn(false);
    curSwitchState = enabling ? SwitchState::Enabled : SwitchState::Disabled;
    // The handle is cleared before listeners run: one that calls Switch again must not stop the
    // very routine it is being called from.
    transition = {};
    switchEvent.Raise(*this);
    RunPendingEndCallback();
}

// Reaches the final state without a routine. It leaves pendingEndCallback alone, since Switch
// calls the callback of such a request itself.
void ProcessingSwitch::InstantChange(SwitchState target)
{
    StopTransition();
    if (useScaling)
        SetScale(target == SwitchState::Enabled ? 1.0f : 0.0f);
    SetContentOn(target == SwitchState::Enabled);
    curSwitchState = target;
    switchEvent.Raise(*this);
}

void ProcessingSwitch::SetContentOn(bool on)
{
    for (const auto& object : switchableObjs)
        if (object)
            object->SetActive(on);
    for (const auto& behaviour : switchableBehs)
        if (behaviour)
            behaviour->SetEnabled(on);
}

void ProcessingSwitch::SetScale(float scale) { scalableGO->Transform().SetLocalScale(Engine::Vector3::One() * scale); }

void ProcessingSwitch::StopTransition()
{
    if (transition.IsRunning())
        StopRoutine(transition);
    transition = {};
}

void ProcessingSwitch::RunPendingEndCallback()
{
    // Take it out first: the callback may ask for another change and set a new one.
    EndCallback callback = std::exchange(pendingEndCallback, nullptr);
    if (callback)
        callback();
}

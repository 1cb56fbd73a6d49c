#pragma once

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Object.h"

/// Keeps a piece of content active while the player camera is near its distance object and
/// switches it off beyond that, growing or shrinking one object as it goes.
class ProcessingSwitch : public Engine::Behaviour {
public:
    enum class SwitchState : int {
        Enabling = 0,
        Enabled = 1,
        Disabling = 2,
        Disabled = 3,
        Pause = 4, ///< A transition cut short by the component's disabling.
    };

    using EndCallback = std::function<void()>;
    using SwitchHandler = void(ProcessingSwitch& processingSwitch);

    /// After every completed transition and every instant change.
    static inline Engine::Event<ProcessingSwitch&> switchEvent;

    static void Describe(Engine::TypeBuilder<ProcessingSwitch>& type);

    ~ProcessingSwitch() override;

    /// Every switch that has completed its set-up, in order of set-up.
    static const std::vector<ProcessingSwitch*>& Instances() { return instances; }

    SwitchState CurSwitchState() const { return curSwitchState; }
    bool OnProcessingDistance() const { return onProcessingDistance; }
    /// The last measurement; the largest float when there was no player camera.
    float SqrDistanceToTarget() const { return sqrDistanceToTarget; }
    float UpdateFrequency() const { return updateFrequency; }
    Engine::Ref<Engine::Object> CheckDistanceGO() const { return checkDistanceGO; }
    void SetCheckDistanceGO(Engine::Ref<Engine::Object> value) { checkDistanceGO = value; }

    // Owners set these from their own tuning.
    bool manualControl = false;
    float maxProcessingDistance = 0; ///< World units; on distance while strictly closer.

    /// Sets up if needed, measures and switches toward the measured side. Does nothing without a
    /// player camera or a distance object.
    void UpdateProcessingState(bool forceUpdate = false, bool instantEnabling = false, bool instantDisabling = false,
        EndCallback endCallback = nullptr);

    void MeasureDistance();
    /// (on distance, squared distance) of any position against this switch's distance.
    std::pair<bool, float> MeasureDistance(Engine::Vector3 targetPosition) const;

    /// Requests the on side (isEnabled) or the off side. forceUpdate restarts a change already
    /// under way; an instant flag skips the scale transition of that side.
    void Switch(bool isEnabled, bool forceUpdate = false, bool instantEnabling = false, bool instantDisabling = false,
        EndCallback endCallback = nullptr);

    /// The updater's periodic re-evaluation.
    virtual void UpdateByTime();

protected:
    virtual bool NeedUpdateProcessingStateByTimer() { return true; }

    void OnBegin() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUp();
    void OnPlayerSpawned();
    void StartTransition(SwitchState target, bool forceUpdate, bool instantEnabling, bool instantDisabling);
    Engine::Routine Transition(SwitchState target, bool forceUpdate, bool instantEnabling, bool instantDisabling);
    void InstantChange(SwitchState target);
    void SetContentOn(bool on);
    void SetScale(float scale);
    void StopTransition();
    void RunPendingEndCallback();
    void Leave();

    static inline std::vector<ProcessingSwitch*> instances;

    float updateFrequency = 0; ///< Seconds between the updater's re-evaluations.
    bool useScaling = true;
    float scaleDuration = 0.3f; ///< Seconds of a full growth or shrink.
    Engine::Ref<Engine::Object> checkDistanceGO;
    std::vector<Engine::Ref<Engine::Object>> switchableObjs;
    std::vector<Engine::Ref<Engine::Behaviour>> switchableBehs;
    Engine::Ref<Engine::Object> scalableGO; ///< Its full size is the unit scale.

    SwitchState curSwitchState = SwitchState::Enabled;
    bool onProcessingDistance = false;
    float sqrDistanceToTarget = 0;
    Engine::RoutineHandle transition;
    EndCallback pendingEndCallback;
    bool initialized = false;
};

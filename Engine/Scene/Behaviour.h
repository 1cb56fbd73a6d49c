#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// A component with an enabled flag, the frame callbacks and routines.
///
/// Callbacks: OnCreate once at the object's first activation (before enable; it may deactivate the
/// object); OnEnable / OnDisable whenever it becomes active and enabled or stops being so (the flag
/// is already new inside OnDisable); OnBegin once, before its first OnFrame, never again on
/// re-activation; OnFrame, OnLateFrame and OnPhysicsStep each frame or step while active and
/// enabled; OnDestroy when it goes (only if it was created). A frame visits only the components
/// that override a per-frame callback: do not call the base versions.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Starts routine on this component; its first step runs now. Does nothing (and returns an
    /// empty handle) when the object is inactive in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends it; harmless for an ended or empty handle.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Late callbacks run in ascending order of this key, then in enable order (camera before
    /// world panels).
    virtual int LateFrameOrder() const { return 0; }

protected:
    Behaviour() = default;

    virtual void OnCreate() { }
    virtual void OnEnable() { }
    virtual void OnBegin() { }
    virtual void OnFrame();
    virtual void OnLateFrame();
    virtual void OnPhysicsStep();
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool paused) { static_cast<void>(paused); }
    virtual void OnApplicationQuit() { }

private:
    friend class World;
    friend class Engine::Object;

    bool enabled = true;
    bool created = false; ///< OnCreate has run.
    bool begun = false;   ///< OnBegin has run.
    bool beginQueued = false;
    bool live = false; ///< OnEnable ran and OnDisable has not since.
    /// Per-frame callbacks found to be the base's: never visited again.
    bool noFrame = false;
    bool noLateFrame = false;
    bool noPhysicsStep = false;
};

template<class T>
concept BehaviourType = ComponentType<T> && std::is_base_of_v<Behaviour, T> && !std::is_same_v<T, Behaviour>;

template<BehaviourType T> struct AutoBase<T> {
    using type = Behaviour;
};

} // namespace Engine

// Component's search templates are defined with Object: bringing it in here lets every behaviour use
// them with this header alone.
#include "Engine/Scene/Object.h"

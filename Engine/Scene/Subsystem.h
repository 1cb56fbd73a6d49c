#pragma once

namespace Engine {

/// A module above Scene (physics, navigation, animation, canvas, rendering, audio, input,
/// services) plugs into the frame through these hooks; World calls them in frame order:
///   1. FrameStart: service answers, input, pointer events
///   2. (start callbacks)
///   3. per physics step: (step callbacks), PhysicsStep, PhysicsContacts
///   4. (frame callbacks)  5. (routines)
///   6. AfterRoutines: navigation agents, animators, constraints
///   7. (late callbacks)
///   8. Present: layout, visibility, drawing
///   9. (destruction)
/// Within a hook, subsystems run in ascending order of the key given to World::AddSubsystem.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    virtual void FrameStart() { }
    /// Steps the bodies by seconds (the fixed step).
    virtual void PhysicsStep(float seconds) { static_cast<void>(seconds); }
    /// Sends trigger and collision callbacks for the step just taken.
    virtual void PhysicsContacts() { }
    virtual void AfterRoutines() { }
    virtual void Present() { }
    /// The application is quitting; nothing has been destroyed yet.
    virtual void Quit() { }
    /// The application went to the background (true) or came back.
    virtual void ApplicationPause(bool paused) { static_cast<void>(paused); }
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Clock.h"
#include "Engine/Scene/SceneManager.h"

namespace Engine {

class Behaviour;
class Component;
class Object;
class Subsystem;

/// Runs the simulation one frame at a time, without window, GPU or sound device:
///   1. subsystems' FrameStart (service answers, input, pointer events) and pending scene loads
///   2. OnBegin of behaviours enabled since
///   3. physics steps of Time::FixedDelta(): OnPhysicsStep, bodies, trigger and collision callbacks
///   4. OnFrame   5. routines   6. subsystems' AfterRoutines (agents, animators), then parent
///      constraints
///   7. OnLateFrame by LateFrameOrder   8. subsystems' Present   9. destruction
/// An exception leaving a callback is logged and ends only that call. There is one world at a time.
class World {
public:
    /// Real milliseconds spent in parts of the last frame, for measuring; the logic never reads it.
    struct FrameProfile {
        double scripts = 0; ///< Start, step, frame and late callbacks.
        double routines = 0;
        double physics = 0; ///< Subsystems' work in the physics steps (bodies and contacts).
        double destruction = 0;
    };

    /// Starts time on clock and seeds the random stream.
    explicit World(const Clock& clock, std::uint32_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    /// Quits if that has not happened, then destroys every object.
    ~World();

    static World& Current();
    static World* TryCurrent() { return current; }

    /// Subsystems run in ascending order; equal keys in the order added. The world does not own
    /// them: each must outlive the world (it is called at quit) or be removed first.
    void AddSubsystem(Subsystem& subsystem, int order = 0);
    void RemoveSubsystem(Subsystem& subsystem);

    SceneManager& Scenes() { return scenes; }

    void RunFrame();
    /// Quit callbacks now (behaviours, then subsystems), before any destruction; later frames
    /// still run until the application stops calling RunFrame.
    void Quit();
    bool HasQuit() const { return quit; }
    /// True while RunFrame runs.
    bool InFrame() const { return inFrame; }
    /// Application pause (background) and resume.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return applicationPaused; }

    /// Objects alive in the world, template parts included, in creation order.
    std::size_t ObjectCount() const { return objects.size(); }
    /// Behaviours visited per frame by OnFrame (the others cost nothing).
    std::size_t FrameCallbackCount() const;

    const FrameProfile& LastFrameProfile() const { return lastProfile; }
    /// Real milliseconds subsystem spent in its hooks last frame (0 for one not added).
    double SubsystemMilliseconds(const Subsystem& subsystem) const;

    /// Destroys what is marked now, outside the frame (scene unloading, tests).
    void DestroyPending();

    /// Runs one callback; an exception leaving it is logged and ends only that call.
    static void Call(Behaviour& behaviour, void (Behaviour::*callback)());

private:
    friend class Object;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend class ContentLoader;
    friend void Destroy(Object*);
    friend void Destroy(Component*);

    struct SubsystemEntry {
        Subsystem* subsystem;
        int order;
        double frameMilliseconds = 0; ///< Summed over the present frame.
        double lastMilliseconds = 0;  ///< The last whole frame's sum.
    };

    Object& AddObject(std::unique_ptr<Object> object);
    void Enlist(Behaviour& behaviour);
    void Unlist(Behaviour& behaviour);
    void QueueBegin(Behaviour& behaviour);
    void RunBegins();
    void RunPhysics();
    void RunFrameCallbacks();
    void RunLateCallbacks();
    /// Calls each subsystem in order; returns the real milliseconds it took.
    template<class F> double ForSubsystems(const F& call);
    void MarkDestroy(Object& object);
    void MarkDestroy(Component& component);
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);
    /// Disable and destroy callbacks of the subtree, then unlinks it; deletes nothing.
    void TearDown(Object& object);
    void Delete(Object& object);
    void RemoveFromLists(Behaviour& behaviour);
    static void Compact(std::vector<Behaviour*>& list);

    static inline World* current = nullptr;
    const Clock& clock;
    SceneManager scenes;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<SubsystemEntry> subsystems;
    std::vector<Behaviour*> beginQueue;
    std::vector<Behaviour*> frameList;
    std::vector<Behaviour*> physicsList;
    std::vector<Behaviour*> lateList;
    bool lateListSorted = true;
    std::vector<Object*> destroyObjects;
    std::vector<Component*> destroyComponents;
    bool quit = false;
    bool inFrame = false;
    FrameProfile profile;
    FrameProfile lastProfile;
    bool applicationPaused = false;
};

} // namespace Engine

/*
 * Turns changes of the enabled flag into callbacks and hands routines to RoutineScheduler with the
 * behaviour as their owner, so that the destructor can end the ones still running.
 */
#include "Engine/Scene/Behaviour.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"

namespace Engine {

// The base versions mark the behaviour as one the frame need not visit again.
void Behaviour::OnFrame() { noFrame = true; }
void Behaviour::OnLateFrame() { noLateFrame = true; }
void Behaviour::OnPhysicsStep() { noPhysicsStep = true; }

void Behaviour::SetEnabled(bool value)
{
    if (enabled == value)
        return;
    enabled = value;
    Engine::Object& object = Object();
    if (!object.callbacksOn)
        return;
    // Before OnCreate has run, only the flag changes here.
    if (value && created && !live) {
        object.Wake(*this);
    } else if (!value && live) {
        // Cleared before OnDisable, so a SetEnabled(true) made inside that callback finds live
        // false and can wake the behaviour again.
        live = false;
        World::Current().Unlist(*this);
        World::Call(*this, &Behaviour::OnDisable);
    }
}

bool Behaviour::IsActiveAndEnabled() const { return enabled && Object().ActiveInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (!Object().ActiveInHierarchy() || IsDestroying())
        return {};
    return RoutineScheduler::Start(std::move(routine), this);
}

void Behaviour::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAll(this); }

Behaviour::~Behaviour() { RoutineScheduler::StopAll(this); }

} // namespace Engine

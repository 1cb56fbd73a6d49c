/*
 * Drives the simulation: keeps behaviours in one list per callback kind, walks those lists in a
 * fixed order each frame, and destroys marked objects near the frame's end. RunFrame is the spine
 * and calls the other Run methods and DestroyPending between the subsystem hooks. Callbacks can
 * change a list while it is being walked, so removal writes null into the slot and Compact erases
 * the nulls after the walk. Objects are owned by one vector, and each stores its own index there,
 * which Delete must keep right.
 */
#include "Engine/Scene/World.h"

#include <algorithm>
#include <chrono>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Find.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Subsystem.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

namespace {
/// A reference in dumps reads as content writes it: "@Path" or "@Path:Type".
std::string ReferenceText(HandleId id)
{
    // When Resolve gives null, both casts give null too, and the text is a bare "@".
    Handled* target = Handled::Resolve(id);
    if (auto* object = dynamic_cast<Object*>(target))
        return "@" + object->Transform().Path();
    if (auto* component = dynamic_cast<Component*>(target)) {
        const TypeInfo* type = component->Type();
        return "@" + component->Transform().Path() + ":" + (type ? type->Name() : std::string("?"));
    }
    return "@";
}
} // namespace

World::World(const Clock& clock_, std::uint32_t seed)
    : clock(clock_)
{
    Value::referenceText = &ReferenceText;
    // A constructor that throws never runs its destructor, so the running world keeps its place in
    // current.
    if (current)
        throw Error("only one world can run at a time");
    current = this;
    Time::Reset(clock);
    Random::SetSeed(seed);
}

World::~World()
{
    // Quit callbacks need live objects, so they come before any unloading. This does nothing if
    // Quit already ran.
    Quit();
    // Scenes first, in load order, then the templates (which never had callbacks).
    for (Scene* scene : scenes.LoadedScenes())
        scenes.UnloadScene(*scene);
    // Delete takes the object's children as well, so back() is read afresh each turn.
    while (!objects.empty())
        Delete(*objects.back());
    RoutineScheduler::Clear();
    // Cleared last, so callbacks run during the teardown above can still reach Current().
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw Error("no world is running");
    return *current;
}

void World::Call(Behaviour& behaviour, void (Behaviour::*callback)())
{
    try {
        (behaviour.*callback)();
    } catch (...) {
        Log::CurrentException();
    }
}

void World::AddSubsystem(Subsystem& subsystem, int order)
{
    // upper_bound finds the place after equal keys: with orders 0, 0, 5, a new 0 goes to index 2,
    // behind the earlier zeros.
    const auto place = std::upper_bound(subsystems.begin(), subsystems.end(), order,
        [](int key, const SubsystemEntry& entry) { return key < entry.order; });
    subsystems.insert(place, {&subsystem, order});
}

void World::RemoveSubsystem(Subsystem& subsystem)
{
    std::erase_if(subsystems, [&subsystem](const SubsystemEntry& entry) { return entry.subsystem == &subsystem; });
}

namespace {
double Milliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

template<class F> double World::ForSubsystems(const F& call)
{
    double total = 0;
    // An insertion may move the vector's storage, so neither an iterator nor a reference to an
    // entry is held across the call.
    for (std::size_t i = 0; i < subsystems.size(); ++i) {
        const double start = Milliseconds();
        try {
            call(*subsystems[i].subsystem);
        } catch (...) {
            Log::CurrentException();
        }
        // By index again: a hook may add or remove subsystems.
        if (i < subsystems.size()) {
            // Time is counted for a hook that threw as well. The entry's sum grows over all hooks
            // until RunFrame moves it to lastMilliseconds.
            const double spent = Milliseconds() - start;
            subsystems[i].frameMilliseconds += spent;
            total += spent;
        }
    }
    return total;
}

double World::SubsystemMilliseconds(const Subsystem& subsystem) const
{
    for (const SubsystemEntry& entry : subsystems)
        if (entry.subsystem == &subsystem)
            return entry.lastMilliseconds;
    return 0;
}

Object& World::AddObject(std::unique_ptr<Object> object)
{
    // Lets Delete find the object's slot without a search.
    object->worldIndex = objects.size();
    objects.push_back(std::move(object));
    return *objects.back();
}

void World::Enlist(Behaviour& behaviour)
{
    if (!behaviour.noFrame)
        frameList.push_back(&behaviour);
    if (!behaviour.noPhysicsStep)
        physicsList.push_back(&behaviour);
    if (!behaviour.noLateFrame) {
        lateList.push_back(&behaviour);
        // The append may break the order; sorting waits for the next RunLateCallbacks, so many
        // enables cost one sort.
        lateListSorted = false;
    }
    // A behaviour that has begun is not queued again on a later enable, so OnBegin runs once.
    if (!behaviour.begun)
        QueueBegin(behaviour);
}

void World::Unlist(Behaviour& behaviour)
{
    // Nulling keeps every index in place: removing B from A, B, C leaves A, null, C, and a walk
    // standing at B still reaches C. The begin queue is left alone, since RunBegins skips
    // behaviours that are not live.
    for (auto* list : {&frameList, &physicsList, &lateList})
        std::replace(list->begin(), list->end(), &behaviour, static_cast<Behaviour*>(nullptr));
}

void World::RemoveFromLists(Behaviour& behaviour)
{
    Unlist(behaviour);
    // Used when the behaviour is about to be freed, so the begin queue must let go of the pointer
    // too.
    std::replace(beginQueue.begin(), beginQueue.end(), &behaviour, static_cast<Behaviour*>(nullptr));
}

void World::QueueBegin(Behaviour& behaviour)
{
    // Keeps the queue free of duplicates when a behaviour is disabled and enabled again before its
    // start.
    if (behaviour.beginQueued)
        return;
    behaviour.beginQueued = true;
    beginQueue.push_back(&behaviour);
}

void World::Compact(std::vector<Behaviour*>& list) { std::erase(list, nullptr); }

void World::RunBegins()
{
    // By index: a start callback may enable more behaviours, which start in this same pass.
    for (std::size_t i = 0; i < beginQueue.size(); ++i) {
        Behaviour* behaviour = beginQueue[i];
        if (!behaviour)
            continue;
        // Cleared even when the start is skipped below; otherwise QueueBegin would refuse the
        // behaviour at its next enable.
        behaviour->beginQueued = false;
        // One disabled before its start waits for its next enable.
        if (!behaviour->live || behaviour->begun)
            continue;
        // Set before the call, so an OnBegin that throws is not tried again.
        behaviour->begun = true;
        Call(*behaviour, &Behaviour::OnBegin);
    }
    beginQueue.clear();
}

void World::RunPhysics()
{
    // Runs as many steps as time has made due, which may be none or several in one frame.
    while (Time::PhysicsStepDue()) {
        Time::BeginPhysicsStep();
        // Behaviours enlisted during this step lie past count and wait for the next one. The list
        // can grow but not shrink before Compact, so the indices stay valid.
        const std::size_t count = physicsList.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* behaviour = physicsList[i];
            // One enabled after this frame's RunBegins has not begun, and is passed over until it
            // has.
            if (!behaviour || !behaviour->begun)
                continue;
            Call(*behaviour, &Behaviour::OnPhysicsStep);
            // Read after the call, so a behaviour whose flag is set by then loses its slot and
            // costs nothing in later steps.
            if (behaviour->noPhysicsStep)
                physicsList[i] = nullptr;
        }
        // Every subsystem finishes its step before any of them handles contacts.
        profile.physics += ForSubsystems([](Subsystem& subsystem) { subsystem.PhysicsStep(Time::FixedDelta()); });
        profile.physics += ForSubsystems([](Subsystem& subsystem) { subsystem.PhysicsContacts(); });
        Time::EndPhysicsStep();
    }
    Compact(physicsList);
}

void World::RunFrameCallbacks()
{
    const std::size_t count = frameList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = frameList[i];
        if (!behaviour || !behaviour->begun)
            continue;
        Call(*behaviour, &Behaviour::OnFrame);
        if (behaviour->noFrame)
            frameList[i] = nullptr;
    }
    Compact(frameList);
}

void World::RunLateCallbacks()
{
    if (!lateListSorted) {
        // The nulls must go first, because the comparison dereferences both pointers. The stable
        // sort keeps equal orders in the sequence they were enlisted.
        Compact(lateList);
        std::stable_sort(lateList.begin(), lateList.end(),
            [](const Behaviour* a, const Behaviour* b) { return a->LateFrameOrder() < b->LateFrameOrder(); });
        lateListSorted = true;
    }
    // A behaviour enlisted from here on clears lateListSorted again, so it is sorted in and
    // visited next frame.
    const std::size_t count = lateList.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = lateList[i];
        if (!behaviour || !behaviour->begun)
            continue;
        Call(*behaviour, &Behaviour::OnLateFrame);
        if (behaviour->noLateFrame)
            lateList[i] = nullptr;
    }
    // Removing keeps the order, so the list stays sorted.
    Compact(lateList);
}

void World::RunFrame()
{
    inFrame = true;
    profile = {};
    Time::BeginFrame();
    ForSubsystems([](Subsystem& subsystem) { subsystem.FrameStart(); });
    // Loads come before RunBegins, so behaviours they enlist start in this same frame.
    scenes.RunPendingLoads();
    // The span covers starts, physics and frame callbacks. If it takes 10 ms and the physics
    // subsystems 4 ms of that, scripts gets 6 ms.
    double start = Milliseconds();
    RunBegins();
    RunPhysics();
    RunFrameCallbacks();
    // The physics subsystems' share of the time above is theirs, not the scripts'.
    profile.scripts += Milliseconds() - start - profile.physics;
    start = Milliseconds();
    RoutineScheduler::Tick();
    profile.routines = Milliseconds() - start;
    ForSubsystems([](Subsystem& subsystem) { subsystem.AfterRoutines(); });
    start = Milliseconds();
    RunLateCallbacks();
    profile.scripts += Milliseconds() - start;
    ForSubsystems([](Subsystem& subsystem) { subsystem.Present(); });
    start = Milliseconds();
    // Marked objects stay alive through Present and are freed only here, so pointers to them hold
    // for the rest of the frame.
    DestroyPending();
    scenes.FinishUnloads();
    profile.destruction = Milliseconds() - start;
    // Published whole at the end, so a callback asking mid-frame sees the previous frame's
    // figures.
    lastProfile = profile;
    for (SubsystemEntry& entry : subsystems) {
        entry.lastMilliseconds = entry.frameMilliseconds;
        entry.frameMilliseconds = 0;
    }
    inFrame = false;
}

std::size_t World::FrameCallbackCount() const
{
    return static_cast<std::size_t>(std::count_if(
        frameList.begin(), frameList.end(), [](const Behaviour* behaviour) { return behaviour != nullptr; }));
}

void World::Quit()
{
    if (quit)
        return;
    // Set before the callbacks, so a nested call returns at once and the destructor does not
    // repeat them.
    quit = true;
    for (Object* object : Detail::AllSceneObjects(false))
        for (Component* component : object->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && behaviour->live)
                Call(*behaviour, &Behaviour::OnApplicationQuit);
    ForSubsystems([](Subsystem& subsystem) { subsystem.Quit(); });
}

void World::SetApplicationPaused(bool paused)
{
    if (applicationPaused == paused)
        return;
    // Changed first, so callbacks that ask ApplicationPaused() get the new state.
    applicationPaused = paused;
    for (Object* object : Detail::AllSceneObjects(false))
        for (Component* component : object->Components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && behaviour->live) {
                // Call takes only callbacks without arguments, so the same catch is written out
                // here.
                try {
                    behaviour->OnApplicationPause(paused);
                } catch (...) {
                    Log::CurrentException();
                }
            }
    ForSubsystems([paused](Subsystem& subsystem) { subsystem.ApplicationPause(paused); });
}

void World::MarkDestroy(Object& object)
{
    object.destroying = true;
    destroyObjects.push_back(&object);
}

void World::MarkDestroy(Component& component)
{
    component.destroying = true;
    destroyComponents.push_back(&component);
}

void World::DestroyPending()
{
    // By index, and again while callbacks destroy more: all of it goes in this same pass.
    while (!destroyComponents.empty() || !destroyObjects.empty()) {
        for (std::size_t i = 0; i < destroyComponents.size(); ++i) {
            Component* component = destroyComponents[i];
            // Emptied before the component is freed: Delete dereferences each non-null entry of
            // this queue, and a leftover pointer would dangle.
            destroyComponents[i] = nullptr;
            // A component of a destroyed object goes with the object.
            if (component && !component->Object().IsDestroying())
                DestroyNow(*component);
        }
        destroyComponents.clear();
        // Delete nulls the entries of everything it frees. With a parent and its child both
        // marked, deleting the parent empties both slots and the child is not destroyed twice.
        for (std::size_t i = 0; i < destroyObjects.size(); ++i)
            if (Object* object = destroyObjects[i])
                DestroyNow(*object);
        destroyObjects.clear();
    }
}

void World::DestroyNow(Component& component)
{
    // Taken now because the owner's list is needed at the end, where the component itself goes.
    Object& object = component.Object();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        RoutineScheduler::StopAll(behaviour);
        if (behaviour->live) {
            // Taken out of the lists before OnDisable, so a walk in progress no longer reaches it.
            behaviour->live = false;
            Unlist(*behaviour);
            Call(*behaviour, &Behaviour::OnDisable);
        }
        if (behaviour->created)
            Call(*behaviour, &Behaviour::OnDestroy);
        // Repeated after the callbacks, which may have enlisted or queued the behaviour again.
        RemoveFromLists(*behaviour);
    }
    std::erase_if(object.components, [&component](const auto& owned) { return owned.get() == &component; });
}

void World::TearDown(Object& object)
{
    // Set on each object of the subtree in turn, which makes DestroyPending leave their components
    // to the object.
    object.destroying = true;
    // Disable first, the whole subtree, as a deactivation would.
    if (object.callbacksOn)
        object.DisablePath();
    for (std::size_t i = 0; i < object.components.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(object.components[i].get())) {
            RoutineScheduler::StopAll(behaviour);
            if (behaviour->created) {
                // Cleared before the call, so OnDestroy cannot run a second time for this
                // behaviour.
                behaviour->created = false;
                Call(*behaviour, &Behaviour::OnDestroy);
            }
            RemoveFromLists(*behaviour);
        }
    // Parents get their callbacks before their children. Nothing is freed during the recursion, so
    // callbacks can still reach the whole subtree.
    for (std::size_t i = 0; i < object.transform->children.size(); ++i)
        TearDown(object.transform->children[i]->Object());
}

void World::DestroyNow(Object& object)
{
    TearDown(object);
    object.transform->Detach();
    // With the parent cleared, Delete does not detach the object a second time.
    object.transform->parent = nullptr;
    Delete(object);
}

void World::Delete(Object& object)
{
    // Children first; each unlinks itself from this object's list.
    while (!object.transform->children.empty()) {
        Transform* child = object.transform->children.back();
        // The link is cut from both sides here, so the recursive call skips Detach.
        object.transform->children.pop_back();
        child->parent = nullptr;
        Delete(child->Object());
    }
    if (object.transform->parent)
        object.transform->Detach();
    else if (object.scene)
        std::erase(object.scene->roots, object.transform);
    // Both queues may be under iteration in DestroyPending, so entries are nulled, not erased.
    std::replace(destroyObjects.begin(), destroyObjects.end(), &object, static_cast<Object*>(nullptr));
    std::replace_if(
        destroyComponents.begin(), destroyComponents.end(),
        [&object](const Component* component) { return component && &component->Object() == &object; }, nullptr);
    // Read only after the children are gone, since their swaps may have moved this object to
    // another slot.
    const std::size_t index = object.worldIndex;
    // Swap with the last: the list's order is never what the game sees.
    std::unique_ptr<Object> owned = std::move(objects[index]);
    // Deleting index 1 of 4 moves the object at 3 into slot 1 and sets its worldIndex to 1. The
    // last object needs no move.
    if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->worldIndex = index;
    }
    objects.pop_back();
    // The object's destructor runs only once the list is consistent again.
    owned.reset();
}

} // namespace Engine

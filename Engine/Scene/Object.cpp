/*
 * Keeps two things in step for each object: the activeInHierarchy flag and callbacksOn, which says
 * whether its behaviours have been switched on. Changes first run RecomputeActive over the
 * subtree, then SyncCallbacks, which goes through EnablePath or DisablePath where the two differ.
 * Callbacks may change the same object while these loops run, so state is set before each call and
 * checked again after it.
 */
#include "Engine/Scene/Object.h"

#include "Engine/Core/Routine.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"

namespace Engine {

Ref<Object> Object::Create(std::string name, Engine::Transform* parent)
{
    World& world = World::Current();
    std::unique_ptr<Object> made(new Object());
    made->name = std::move(name);
    Object& object = world.AddObject(std::move(made));
    // The Transform goes in first, because parenting and both subtree walks below go through it.
    object.Attach(std::unique_ptr<Component>(new Engine::Transform()));
    Engine::Scene* scene = parent ? parent->Object().Scene() : world.Scenes().ActiveScene();
    if (!scene)
        scene = &world.Scenes().CreateScene("Untitled");
    if (parent && parent->Object().IsTemplatePart()) {
        object.templatePart = true;
        scene = nullptr;
    }
    object.scene = scene;
    if (parent)
        object.transform->SetParent(parent, false);
    else if (scene)
        scene->roots.push_back(object.transform);
    object.RecomputeActive();
    object.SyncCallbacks();
    return Ref<Object>(object);
}

Ref<Object> Object::CreateTemplatePart(std::string name)
{
    World& world = World::Current();
    std::unique_ptr<Object> made(new Object());
    made->name = std::move(name);
    made->templatePart = true;
    Object& object = world.AddObject(std::move(made));
    object.Attach(std::unique_ptr<Component>(new Engine::Transform()));
    return Ref<Object>(object);
}

Object::~Object() = default;

void Object::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    activeSelf = value;
    // All flags below are settled before the first callback, so a callback never sees a
    // half-updated subtree.
    RecomputeActive();
    SyncCallbacks();
}

Object* Object::ParentObject() const
{
    Engine::Transform* parent = transform ? transform->Parent() : nullptr;
    return parent ? &parent->Object() : nullptr;
}

void Object::RecomputeActive()
{
    const Object* parent = ParentObject();
    // A root counts as having an active parent only when it is in a scene. A child whose own flag
    // is true under an inactive parent gets false && true, so it stays inactive.
    const bool parentActive = parent ? parent->activeInHierarchy : scene != nullptr;
    activeInHierarchy = parentActive && activeSelf && !templatePart;
    for (Engine::Transform* child : transform->children)
        child->Object().RecomputeActive();
}

// An active object that is still building, or is being destroyed with callbacks off, matches no
// branch, so its children are not visited from here either.
void Object::SyncCallbacks()
{
    if (activeInHierarchy && !callbacksOn && !building && !destroying)
        EnablePath();
    else if (!activeInHierarchy && callbacksOn)
        DisablePath();
    else if (callbacksOn || !activeInHierarchy)
        // This object matches; a child may not (it was building, or flags moved below).
        for (std::size_t i = 0; i < transform->children.size(); ++i)
            transform->children[i]->Object().SyncCallbacks();
}

bool Object::Wake(Behaviour& behaviour)
{
    if (!behaviour.created) {
        // Set before the call, so a nested Wake from inside OnCreate cannot run it a second time.
        behaviour.created = true;
        World::Call(behaviour, &Behaviour::OnCreate);
        // OnCreate may have deactivated the object; enabling must then not go on.
        if (!callbacksOn)
            return false;
    }
    if (behaviour.enabled && !behaviour.live && !behaviour.IsDestroying()) {
        // Marked live and enlisted before OnEnable, so a deactivation inside that callback finds
        // it live and runs the matching OnDisable.
        behaviour.live = true;
        World::Current().Enlist(behaviour);
        World::Call(behaviour, &Behaviour::OnEnable);
        if (!callbacksOn)
            return false;
    }
    return true;
}

void Object::EnablePath()
{
    // Set first, so a component added by a callback is woken by Attach at once. When the loop
    // reaches it later, its created and live flags keep the callbacks from repeating.
    callbacksOn = true;
    // By index: callbacks may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(components[i].get()))
            if (!Wake(*behaviour))
                return;
    for (std::size_t i = 0; i < transform->children.size(); ++i) {
        transform->children[i]->Object().SyncCallbacks();
        // A child's callback may have switched this object off; the remaining children were then
        // handled by DisablePath.
        if (!callbacksOn)
            return;
    }
}

void Object::DisablePath()
{
    // Cleared first, which also tells an EnablePath or Wake still running further up the stack to
    // stop.
    callbacksOn = false;
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour)
            continue;
        // Deactivation ends routines for good, even ones of disabled behaviours.
        RoutineScheduler::StopAll(behaviour);
        // Only live behaviours get OnDisable, so each one pairs with an earlier enable.
        if (behaviour->live) {
            behaviour->live = false;
            World::Current().Unlist(*behaviour);
            World::Call(*behaviour, &Behaviour::OnDisable);
        }
    }
    for (std::size_t i = 0; i < transform->children.size(); ++i)
        transform->children[i]->Object().SyncCallbacks();
}

// Takes ownership and sets the owner before any callback can run. With callbacks off, a behaviour
// just waits here until EnablePath wakes it.
Component* Object::Attach(std::unique_ptr<Component> component)
{
    Component* added = component.get();
    added->owner = this;
    added->classNumber = Detail::ComponentClassNumber(typeid(*added));
    components.push_back(std::move(component));
    if (auto* asTransform = dynamic_cast<Engine::Transform*>(added); asTransform && !transform)
        transform = asTransform;
    if (auto* behaviour = dynamic_cast<Behaviour*>(added); behaviour && callbacksOn)
        Wake(*behaviour);
    return added;
}

Component& Object::AddComponent(const TypeInfo& type)
{
    if (type.Kind() != TypeKind::Component || !type.createHandled)
        throw Error("\"" + type.Name() + "\" is not a component that can be added");
    if (&type == &TypeOf<Engine::Transform>())
        throw Error("every object has its one Transform");
    Handled* made = type.createHandled();
    auto* component = dynamic_cast<Component*>(made);
    if (!component) {
        // The factory handed over a raw pointer that no unique_ptr holds yet, so it is freed here
        // before the throw.
        delete made;
        throw Error("\"" + type.Name() + "\" is not a component");
    }
    return *Attach(std::unique_ptr<Component>(component));
}

std::vector<Component*> Object::Components() const
{
    std::vector<Component*> result;
    result.reserve(components.size());
    ListComponents(result);
    return result;
}

void Object::ListComponents(std::vector<Component*>& into) const
{
    for (const auto& component : components)
        into.push_back(component.get());
}

// Changes only the scene pointers; active flags, callbacks and the scenes' root lists are left
// alone.
void Object::SetSceneRecursive(Engine::Scene* value)
{
    scene = value;
    for (Engine::Transform* child : transform->children)
        child->Object().SetSceneRecursive(value);
}

// Clearing the mark runs nothing by itself; callbacks start at the next SyncCallbacks.
void Object::SetBuilding(bool value)
{
    building = value;
    for (Engine::Transform* child : transform->children)
        child->Object().SetBuilding(value);
}

void Destroy(Object* object)
{
    // Null and repeated calls do nothing, so an object is marked here only once.
    if (object && !object->IsDestroying())
        World::Current().MarkDestroy(*object);
}

void Destroy(Component* component)
{
    if (!component || component->IsDestroying())
        return;
    if (dynamic_cast<Transform*>(component))
        throw Error("a Transform goes only with its object");
    World::Current().MarkDestroy(*component);
}

} // namespace Engine

/*
 * Runs the actions that content binds by name. InvokeActions hands each one to Invoke, which
 * resolves the target object, then a component by type name, then the operation through that
 * component's TypeInfo, and calls it with the value Argument picks or with the pointer event.
 * Nothing found is cached, so names are resolved again at every call. A lookup that fails is
 * logged and ends only the action concerned.
 */
#include "Engine/Canvas/CanvasAction.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Scene/Object.h"

namespace Engine {

namespace {

// The match goes through IsA on registered types, not through comparing names. When several
// components qualify, the first in the object's component order wins.
Component* FindComponent(const Engine::Object& object, const std::string& typeName)
{
    const TypeInfo* wanted = TypeRegistry::Find(typeName);
    if (wanted == nullptr)
        return nullptr;
    for (Component* component : object.Components()) {
        const TypeInfo* type = component->Type();
        // One that is being destroyed is passed over, so that a live component of the same type
        // further on is still found.
        if (type != nullptr && !component->IsDestroying() && type->IsA(*wanted))
            return component;
    }
    return nullptr;
}

Value Argument(const CanvasAction& action, OperationArgument kind, const float* value)
{
    switch (kind) {
    case OperationArgument::Int:
        return Value(action.intArgument);
    case OperationArgument::Float:
        // Only float operations can take the live value. With floatArgument 1 and an incoming 0.7,
        // passEvent gives 0.7; without passEvent, or with no value, the result is 1.
        return Value(action.passEvent && value != nullptr ? *value : action.floatArgument);
    case OperationArgument::Bool:
        return Value(action.boolArgument);
    case OperationArgument::String:
        return Value(action.stringArgument);
    default:
        return Value();
    }
}

void Invoke(const CanvasAction& action, const PointerEvent* event, const float* value)
{
    Engine::Object* object = action.target.Get();
    if (object == nullptr) {
        Log::Warning("An interface action to \"{0}\" has no target", action.operation);
        return;
    }
    // SetActive belongs to the object and not to a component, so it is handled before the
    // reflection lookup, and only while the component name is empty.
    if (action.component.empty() && action.operation == "SetActive") {
        object->SetActive(action.boolArgument);
        return;
    }
    Component* component = FindComponent(*object, action.component);
    const TypeInfo* type = component != nullptr ? component->Type() : nullptr;
    // From here each step yields null when the one before it did, so an unknown component and an
    // unknown operation end in the same warning below.
    void* self = type != nullptr && type->fromHandled != nullptr ? type->fromHandled(component) : nullptr;
    void* declaring = nullptr;
    // FindOperation also fills `declaring`, and that pointer, not `self`, is what invoke receives.
    const OperationInfo* operation
        = self != nullptr ? type->FindOperation(action.operation, self, &declaring) : nullptr;
    if (operation == nullptr) {
        Log::Warning("{0} has no operation {1}.{2}", object->Name(), action.component, action.operation);
        return;
    }
    if (operation->argument == OperationArgument::Pointer) {
        // The event is passed on beside an empty Value, so its type is compared here first. An
        // action run without an event, as from a value change, stops here too.
        if (event == nullptr || operation->pointerType == nullptr || *operation->pointerType != typeid(PointerEvent)) {
            Log::Warning("{0}.{1} needs a pointer event", action.component, action.operation);
            return;
        }
        operation->invoke(declaring, Value(), event);
        return;
    }
    operation->invoke(declaring, Argument(action, operation->argument, value), nullptr);
}

} // namespace

void CanvasAction::Describe(TypeBuilder<CanvasAction>& type)
{
    type.Field("target", &CanvasAction::target);
    type.Field("component", &CanvasAction::component);
    type.Field("operation", &CanvasAction::operation);
    type.Field("passEvent", &CanvasAction::passEvent);
    type.Field("intArgument", &CanvasAction::intArgument);
    type.Field("floatArgument", &CanvasAction::floatArgument);
    type.Field("boolArgument", &CanvasAction::boolArgument);
    type.Field("stringArgument", &CanvasAction::stringArgument);
}

void InvokeActions(const CanvasActionList& actions, const PointerEvent* event, const float* value)
{
    // A copy: an action may destroy or rebuild the list's owner.
    const CanvasActionList copy = actions; // NOLINT(performance-unnecessary-copy-initialization)
    for (const CanvasAction& action : copy) {
        try {
            Invoke(action, event, value);
        } catch (...) {
            Log::CurrentException();
        }
    }
}

} // namespace Engine

#pragma once

#include <string>
#include <vector>

#include "Engine/Canvas/PointerDispatcher.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeBuilder.h"

namespace Engine {

class Object;

/// What content binds to a click, a change or a pointer event: an operation of a component on
/// the target object, found by name through reflection, or "SetActive" on the object itself.
/// The operation gets the argument of its kind, or the event when it takes one (or, for a
/// float operation bound to a change with `passEvent`, the new value).
struct CanvasAction {
    static void Describe(TypeBuilder<CanvasAction>& type);

    Ref<Engine::Object> target;
    std::string component; ///< Type name; empty with "SetActive".
    std::string operation;
    bool passEvent = false;
    int intArgument = 0;
    float floatArgument = 0;
    bool boolArgument = false;
    std::string stringArgument;
};

using CanvasActionList = std::vector<CanvasAction>;

/// Runs the actions in order. One that cannot be run (its target gone, an unknown component or
/// operation) is reported and skipped; an exception leaving one is logged and ends only that one.
void InvokeActions(const CanvasActionList& actions, const PointerEvent* event = nullptr, const float* value = nullptr);

} // namespace Engine

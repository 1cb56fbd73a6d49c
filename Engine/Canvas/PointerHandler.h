#pragma once

#include "Engine/Canvas/PointerDispatcher.h"

namespace Engine {

/// A component that answers pointer events on its object. Dispatch asks every enabled component
/// of the object that takes this role.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerEventKind kind) const = 0;
    virtual void OnPointer(PointerEventKind kind, const PointerEvent& event) = 0;
};

} // namespace Engine

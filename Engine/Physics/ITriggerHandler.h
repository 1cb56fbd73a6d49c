#pragma once

namespace Engine {

class Collider;

/// Implemented by components that want to hear of triggers met by a collider of their object (or of the
/// object's rigid body or character controller). `other` is the collider on the far side of the pair.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider& other) { static_cast<void>(other); }
    virtual void OnTriggerStay(Collider& other) { static_cast<void>(other); }
    virtual void OnTriggerExit(Collider& other) { static_cast<void>(other); }
};

} // namespace Engine

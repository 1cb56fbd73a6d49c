#pragma once

namespace Engine {

struct Collision;

/// Implemented by components that want to hear of solid contacts of a collider of their object (or of the
/// object's rigid body). At least one of the two bodies is moved by the simulation.
class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& collision) { static_cast<void>(collision); }
    virtual void OnCollisionStay(const Collision& collision) { static_cast<void>(collision); }
    virtual void OnCollisionExit(const Collision& collision) { static_cast<void>(collision); }
};

} // namespace Engine

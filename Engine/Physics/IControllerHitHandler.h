#pragma once

namespace Engine {

struct ControllerColliderHit;

/// Implemented by components on a character controller's object that want every contact of its moves,
/// told during the Move call.
class IControllerHitHandler {
public:
    virtual ~IControllerHitHandler() = default;
    virtual void OnControllerColliderHit(const ControllerColliderHit& hit) = 0;
};

} // namespace Engine

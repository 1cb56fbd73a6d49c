#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

class CharacterController;
class Collider;

/// One contact of a character controller's move, told while the move runs.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;        ///< Surface normal at the point, facing the character.
    Vector3 moveDirection; ///< Unit direction of the part of the move that met it.
    float moveLength = 0;
};

} // namespace Engine

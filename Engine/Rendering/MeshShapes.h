#pragma once

#include "Engine/Rendering/Mesh.h"

namespace Engine::MeshShapes {

/// A box of the given size round the origin, with flat faces.
MeshRef Box(Vector3 size = Vector3::One());
/// A UV sphere of the given radius round the origin.
MeshRef Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
/// A flat grid on the x-z plane facing up, from (0, 0) to size, with cells per side.
MeshRef Grid(Vector2 size, int cellsX, int cellsZ);
/// The twelve edges of a unit box, as line pairs, for wire drawing.
MeshRef WireBox();
/// Three circles of a unit-radius sphere, as line pairs.
MeshRef WireSphere(int segments = 32);

} // namespace Engine::MeshShapes

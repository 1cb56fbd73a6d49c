/*
 * Keeps the layer names and a 32 by 32 collision matrix stored as one bit mask per layer. Indices
 * are checked before use, so an out-of-range layer reads as unnamed and colliding with nothing,
 * and writes to it are ignored.
 */
#include "Engine/Physics/PhysicsLayers.h"

namespace Engine {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < PhysicsLayers::Count; }
} // namespace

PhysicsLayers::PhysicsLayers()
{
    matrix.fill(AllLayers);
    names[0] = "Default";
}

int PhysicsLayers::NameToLayer(std::string_view name) const
{
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<std::size_t>(i)] == name)
            return i;
    }
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) const
{
    static const std::string none;
    return InRange(layer) ? names[static_cast<std::size_t>(layer)] : none;
}

void PhysicsLayers::SetLayerName(int layer, std::string name)
{
    if (InRange(layer))
        names[static_cast<std::size_t>(layer)] = std::move(name);
}

bool PhysicsLayers::Collides(int a, int b) const
{
    return InRange(a) && InRange(b) && (matrix[static_cast<std::size_t>(a)] & MaskOf(b)) != 0;
}

void PhysicsLayers::SetCollides(int a, int b, bool collide)
{
    if (!InRange(a) || !InRange(b))
        return;
    // Both rows change to keep the matrix symmetric: SetCollides(0, 3, false) clears bit 3 of row
    // 0 and bit 0 of row 3.
    auto set
        = [collide](std::uint32_t& row, int layer) { row = collide ? (row | MaskOf(layer)) : (row & ~MaskOf(layer)); };
    set(matrix[static_cast<std::size_t>(a)], b);
    set(matrix[static_cast<std::size_t>(b)], a);
}

std::uint32_t PhysicsLayers::CollisionMask(int layer) const
{
    return InRange(layer) ? matrix[static_cast<std::size_t>(layer)] : 0u;
}

} // namespace Engine

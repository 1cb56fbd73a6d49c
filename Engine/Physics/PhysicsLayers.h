#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The 32 physics layers: their names and which pairs of them collide. A layer mask has bit n set for
/// layer n. Every pair collides until the collision matrix says otherwise.
class PhysicsLayers {
public:
    static constexpr int Count = 32;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    PhysicsLayers();

    /// The index of the layer with this name, -1 when no layer has it.
    int NameToLayer(std::string_view name) const;
    /// The layer's name, empty for an unnamed layer or an index out of range.
    const std::string& LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);

    /// Mask of the named layers; unknown names add nothing.
    template<typename... Names> std::uint32_t GetMask(Names... names) const
    {
        std::uint32_t mask = 0;
        ((mask |= MaskOf(NameToLayer(names))), ...);
        return mask;
    }

    /// Whether colliders on layers a and b touch. Symmetric; out-of-range layers never collide.
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);
    /// The layers that collide with this one, as a mask.
    std::uint32_t CollisionMask(int layer) const;

    static constexpr std::uint32_t MaskOf(int layer)
    {
        return layer >= 0 && layer < Count ? (1u << static_cast<unsigned>(layer)) : 0u;
    }

private:
    std::array<std::string, Count> names;
    std::array<std::uint32_t, Count> matrix; ///< Row per layer: the mask of layers it collides with.
};

} // namespace Engine

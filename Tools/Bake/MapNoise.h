#pragma once

#include <cstdint>

namespace Bake {

/// Seeded noise for the map: the same seed and point always give the same value on every machine.
class MapNoise {
public:
    /// A well-mixed 32-bit hash of three integers.
    static uint32_t Hash(uint32_t seed, int32_t x, int32_t z);
    /// Uniform in [0, 1) from a hash.
    static float Unit(uint32_t seed, int32_t x, int32_t z);
    /// Smooth value noise in [0, 1] with a feature size of one unit.
    static float Value(uint32_t seed, float x, float z);
    /// Octaves of value noise, each twice as fine and half as strong; in [0, 1].
    static float Fbm(uint32_t seed, float x, float z, int octaves);
};

/// A small deterministic random stream for scattering.
class MapRandom {
public:
    explicit MapRandom(uint32_t seed)
        : state(seed * 747796405u + 2891336453u)
    {
    }
    uint32_t Next();
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t state;
};

} // namespace Bake

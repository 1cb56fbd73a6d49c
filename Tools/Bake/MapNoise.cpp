/*
 * Builds repeatable noise out of integer hashing, with no stored tables. Fbm sums several calls to
 * Value, which blends the hashes of the four grid corners round a point, so neighbouring squares
 * share corners and join without a seam. MapRandom is separate: each draw advances its own state,
 * so the order of calls matters.
 */
#include "Tools/Bake/MapNoise.h"

#include <cmath>

namespace Bake {

uint32_t MapNoise::Hash(uint32_t seed, int32_t x, int32_t z)
{
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^ static_cast<uint32_t>(z) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

float MapNoise::Unit(uint32_t seed, int32_t x, int32_t z)
{
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result can't round up to 1.
    return static_cast<float>(Hash(seed, x, z) >> 8) / 16777216.0f;
}

float MapNoise::Value(uint32_t seed, float x, float z)
{
    // Floor, unlike a plain cast, keeps the fractions in [0, 1) for negative points too.
    const float fx = std::floor(x), fz = std::floor(z);
    const auto ix = static_cast<int32_t>(fx), iz = static_cast<int32_t>(fz);
    const float tx = x - fx, tz = z - fz;
    const float sx = tx * tx * (3 - 2 * tx), sz = tz * tz * (3 - 2 * tz);
    const float a = Unit(seed, ix, iz), b = Unit(seed, ix + 1, iz);
    const float c = Unit(seed, ix, iz + 1), d = Unit(seed, ix + 1, iz + 1);
    const float near = a + (b - a) * sx, far = c + (d - c) * sx;
    return near + (far - near) * sz;
}

float MapNoise::Fbm(uint32_t seed, float x, float z, int octaves)
{
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += Value(seed + static_cast<uint32_t>(o) * 101u, x, z) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        z *= 2.03f;
    }
    return sum / total;
}

uint32_t MapRandom::Next()
{
    state = state * 747796405u + 2891336453u;
    uint32_t word = ((state >> ((state >> 28u) + 4u)) ^ state) * 277803737u;
    return (word >> 22u) ^ word;
}

} // namespace Bake

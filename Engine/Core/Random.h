#pragma once

#include <cstdint>

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace Engine {

/// The game's one random stream: seeded, deterministic, the same on every machine.
class Random {
public:
    struct State {
        std::uint32_t s[4];
    };

    static void SetSeed(std::uint32_t seed);
    static State GetState() { return state; }
    static void SetState(State value) { state = value; }

    /// An integer in [min, max); min when they are equal; in (max, min] when reversed.
    static int Range(int min, int max);
    /// A real in [min, max], both ends included; reversed ends are accepted.
    static float Range(float min, float max);
    /// A real in [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    /// The next raw 32 bits.
    static std::uint32_t Next();

private:
    static inline State state = {{0x6c078965u, 0x2545f491u, 0x9e3779b9u, 0x7f4a7c15u}};
};

} // namespace Engine

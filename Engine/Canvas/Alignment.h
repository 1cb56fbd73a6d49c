#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

/// Where content sits inside a box, for text and layout groups alike.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AlignmentFraction(Alignment alignment)
{
    // The alignments run left to right in rows of three, top row first.
    const int index = static_cast<int>(alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

} // namespace Engine

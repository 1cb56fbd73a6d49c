/*
 * Keeps a minimum corner and a size, and derives the far corner, the centre and both hit tests
 * from them.
 */
#pragma once

#include "Engine/Math/Vector2.h"

namespace Engine {

/// An axis-aligned rectangle; on screen the origin is bottom left and y grows up.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h)
        : x(x_)
        , y(y_)
        , width(w)
        , height(h)
    {
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Half-open: with x 0 and width 10, a p.x of 0 is inside and 10 is not, so neighbours don't
    // both claim a shared edge.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const
    {
        // Strict comparisons, so rectangles that only touch don't overlap.
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine

#pragma once

#include "Engine/Canvas/CanvasDrawList.h"
#include "Engine/Canvas/Sprite.h"

namespace Engine {

/// How an image covers its rectangle.
struct ImageFill {
    enum class Type {
        Simple, ///< The sprite stretched over the rectangle.
        Sliced, ///< Corners kept, edges and middle stretched.
        Tiled,  ///< Repeated at the sprite's own size from the lower left.
        Filled  ///< A part of the sprite shown, as for a progress bar or a cool-down.
    };
    enum class Method {
        Horizontal,
        Vertical,
        Radial90,
        Radial180,
        Radial360
    };
    /// Where filling starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial90:
    /// the corner 0 lower left, 1 upper left, 2 upper right, 3 lower right. Radial180 and 360: the
    /// edge 0 bottom, 1 left, 2 top, 3 right.
    using Origin = int;

    Type type = Type::Simple;
    bool fillCenter = true; ///< Sliced: draw the middle part.
    Method method = Method::Radial360;
    Origin origin = 0;
    float amount = 1; ///< 0..1 of the fill shown.
    bool clockwise = true;
    bool preserveAspect = false; ///< Simple and Filled: fit the sprite's shape inside the rectangle.
};

/// Appends the triangles of an image in its own space. With no sprite the image is a plain
/// coloured rectangle (texture coordinates 0..1).
void BuildImageMesh(CanvasMesh& mesh, const Rect& rect, const Sprite* sprite, const ImageFill& fill, Color colour);

} // namespace Engine

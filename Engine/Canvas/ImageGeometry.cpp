/*
 * Builds the triangles for an image in its rectangle's coordinates, with y pointing up.
 * BuildImageMesh chooses the shape from the fill type and passes the work to helpers, which append
 * to the mesh they are given. Partial fills and cropped tiles cut the texture coordinates by the
 * same share as the area, so the picture is uncovered rather than squeezed. Angles are in radians
 * and grow counter-clockwise.
 */
#include "Engine/Canvas/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// More tiles than this are drawn larger, so a tiny sprite cannot flood the vertex list.
constexpr float MaxTiles = 4096;

Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

/// Maps a point of `rect` to the matching point of `uv`.
Vector2 UvAt(const Rect& rect, const Rect& uv, Vector2 p)
{
    const Vector2 t {
        rect.width != 0 ? (p.x - rect.x) / rect.width : 0, rect.height != 0 ? (p.y - rect.y) / rect.height : 0};
    return Lerp2(uv.Min(), uv.Max(), t);
}

// Fits the sprite's shape inside rect and centres it. A square sprite in 200 x 100 becomes 100 x
// 100, moved right by 50. Without a sprite or with an empty size, rect comes back unchanged.
Rect PreserveAspect(const Rect& rect, const Sprite* sprite)
{
    if (sprite == nullptr || sprite->pixelSize.x <= 0 || sprite->pixelSize.y <= 0 || rect.width <= 0
        || rect.height <= 0)
        return rect;
    const float aspect = sprite->pixelSize.x / sprite->pixelSize.y;
    Rect fitted = rect;
    if (rect.width / rect.height > aspect) {
        fitted.width = rect.height * aspect;
        fitted.x += (rect.width - fitted.width) * 0.5f;
    } else {
        fitted.height = rect.width / aspect;
        fitted.y += (rect.height - fitted.height) * 0.5f;
    }
    return fitted;
}

void BuildSliced(CanvasMesh& mesh, const Rect& rect, const Sprite& sprite, bool fillCenter, Color colour)
{
    // Four lines across and four up cut the rectangle into nine cells; corners keep their size
    // while edges and middle stretch. border holds left, bottom, right and top in sprite pixels.
    Vector4 border = sprite.border;
    // Borders in layout units, shrunk together when the rectangle is smaller than they are.
    float left = border.x / sprite.pixelsPerUnit, right = border.z / sprite.pixelsPerUnit;
    float bottom = border.y / sprite.pixelsPerUnit, top = border.w / sprite.pixelsPerUnit;
    // Borders of 10 and 10 in a width of 10 are scaled by 0.5 to 5 each, so the inner lines meet
    // instead of crossing.
    if (left + right > rect.width && left + right > 0) {
        const float s = std::max(0.0f, rect.width) / (left + right);
        left *= s;
        right *= s;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float s = std::max(0.0f, rect.height) / (bottom + top);
        bottom *= s;
        top *= s;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
    const Rect& uv = sprite.uv;
    // Texture units per sprite pixel: a uv width of 0.25 over 64 pixels makes a border of 16 cover
    // 0.0625. The cut uses the unshrunk border, so a shrunk corner still shows its whole part of
    // the picture.
    const float du = sprite.pixelSize.x > 0 ? uv.width / sprite.pixelSize.x : 0;
    const float dv = sprite.pixelSize.y > 0 ? uv.height / sprite.pixelSize.y : 0;
    const float us[4] = {uv.x, uv.x + border.x * du, uv.x + uv.width - border.z * du, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + border.y * dv, uv.y + uv.height - border.w * dv, uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter)
                continue;
            const Rect cell {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0)
                continue;
            mesh.AddQuad(cell, {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, colour);
        }
    }
}

void BuildTiled(CanvasMesh& mesh, const Rect& rect, const Sprite& sprite, Color colour)
{
    Vector2 tile = sprite.UnitSize();
    // The negated test also sends NaN sizes to the single quad; a zero tile would keep the loops
    // below from advancing.
    if (!(tile.x > 0 && tile.y > 0) || rect.width <= 0 || rect.height <= 0) {
        mesh.AddQuad(rect, sprite.uv, colour);
        return;
    }
    const float count = std::ceil(rect.width / tile.x) * std::ceil(rect.height / tile.y);
    // Both axes grow by the root, so the count falls by the full ratio: 16384 tiles scale by 2 and
    // become about 4096.
    if (count > MaxTiles)
        tile *= std::sqrt(count / MaxTiles);
    for (float y = rect.y; y < rect.y + rect.height; y += tile.y) {
        const float h = std::min(tile.y, rect.y + rect.height - y);
        for (float x = rect.x; x < rect.x + rect.width; x += tile.x) {
            const float w = std::min(tile.x, rect.x + rect.width - x);
            const Rect& uv = sprite.uv;
            // Tiles at the right and top are cropped: width 250 with tiles of 100 ends in a tile
            // 50 wide showing half of uv.
            mesh.AddQuad({x, y, w, h}, {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y}, colour);
        }
    }
}

void BuildLinearFill(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const ImageFill& fill, Color colour)
{
    const float amount = Clamp01(fill.amount);
    if (amount <= 0)
        return;
    Rect part = rect;
    Rect partUv = uv;
    const bool horizontal = fill.method == ImageFill::Method::Horizontal;
    float& position = horizontal ? part.x : part.y;
    float& length = horizontal ? part.width : part.height;
    float& uvPosition = horizontal ? partUv.x : partUv.y;
    float& uvLength = horizontal ? partUv.width : partUv.height;
    // The shift needs the full length, so it comes before the scaling below. With x 0, width 200
    // and amount 0.25 the part starts at 150 and is 50 wide. Any other origin fills from the left
    // or bottom.
    if (fill.origin == 1) { // from the right or the top
        position += length * (1 - amount);
        uvPosition += uvLength * (1 - amount);
    }
    length *= amount;
    uvLength *= amount;
    mesh.AddQuad(part, partUv, colour);
}

/// Where a ray from `centre` in direction `angle` leaves the rectangle.
Vector2 RayToEdge(const Rect& rect, Vector2 centre, float angle)
{
    const Vector2 direction {std::cos(angle), std::sin(angle)};
    // The nearest side the ray heads for wins. The direction has length 1, so at least one test
    // passes and t becomes finite; the thresholds avoid dividing by almost zero.
    float t = Infinity;
    if (direction.x > 1e-6f)
        t = std::min(t, (rect.x + rect.width - centre.x) / direction.x);
    if (direction.x < -1e-6f)
        t = std::min(t, (rect.x - centre.x) / direction.x);
    if (direction.y > 1e-6f)
        t = std::min(t, (rect.y + rect.height - centre.y) / direction.y);
    if (direction.y < -1e-6f)
        t = std::min(t, (rect.y - centre.y) / direction.y);
    return centre + direction * std::max(0.0f, t);
}

void BuildRadialFill(CanvasMesh& mesh, const Rect& rect, const Rect& uv, const ImageFill& fill, Color colour)
{
    const float amount = Clamp01(fill.amount);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0)
        return;
    // Wraps the value into 0..3, negatives included: 5 becomes 1 and -1 becomes 3.
    const int origin = ((fill.origin % 4) + 4) % 4;
    Vector2 centre = rect.Center();
    float inward = 0; // direction from the centre into the rectangle, radians
    float range = 2 * Pi;
    float start = 0;
    if (fill.method == ImageFill::Method::Radial90) {
        const Vector2 corners[4]
            = {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
        const float inwards[4] = {45, -45, -135, 135};
        centre = corners[origin];
        inward = inwards[origin] * Deg2Rad;
        range = Pi / 2;
        // For origin 0, the bottom left corner, inward is 45 degrees, so a clockwise fill starts
        // at 90, along the left edge, and turns towards 0, along the bottom.
        start = fill.clockwise ? inward + range / 2 : inward - range / 2;
    } else if (fill.method == ImageFill::Method::Radial180) {
        const Vector2 edges[4] = {
            {centre.x, rect.y}, {rect.x, centre.y}, {centre.x, rect.y + rect.height}, {rect.x + rect.width, centre.y}};
        const float inwards[4] = {90, 0, -90, 180};
        centre = edges[origin];
        inward = inwards[origin] * Deg2Rad;
        range = Pi;
        start = fill.clockwise ? inward + range / 2 : inward - range / 2;
    } else {
        // By origin, the fill starts at the middle of the bottom, left, top or right side.
        const float starts[4] = {-90, 180, 90, 0};
        start = starts[origin] * Deg2Rad;
    }
    const float sweep = (fill.clockwise ? -range : range) * amount;

    // The fan's rim: the start, every corner the sweep passes, and the end.
    std::vector<float> angles {start};
    // Pairs of turning distance and angle. Without these corners, a triangle spanning two sides
    // would cut the corner off.
    std::vector<std::pair<float, float>> corners;
    for (const Vector2 corner :
        {rect.Min(), Vector2 {rect.x, rect.y + rect.height}, rect.Max(), Vector2 {rect.x + rect.width, rect.y}}) {
        const Vector2 d = corner - centre;
        // With Radial90 the centre is itself a corner, which has no direction from there.
        if (d.SqrMagnitude() < 1e-8f)
            continue;
        float delta = std::atan2(d.y, d.x) - start;
        // Wraps the turn to the sweep's sign. Clockwise from 90 degrees, a corner at 135 is -315
        // away, not 45.
        if (sweep > 0)
            delta = delta - std::floor(delta / (2 * Pi)) * 2 * Pi;
        else
            delta = delta - std::ceil(delta / (2 * Pi)) * 2 * Pi;
        // Corners at the very start or end are left out, as they would only add empty triangles.
        if (std::fabs(delta) > 1e-5f && std::fabs(delta) < std::fabs(sweep) - 1e-5f)
            corners.emplace_back(std::fabs(delta), start + delta);
    }
    // The corners were collected in a fixed order; the rim needs them in the order the sweep meets
    // them.
    std::sort(corners.begin(), corners.end());
    for (const auto& [distance, angle] : corners)
        angles.push_back(angle);
    angles.push_back(start + sweep);

    const CanvasVertex hub {centre, UvAt(rect, uv, centre), colour};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = RayToEdge(rect, centre, angles[i]);
        const Vector2 b = RayToEdge(rect, centre, angles[i + 1]);
        // Counter-clockwise winding whichever way the fill turns.
        const CanvasVertex va {a, UvAt(rect, uv, a), colour};
        const CanvasVertex vb {b, UvAt(rect, uv, b), colour};
        if (sweep > 0)
            mesh.AddTriangle(hub, va, vb);
        else
            mesh.AddTriangle(hub, vb, va);
    }
}

} // namespace

// sprite may be null, and uv then spans 0..1. Slicing without a border and tiling without a sprite
// end as one stretched quad. preserveAspect counts only for Simple and Filled.
void BuildImageMesh(CanvasMesh& mesh, const Rect& rect, const Sprite* sprite, const ImageFill& fill, Color colour)
{
    const Rect uv = sprite != nullptr ? sprite->uv : Rect {0, 0, 1, 1};
    switch (fill.type) {
    case ImageFill::Type::Simple:
        mesh.AddQuad(fill.preserveAspect ? PreserveAspect(rect, sprite) : rect, uv, colour);
        return;
    case ImageFill::Type::Sliced:
        if (sprite != nullptr && sprite->HasBorder())
            BuildSliced(mesh, rect, *sprite, fill.fillCenter, colour);
        else
            mesh.AddQuad(rect, uv, colour);
        return;
    case ImageFill::Type::Tiled:
        if (sprite != nullptr)
            BuildTiled(mesh, rect, *sprite, colour);
        else
            mesh.AddQuad(rect, uv, colour);
        return;
    case ImageFill::Type::Filled: {
        const Rect area = fill.preserveAspect ? PreserveAspect(rect, sprite) : rect;
        if (fill.method == ImageFill::Method::Horizontal || fill.method == ImageFill::Method::Vertical)
            BuildLinearFill(mesh, area, uv, fill, colour);
        else
            BuildRadialFill(mesh, area, uv, fill, colour);
        return;
    }
    }
}

} // namespace Engine

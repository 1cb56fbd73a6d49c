/*
 * Paints a baked map as a top-down picture in two passes. The first colours each pixel from the
 * splat image, a ripple, the slope of the ground and the water depth; the second goes through the
 * scenery cells and blends a crown or a box over that ground for the models it recognises. The
 * ground must be finished first, because marks mix with the pixels already there. World z grows up
 * the picture while rows run down, so both passes flip it.
 */
#include "Tools/Bake/MapPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Bake {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Eases from 0 at low to 1 at high, flat at both ends. The two bounds must differ, or the division
// has no meaning. Smooth(0.25, 0.75, 0.5) gives t = 0.5 and returns 0.5.
float Smooth(float low, float high, float x)
{
    const float t = std::clamp((x - low) / (high - low), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Scaled(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

/// The ground height at a world point, bilinear between the samples.
float HeightAt(const Engine::HeightMap& map, float x, float z)
{
    // Stopping just short of the last sample keeps ix + 1 inside the grid: with 5 columns fx ends
    // at 3.999, so ix is 3 and its neighbour 4. Points outside the map take the border's height.
    // The grid needs at least two columns and two rows.
    const float fx = std::clamp(x / map.size.x * static_cast<float>(map.columns - 1), 0.0f, map.columns - 1.001f);
    const float fz = std::clamp(z / map.size.y * static_cast<float>(map.rows - 1), 0.0f, map.rows - 1.001f);
    const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
    const float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    const float a = map.Sample(ix, iz) + (map.Sample(ix + 1, iz) - map.Sample(ix, iz)) * tx;
    const float b = map.Sample(ix, iz + 1) + (map.Sample(ix + 1, iz + 1) - map.Sample(ix, iz + 1)) * tx;
    return a + (b - a) * tz;
}

/// A cheap, fixed ripple of light and dark so the grass is not one flat green.
float Mottle(float x, float z)
{
    // The two waves add at most 0.25 each way, so the result stays within 0 to 1.
    return 0.5f + 0.25f * std::sin(x * 0.021f + std::sin(z * 0.017f) * 2.1f)
        + 0.25f * std::sin(z * 0.026f + std::sin(x * 0.013f) * 1.7f);
}

Color Ground(const MapBake& bake, float x, float z)
{
    const Color grassLight {0.5f, 0.74f, 0.3f, 1}, grassDark {0.3f, 0.55f, 0.2f, 1}, grassWarm {0.68f, 0.76f, 0.3f, 1};
    const Color dirt {0.7f, 0.55f, 0.38f, 1}, sand {0.9f, 0.82f, 0.6f, 1};
    const Vector2 size = bake.heights.size;
    const Color splat = bake.splat.Sample(x / size.x, z / size.y);
    const float mottle = Mottle(x, z);
    Color colour = Mix(grassLight, grassWarm, Smooth(0.55f, 0.95f, mottle) * 0.6f);
    // The ripple shifts the splat's blue by up to 0.2 either way: with blue at 0, a mottle of 0.25
    // still darkens by 0.1, while a mottle above 0.5 adds nothing.
    colour = Mix(colour, grassDark, std::clamp(splat.b + (0.5f - mottle) * 0.4f, 0.0f, 1.0f));
    // Later layers cover earlier ones, so dirt wins over sand where both are strong.
    colour = Mix(colour, sand, Smooth(0.25f, 0.75f, splat.g));
    colour = Mix(colour, dirt, Smooth(0.3f, 0.7f, splat.r));
    // A splat alpha of 1 leaves the colour alone; 0 darkens it to 0.4 of its brightness.
    colour = Scaled(colour, 1 - 0.6f * (1 - splat.a));
    // Light from the upper left, as on a drawn map.
    const float step = 2;
    // The height samples lie 4 units apart, which is why the normal's y below is 2 * step.
    const float dx = HeightAt(bake.heights, x + step, z) - HeightAt(bake.heights, x - step, z);
    const float dz = HeightAt(bake.heights, x, z + step) - HeightAt(bake.heights, x, z - step);
    const Vector3 normal = Vector3(-dx, 2 * step, -dz).Normalized();
    const Vector3 light = Vector3(-0.5f, 0.75f, 0.45f).Normalized();
    // Flat ground comes out near 1.02, and slopes turned away from the light stop at 0.72 instead
    // of going black.
    const float shade = 0.72f + 0.4f * std::max(0.0f, Vector3::Dot(normal, light));
    colour = Scaled(colour, std::min(shade, 1.12f));
    const float depth = bake.waterLevel - HeightAt(bake.heights, x, z);
    if (depth > 0) {
        const Color shallow {0.45f, 0.75f, 0.88f, 1}, deep {0.2f, 0.5f, 0.78f, 1};
        // Shallow blue fades in over the first 0.6 units, so the shore has no hard line, and deep
        // blue takes over fully at 4. At a depth of 0.3 the ground and the shallow colour mix half
        // and half.
        colour = Mix(Mix(colour, shallow, Smooth(0.0f, 0.6f, depth)), deep, Smooth(0.5f, 4.0f, depth));
    }
    colour.a = 1;
    return colour;
}

/// Scenery as the map shows it: what kind of mark, its colour and its size in units.
struct Mark {
    enum class Shape {
        None,
        Crown,
        Box
    } shape = Shape::None;
    Color colour;
    float radius = 0; ///< Crowns.
};

// Matches by part of the name, case-sensitively, and the first hit wins, so the order of the tests
// matters: a name with both "Oak" and "Fence" gets the oak's crown. Names that match nothing
// return Shape::None and are not drawn. Boxes leave radius at 0, since their size comes from the
// kind's solid extents.
Mark MarkOf(const std::string& model)
{
    const auto has = [&](const char* name) { return model.find(name) != std::string::npos; };
    if (has("Oak"))
        return {Mark::Shape::Crown, {0.22f, 0.45f, 0.16f, 1}, 11};
    if (has("Pine"))
        return {Mark::Shape::Crown, {0.13f, 0.36f, 0.2f, 1}, 7};
    if (has("AppleTree"))
        return {Mark::Shape::Crown, {0.36f, 0.58f, 0.22f, 1}, 8};
    if (has("Boulder"))
        return {Mark::Shape::Crown, {0.55f, 0.56f, 0.5f, 1}, 6};
    if (has("Birch"))
        return {Mark::Shape::Crown, {0.42f, 0.6f, 0.2f, 1}, 8};
    if (has("Bush"))
        return {Mark::Shape::Crown, {0.26f, 0.5f, 0.2f, 1}, 4};
    if (has("Barn"))
        return {Mark::Shape::Box, {0.72f, 0.26f, 0.2f, 1}};
    if (has("Farmhouse"))
        return {Mark::Shape::Box, {0.8f, 0.45f, 0.3f, 1}};
    if (has("Coop") || has("Well") || has("HayBale"))
        return {Mark::Shape::Box, {0.85f, 0.7f, 0.4f, 1}};
    if (has("Rock"))
        return {Mark::Shape::Crown, {0.62f, 0.62f, 0.6f, 1}, 2.5f};
    if (has("Fence"))
        return {Mark::Shape::Box, {0.55f, 0.38f, 0.22f, 1}};
    return {};
}

void Blend(Image& picture, int px, int py, Color colour, float alpha)
{
    // Marks near the border reach past the picture, so pixels outside it are dropped here and the
    // drawing loops need no bounds of their own.
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height || alpha <= 0)
        return;
    const Color under = picture.Get(px, py);
    picture.Set(px, py, Mix(under, colour, std::min(alpha, 1.0f)));
}

void DrawCrown(Image& picture, float cx, float cy, float radius, Color colour)
{
    const int r = static_cast<int>(std::ceil(radius + 2));
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const float px = static_cast<float>(x), py = static_cast<float>(y);
            const float d = std::sqrt(px * px + py * py);
            // A soft shadow to the lower right, then the crown lit from the upper left.
            const float sx = px - radius * 0.3f, sy = py - radius * 0.3f;
            const float shadow = std::sqrt(sx * sx + sy * sy);
            // Each pixel takes its shadow before its crown, so the opaque crown hides the shadow
            // beneath it and only the part sticking out shows.
            Blend(picture, static_cast<int>(cx) + x, static_cast<int>(cy) + y, {0.1f, 0.2f, 0.08f, 1},
                std::clamp(radius - shadow + 0.5f, 0.0f, 1.0f) * 0.35f);
            // Brightest at a point 0.35 of the radius up and left of the centre, where the factor
            // below reaches 1.3; the centre itself has lit = 0.825. The radius must be above 0,
            // and the caller passes at least 1.
            const float lit = std::clamp(1.0f
                    - ((px + radius * 0.35f) * (px + radius * 0.35f) + (py + radius * 0.35f) * (py + radius * 0.35f))
                        / (radius * radius * 1.4f),
                0.0f, 1.0f);
            Blend(picture, static_cast<int>(cx) + x, static_cast<int>(cy) + y, Scaled(colour, 0.85f + 0.45f * lit),
                std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
        }
}

void DrawBox(Image& picture, float cx, float cy, float halfX, float halfZ, float yaw, Color colour)
{
    const float radians = yaw * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Half the diagonal covers the box at any yaw, with a pixel to spare for the soft edge.
    const int r = static_cast<int>(std::ceil(std::sqrt(halfX * halfX + halfZ * halfZ) + 1));
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            // Picture y runs down, world z up.
            const float wx = static_cast<float>(x), wz = -static_cast<float>(y);
            // Turns the pixel's offset into the box's own axes, so the edge test can treat the box
            // as unrotated.
            const float lx = wx * c - wz * s, lz = wx * s + wz * c;
            const float edge = std::min(halfX - std::abs(lx), halfZ - std::abs(lz));
            // Runs from 0 on the box's middle line to 1 at its sides, shading it from 1.1 down to
            // 0.85 like a pitched roof.
            const float ridge = std::abs(lx) / std::max(halfX, 0.01f);
            Blend(picture, static_cast<int>(cx) + x, static_cast<int>(cy) + y, Scaled(colour, 1.1f - 0.25f * ridge),
                std::clamp(edge + 0.5f, 0.0f, 1.0f));
        }
}

} // namespace

Image DrawMapPicture(const MapBake& bake, int side)
{
    Image picture(side, side);
    const Vector2 size = bake.heights.size;
    const float perPixel = size.x / static_cast<float>(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float wx = (static_cast<float>(x) + 0.5f) * perPixel;
            // Samples at pixel centres. With 100 rows over 200 units, row 0 reads z = 199 and row
            // 99 reads z = 1.
            const float wz = size.y - (static_cast<float>(y) + 0.5f) * size.y / static_cast<float>(side);
            picture.Set(x, y, Ground(bake, wx, wz));
        }
    const float toPixel = static_cast<float>(side) / size.x;
    for (const std::vector<Engine::SceneryData::Instance>& cell : bake.scenery.cells)
        for (const Engine::SceneryData::Instance& copy : cell) {
            const Engine::SceneryData::Kind& kind = bake.scenery.kinds[copy.kind];
            const Mark mark = MarkOf(kind.model);
            const float cx = copy.position.x * toPixel;
            const float cy = (size.y - copy.position.z) * static_cast<float>(side) / size.y;
            // The lower limits keep small things visible: a rock of radius 2.5 at 0.25 pixels per
            // unit would be 0.625 pixels, and is drawn at 1. Box models whose solid.x is 0 are
            // left out.
            if (mark.shape == Mark::Shape::Crown)
                DrawCrown(picture, cx, cy, std::max(mark.radius * copy.scale * toPixel, 1.0f), mark.colour);
            else if (mark.shape == Mark::Shape::Box && kind.solid.x > 0)
                DrawBox(picture, cx, cy, std::max(kind.solid.x * copy.scale * toPixel, 0.8f),
                    std::max(kind.solid.z * copy.scale * toPixel, 0.8f), copy.yaw, mark.colour);
        }
    return picture;
}

} // namespace Bake

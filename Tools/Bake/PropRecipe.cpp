/*
 * Turns a parsed props recipe into coloured triangle meshes, one model after another.
 * PropRecipe::Read derives a seed from each model's place in the list, ReadModel builds the full
 * mesh and, on request, a coarser one, and ReadMesh walks the parts and sends every copy through
 * AddPart to the builder for its shape. The builders keep no state between calls: they append to
 * the mesh they are handed, so shared-vertex shapes must count their indices from the vertices
 * already there. Chance values start from seeds made of list positions or given in the recipe. A
 * bad value throws RecipeError, which ends the whole read.
 */
#include "Tools/Bake/PropRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Math/Quaternion.h"
#include "Tools/Bake/MapNoise.h"

namespace Bake {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// Where a part copy goes: turned by yaw about y, tilted, then moved.
struct Placement {
    // A part without a ring is added with a default Placement and relies on this turn leaving it
    // as written.
    Quaternion turn = Quaternion::Identity();
    Vector3 offset;
    Vector3 Apply(Vector3 p) const { return turn * p + offset; }
};

/// A count of rings or sides cut to a share of itself for a far model, never below least.
int Fewer(int count, float detail, int least)
{
    // Rounds to the nearest count: 7 rings at 0.5 give lround(3.5) = 4, while 8 sides at 0.25 give
    // 2, raised to a least of 3. At full detail the count passes through as written, without the
    // lower limit.
    return detail >= 1 ? count : std::max(least, static_cast<int>(std::lround(static_cast<float>(count) * detail)));
}

/// A colour lightened or darkened by a factor; vertex colours stay within 0..1.
Color Shade(Color c, float factor)
{
    const auto channel = [factor](float value) { return std::clamp(value * factor, 0.0f, 1.0f); };
    return {channel(c.r), channel(c.g), channel(c.b), 1};
}

// Builds a grid of rings + 1 rows by segments + 1 columns. The last column repeats the place of
// the first, so the index loop needs no wrap-around. The default 7 rings give 14 segments, hence 8
// * 15 = 120 vertices and 14 * (2 * 7 - 2) = 168 triangles.
void Sphere(PropMesh& mesh, const RecipeNode& part, const Placement& place, Color color, uint32_t seed, float detail)
{
    const Vector3 at = part["at"].Vec3(), radii = part["radii"].Vec3();
    const float lumps = part.Number("lumps", 0);
    const int rings = Fewer(part.Has("rings") ? part["rings"].Integer() : 7, detail, 2);
    const int segments = rings * 2;
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float polar = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float around = 2 * pi * static_cast<float>(s % segments) / static_cast<float>(segments);
            const Vector3 unit(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
            // The wobble repeats at the seam and is still at the poles, so the surface stays closed.
            const float wobble
                = r == 0 || r == rings ? 0.0f : (MapNoise::Unit(seed, r, s % segments) - 0.5f) * 2 * lumps;
            const Vector3 local(unit.x * radii.x, unit.y * radii.y, unit.z * radii.z);
            // An ellipsoid's normal runs along unit / radii, not along the point: with radii (2,
            // 1, 1), unit (0.7, 0.7, 0) gives (0.35, 0.7, 0), steeper than the point's own
            // direction. Every radius must therefore be other than 0. The wobble is left out, so
            // lumps change the outline but not the normals.
            const Vector3 normal(unit.x / radii.x, unit.y / radii.y, unit.z / radii.z);
            // The shifted seed draws the tone apart from the wobble, and the last term makes the
            // top 0.16 lighter than the bottom before the noise is counted.
            const float tone = 0.9f + 0.12f * MapNoise::Unit(seed + 7, r, s % segments) + 0.08f * unit.y;
            mesh.vertices.push_back(
                {place.Apply(at + local * (1 + wobble)), (place.turn * normal).Normalized(), Shade(color, tone)});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // a and b are neighbours on the upper row, c and d the ones below them; rows run from
            // the top pole down.
            const uint32_t a = first + r * row + s, b = a + 1, c = a + row, d = c + 1;
            // At the poles one triangle of each pair has no area: leave it out.
            if (r != 0)
                mesh.triangles.insert(mesh.triangles.end(), {a, b, d});
            if (r + 1 != static_cast<uint32_t>(rings))
                mesh.triangles.insert(mesh.triangles.end(), {a, d, c});
        }
}

// The side is a strip of vertex pairs, foot then top, with smooth normals. The caps go through
// AddFlat and get vertices of their own, which keeps the rim a hard edge. Without an `axis` the
// piece stands straight up from `at`.
void Cylinder(PropMesh& mesh, const RecipeNode& part, const Placement& place, Color color, float detail)
{
    const Vector3 at = part["at"].Vec3();
    const float height = part["height"].Number(), radius = part["radius"].Number();
    const float top = part.Number("top", radius);
    const int sides = Fewer(part.Has("sides") ? part["sides"].Integer() : 8, detail, 3);
    Quaternion axis = Quaternion::Identity();
    if (part.Has("axis")) {
        const Vector3 direction = part["axis"].Vec3().Normalized();
        axis = Quaternion::FromToRotation(Vector3::Up(), direction);
    }
    auto point = [&](float a, float r, float y) {
        return place.Apply(at + axis * Vector3(std::cos(a) * r, y, std::sin(a) * r));
    };
    // The upward part of the side's normal. A cone of radius 1, top 0 and height 2 has slope 0.5:
    // the normal (1, 0.5) is square to the side's line (-1, 2), since -1 + 1 = 0. The height
    // divides here, so it must not be 0.
    const float slope = (radius - top) / height;
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int s = 0; s <= sides; ++s) {
        const float a = 2 * pi * static_cast<float>(s % sides) / static_cast<float>(sides);
        const Vector3 normal = (place.turn * (axis * Vector3(std::cos(a), slope, std::sin(a)))).Normalized();
        mesh.vertices.push_back({point(a, radius, 0), normal, Shade(color, 0.92f)});
        mesh.vertices.push_back({point(a, top, height), normal, Shade(color, 1.04f)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s) {
        // Vertices come in pairs, so a and b are the foot and top of this side's start, c and d
        // those of its end. The extra pair pushed at s == sides serves the last side.
        const uint32_t a = first + 2 * s, b = a + 1, c = a + 2, d = a + 3;
        // A cone's point, or a bottom of no width, leaves one triangle of each pair without area.
        if (top > 0)
            mesh.triangles.insert(mesh.triangles.end(), {a, b, d});
        if (radius > 0)
            mesh.triangles.insert(mesh.triangles.end(), {a, d, c});
    }
    // Caps: the top always, the bottom only where it can be seen (a lying or raised piece).
    for (int s = 0; s < sides; ++s) {
        const float a0 = 2 * pi * static_cast<float>(s) / static_cast<float>(sides);
        const float a1 = 2 * pi * static_cast<float>(s + 1) / static_cast<float>(sides);
        if (top > 0)
            mesh.AddFlat(point(0, 0, height), point(a1, top, height), point(a0, top, height), Shade(color, 1.08f));
        // An explicit `bottom` wins. Without one only a part with an `axis` gets this cap, so an
        // upright cylinder raised off the ground has to ask for it.
        if (part.Boolean("bottom", part.Has("axis")))
            mesh.AddFlat(point(0, 0, 0), point(a0, radius, 0), point(a1, radius, 0), Shade(color, 0.95f));
    }
}

// `size` is the full extent, halved because corners are written as -1 or 1 times the half size.
// The box's own yaw turns it about its centre before the placement acts. It takes no detail, so a
// far model keeps all 12 triangles.
void Box(PropMesh& mesh, const RecipeNode& part, const Placement& place, Color color)
{
    const Vector3 at = part["at"].Vec3(), half = part["size"].Vec3() * 0.5f;
    const Quaternion yaw = Quaternion::Euler(0, part.Number("yaw", 0), 0);
    auto corner = [&](float x, float y, float z) {
        return place.Apply(at + yaw * Vector3(x * half.x, y * half.y, z * half.z));
    };
    // Each face as four corners going round so that the face's normal points out.
    const float faces[6][4][3] = {
        {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
        {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
        {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},
        {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},
        {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},
    };
    for (const auto& face : faces) {
        const Vector3 a = corner(face[0][0], face[0][1], face[0][2]), b = corner(face[1][0], face[1][1], face[1][2]);
        const Vector3 c = corner(face[2][0], face[2][1], face[2][2]), d = corner(face[3][0], face[3][1], face[3][2]);
        // Both halves keep the corner order of the table, which decides where the flat normal
        // points. For the first face b - a runs along (0, 2, 0) and c - a along (0, 2, 2); their
        // cross product (4, 0, 0) points out along +x. Listing a face's corners backwards would
        // turn it inside out.
        mesh.AddFlat(a, b, c, color);
        mesh.AddFlat(a, c, d, color);
    }
}

// `at` is the middle of the base and the ridge lies size.y above it; eight flat triangles close
// the prism. The fixed shades set the right slope and the underside apart from the left slope.
// `gable` is read from the part itself, so all copies in a ring share it even when their `colors`
// differ.
void Roof(PropMesh& mesh, const RecipeNode& part, const Placement& place, Color color)
{
    const Vector3 at = part["at"].Vec3(), size = part["size"].Vec3();
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    auto p = [&](float x, float y, float z) { return place.Apply(at + Vector3(x, y, z)); };
    const Vector3 leftFront = p(-hx, 0, -hz), leftBack = p(-hx, 0, hz), rightFront = p(hx, 0, -hz),
                  rightBack = p(hx, 0, hz), ridgeFront = p(0, size.y, -hz), ridgeBack = p(0, size.y, hz);
    mesh.AddFlat(leftFront, leftBack, ridgeBack, color);
    mesh.AddFlat(leftFront, ridgeBack, ridgeFront, color);
    mesh.AddFlat(rightFront, ridgeFront, ridgeBack, Shade(color, 0.94f));
    mesh.AddFlat(rightFront, ridgeBack, rightBack, Shade(color, 0.94f));
    const Color gable = part.Has("gable") ? part["gable"].Colour() : color;
    mesh.AddFlat(leftFront, ridgeFront, rightFront, gable);
    mesh.AddFlat(rightBack, ridgeBack, leftBack, gable);
    mesh.AddFlat(leftFront, rightFront, rightBack, Shade(color, 0.6f));
    mesh.AddFlat(leftFront, rightBack, leftBack, Shade(color, 0.6f));
}

// Only the sphere uses the seed, and only the sphere and cylinder use the detail. An unknown name
// is reported at the path of the `shape` value.
void AddPart(PropMesh& mesh, const RecipeNode& part, const Placement& place, Color color, uint32_t seed, float detail)
{
    const std::string shape = part["shape"].String();
    if (shape == "sphere")
        Sphere(mesh, part, place, color, seed, detail);
    else if (shape == "cylinder")
        Cylinder(mesh, part, place, color, detail);
    else if (shape == "box")
        Box(mesh, part, place, color);
    else if (shape == "roof")
        Roof(mesh, part, place, color);
    else
        part["shape"].Fail("unknown shape \"" + shape + "\"");
}

/// A `solid` is a square of half width `radius`, stretched to the whole length of a long, thin model such
/// as a fence, or a rectangle of half sizes `half` [x, z]; both reach `height` above the foot.
Engine::Vector3 ReadSolid(const RecipeNode& node, const PropMesh& mesh)
{
    const float height = node["height"].Number();
    if (!(height > 0))
        node["height"].Fail("expected a height above 0");
    // `half` is tried first, so a `radius` beside it is not read.
    if (node.Has("half")) {
        const float x = node["half"][0].Number(), z = node["half"][1].Number();
        if (!(x > 0) || !(z > 0))
            node["half"].Fail("expected two half sizes above 0");
        return {x, height, z};
    }
    const float radius = node["radius"].Number();
    if (!(radius > 0))
        node["radius"].Fail("expected a radius above 0");
    Engine::Vector3 low, high;
    mesh.Extent(low, high);
    // Only a model long and thin along x is stretched: a tree's wide crown leaves its trunk alone.
    const float length = high.x - low.x, depth = high.z - low.z;
    // A fence 4 long and 0.3 deep with radius 0.2 passes both tests (4 > 0.8 and 4 > 0.9) and gets
    // half width 2. A crown 3 by 3 over a trunk of radius 0.3 passes the first but not the second
    // (3 > 9), so the trunk's radius stands.
    const bool stretched = length > 4 * radius && length > 3 * depth;
    return {stretched ? length * 0.5f : radius, height, radius};
}

/// The model's parts as one mesh, each round part with detail times its rings and sides.
PropMesh ReadMesh(const RecipeNode& node, uint32_t seed, float detail)
{
    PropMesh mesh;
    const RecipeNode parts = node["parts"];
    for (size_t i = 0; i < parts.Size(); ++i) {
        const RecipeNode part = parts[i];
        std::vector<Color> colors;
        if (part.Has("colors"))
            for (size_t c = 0; c < part["colors"].Size(); ++c)
                colors.push_back(part["colors"][c].Colour());
        else
            colors.push_back(part["color"].Colour());
        // A part without a ring is added once and takes only the first of its `colors`.
        if (!part.Has("ring")) {
            AddPart(mesh, part, {}, colors.front(), seed + static_cast<uint32_t>(i), detail);
            continue;
        }
        const RecipeNode ring = part["ring"];
        const int count = ring["count"].Integer();
        const float radius = ring.Number("radius", 0), tilt = ring.Number("tilt", 0);
        // Rings with the same seed share their places, so heads sit on their stems.
        MapRandom random(ring.Has("seed") ? 7919u * static_cast<uint32_t>(ring["seed"].Integer())
                                          : seed * 31u + static_cast<uint32_t>(i));
        // Each copy makes three draws in a fixed order, yaw, reach, tilt, even where radius or
        // tilt is 0. Rings sharing a seed stay in step only while this holds and their counts are
        // equal. Detail has no part in the draws, so the far mesh repeats the layout.
        for (int k = 0; k < count; ++k) {
            // With 6 copies, k = 2 stands at 120 degrees, give or take 20.
            const float yaw = 360.0f * static_cast<float>(k) / static_cast<float>(count) + random.Range(-20, 20);
            const float reach = radius * random.Range(0.45f, 1.0f);
            Placement place;
            // The right-hand turn acts first: the part tilts about x and is then turned by the
            // same yaw as its offset, so it leans along the line between the axis and its place.
            place.turn = Quaternion::Euler(0, yaw, 0) * Quaternion::Euler(tilt * random.Range(0.5f, 1.2f), 0, 0);
            place.offset = Quaternion::Euler(0, yaw, 0) * Vector3(0, 0, reach);
            AddPart(mesh, part, place, colors[static_cast<size_t>(k) % colors.size()],
                seed + static_cast<uint32_t>(i * 97 + static_cast<size_t>(k)), detail);
        }
    }
    const float occlusion = node.Number("occlusion", 0);
    if (occlusion > 0)
        for (auto& v : mesh.vertices) {
            // With occlusion 2, a vertex at height 1 keeps 0.55 + 0.45 * 0.5 = 0.775 of its
            // colour; at or below 0 it keeps 0.55, and from height 2 up all of it. This waits
            // until all parts are placed, because it needs heights in the model and not in the
            // part.
            const float lit = 0.55f + 0.45f * std::fmin(std::fmax(v.position.y / occlusion, 0.0f), 1.0f);
            v.color = Shade(v.color, lit);
        }
    return mesh;
}

// The full mesh is built before the solid, which may be measured from it. The far mesh is read
// again from the same parts with the same seed.
PropModel ReadModel(const RecipeNode& node, uint32_t seed)
{
    PropModel model;
    model.name = node["name"].String();
    model.mesh = ReadMesh(node, seed, 1);
    model.mesh.castsShadow = node.Boolean("shadow", true);
    if (node.Has("far")) {
        const float detail = node["far"].Number();
        if (!(detail > 0 && detail < 1))
            node["far"].Fail("expected a share of the detail between 0 and 1");
        model.far = ReadMesh(node, seed, detail);
        model.far.castsShadow = model.mesh.castsShadow;
    }
    if (node.Has("solid"))
        model.solid = ReadSolid(node["solid"], model.mesh);
    return model;
}

} // namespace

std::vector<PropModel> PropRecipe::Read(const Recipe& recipe)
{
    const RecipeNode models = recipe.Root()["models"];
    std::vector<PropModel> out;
    // The seed follows from the position alone, so the third model gets 1000 + 2 * 17 = 1034.
    // Inserting a model ahead of others changes their seeds and with them their lumps and rings.
    for (size_t m = 0; m < models.Size(); ++m)
        out.push_back(ReadModel(models[m], 1000u + static_cast<uint32_t>(m) * 17u));
    return out;
}

} // namespace Bake

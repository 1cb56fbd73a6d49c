#include "Tools/Bake/CreatureModel.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Bake {

using Engine::Vector2;
using Engine::Vector3;

namespace {

/// Width of the falloff that shares a vertex between nearby bones, in model units.
constexpr float weightFalloff = 0.07f;
/// Width of the soft edge between a painted shape and its neighbours, in model units.
constexpr float paintFalloff = 0.03f;

/// 0 at or below `from`, 1 at or beyond `to`, eased between; `to` may lie below `from`.
float Ease(float from, float to, float v)
{
    const float t = Engine::Clamp01((v - from) / (to - from));
    return t * t * (3 - 2 * t);
}

struct Segment {
    const Shape* shape;
    int index;
    int joint;
};

/// Everything a bake of one coat needs to look up about the shapes.
struct Body {
    std::vector<Shape> shapes;
    std::vector<Segment> segments; ///< Skin segments only.
    const Skeleton* skeleton = nullptr;
    std::vector<CoatPoint::Part> partOfJoint;
    std::vector<int> regionOfJoint; ///< 0 body, 1 head, 2 ear, 3 front leg, 4 hind leg, 5 tail.
    std::vector<bool> headJoint;
    const Shape* tail = nullptr;
    std::vector<const Shape*> ears;

    /// How far a point lies within an ear's outline seen from the front: 1 well inside, falling to
    /// 0 over the outer half of the ear's width and near its base and tip.
    float EarInside(Vector3 p) const
    {
        float best = 0;
        for (const Shape* ear : ears) {
            const Vector3 a = ear->points.front(), b = ear->points.back();
            const Vector2 axis(b.x - a.x, b.y - a.y), to(p.x - a.x, p.y - a.y);
            const float length = axis.Magnitude();
            if (length < 1e-4f)
                continue;
            const float t = Engine::Clamp01((to.x * axis.x + to.y * axis.y) / (length * length));
            const float radius = (ear->radii.front() + (ear->radii.back() - ear->radii.front()) * t) * ear->squash.x;
            const float across = std::fabs(to.x * axis.y - to.y * axis.x) / length;
            const float inside = (1 - Ease(0.42f, 0.62f, across / std::max(radius, 1e-3f))) * Ease(0.02f, 0.16f, t)
                * (1 - Ease(0.72f, 0.88f, t));
            best = std::max(best, inside);
        }
        return best;
    }

    /// A skin shape with a sphere around it in its own squashed space, to skip it where it
    /// cannot change the field.
    struct Bound {
        const Shape* shape;
        Vector3 centre;
        float radius;
        float scale;
    };
    std::vector<Bound> skin;

    void BindSkin()
    {
        for (const Shape& shape : shapes) {
            if (shape.mesh != "skin")
                continue;
            Vector3 centre;
            for (const Vector3& p : shape.points)
                centre += p;
            centre /= static_cast<float>(shape.points.size());
            float radius = 0;
            for (size_t i = 0; i < shape.points.size(); ++i)
                radius = std::max(radius, (shape.points[i] - centre).Magnitude() + shape.radii[i]);
            skin.push_back({&shape, centre, radius, std::min({shape.squash.x, shape.squash.y, shape.squash.z})});
        }
    }

    /// The smooth union of the skin shapes. A shape at least its blend width beyond the union so
    /// far leaves it exactly as it is, so skipping it changes nothing.
    float Field(Vector3 p) const
    {
        float d = 0;
        for (size_t i = 0; i < skin.size(); ++i) {
            const Bound& b = skin[i];
            if (i > 0) {
                const Vector3 origin = b.shape->points[0];
                const Vector3 q = origin
                    + Vector3((p.x - origin.x) / b.shape->squash.x, (p.y - origin.y) / b.shape->squash.y,
                        (p.z - origin.z) / b.shape->squash.z);
                // A chain's own smooth joins can dip a quarter of their width below its segments.
                const float below = ((q - b.centre).Magnitude() - b.radius) * b.scale - b.shape->jointBlend * 0.25f;
                if (below >= d + b.shape->blend)
                    continue;
            }
            const float s = b.shape->Distance(p);
            d = i == 0 ? s : SmoothMin(d, s, b.shape->blend);
        }
        return d;
    }

    /// Up to four joints and weights that sum to one.
    void Weights(Vector3 p, std::array<uint8_t, 4>& joints, std::array<float, 4>& weights) const
    {
        std::vector<float> best(skeleton->joints.size(), 1e9f);
        for (const Segment& s : segments)
            best[static_cast<size_t>(s.joint)]
                = std::min(best[static_cast<size_t>(s.joint)], s.shape->SegmentDistance(s.index, p));
        const float nearest = *std::min_element(best.begin(), best.end());
        std::array<std::pair<float, int>, 4> top {};
        for (auto& t : top)
            t = {0.0f, 0};
        for (size_t j = 0; j < best.size(); ++j) {
            const float w = std::exp(-(best[j] - nearest) / weightFalloff);
            if (w < 1e-3f)
                continue;
            // Ties keep the lower joint index, so the result never depends on anything but the input.
            for (size_t k = 0; k < top.size(); ++k)
                if (w > top[k].first) {
                    std::copy_backward(top.begin() + static_cast<long>(k), top.end() - 1, top.end());
                    top[k] = {w, static_cast<int>(j)};
                    break;
                }
        }
        float sum = 0;
        for (const auto& t : top)
            sum += t.first;
        for (size_t k = 0; k < 4; ++k) {
            joints[k] = static_cast<uint8_t>(top[k].second);
            weights[k] = top[k].first / sum;
        }
        weights[0] = 1 - weights[1] - weights[2] - weights[3];
    }

    /// The colour of the painted shapes at a point, and how much of the point is theirs.
    void Paint(const Coat& coat, Vector3 p, Engine::Color& colour, float& painted) const
    {
        painted = 0;
        if (coat.paint.empty())
            return;
        float nearest = 1e9f;
        std::vector<float> distance(skin.size());
        for (size_t i = 0; i < skin.size(); ++i) {
            distance[i] = skin[i].shape->Distance(p);
            nearest = std::min(nearest, distance[i]);
        }
        float sum = 0, r = 0, g = 0, b = 0;
        for (size_t i = 0; i < skin.size(); ++i) {
            const float w = std::exp(-(distance[i] - nearest) / paintFalloff);
            sum += w;
            const auto found = coat.paint.find(skin[i].shape->name);
            if (found == coat.paint.end())
                continue;
            painted += w;
            r += found->second.r * w;
            g += found->second.g * w;
            b += found->second.b * w;
        }
        if (painted > 0)
            colour = Engine::Color(r / painted, g / painted, b / painted, 1);
        painted /= sum;
    }

    float TailLength(Vector3 p) const
    {
        if (!tail)
            return 0;
        float along = 0, bestDistance = 1e9f, bestAlong = 0;
        for (size_t i = 0; i + 1 < tail->points.size(); ++i) {
            const Vector3 a = tail->points[i], b = tail->points[i + 1];
            const float length = (b - a).Magnitude();
            const float t = Engine::Clamp01(Vector3::Dot(p - a, b - a) / (length * length));
            const float d = (p - (a + (b - a) * t)).Magnitude();
            if (d < bestDistance) {
                bestDistance = d;
                bestAlong = along + t * length;
            }
            along += length;
        }
        return bestAlong;
    }
};

int RegionOf(const CreatureRecipe& recipe, const std::string& name)
{
    auto in
        = [&](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), name) != list.end(); };
    if (in(recipe.earBones))
        return 2;
    if (in(recipe.tailBones))
        return 5;
    for (const Leg& leg : recipe.legs)
        for (const int j : leg.chain)
            if (recipe.skeleton.joints[static_cast<size_t>(j)].name == name)
                return leg.front ? 3 : 4;
    if (in(recipe.headBones))
        return 1;
    return 0;
}

Body MakeBody(const CreatureRecipe& recipe, const Coat& coat)
{
    Body body;
    body.shapes = recipe.ShapesFor(coat);
    body.skeleton = &recipe.skeleton;
    for (const Shape& shape : body.shapes) {
        if (shape.name == recipe.tailShape)
            body.tail = &shape;
        if (shape.mesh == "skin" && shape.name.starts_with("ear"))
            body.ears.push_back(&shape);
        if (shape.mesh != "skin")
            continue;
        for (int s = 0; s < shape.Segments(); ++s) {
            const int joint = recipe.skeleton.Find(shape.BoneOfSegment(s));
            if (joint < 0)
                throw std::runtime_error("shape " + shape.name + " names an unknown bone " + shape.BoneOfSegment(s));
            body.segments.push_back({&shape, s, joint});
        }
    }
    body.BindSkin();
    for (const Joint& joint : recipe.skeleton.joints) {
        body.regionOfJoint.push_back(RegionOf(recipe, joint.name));
        body.headJoint.push_back(
            std::find(recipe.headBones.begin(), recipe.headBones.end(), joint.name) != recipe.headBones.end());
    }
    return body;
}

TriangleMesh Reduce(const TriangleMesh& mesh, size_t targetTriangles)
{
    std::vector<uint32_t> indices = mesh.indices;
    float error = 0.002f;
    size_t count = mesh.indices.size();
    // A mesh already within its budget is kept whole; the simplifier refuses a target above its input.
    while (error < 0.2f && targetTriangles * 3 < mesh.indices.size()) {
        count = meshopt_simplify(indices.data(), mesh.indices.data(), mesh.indices.size(), &mesh.positions[0].x,
            mesh.positions.size(), sizeof(Vector3), targetTriangles * 3, error, 0, nullptr);
        if (count <= targetTriangles * 3 + 30)
            break;
        error *= 1.6f;
    }
    indices.resize(count);
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), mesh.positions.size());
    std::vector<uint32_t> remap(mesh.positions.size());
    const size_t vertices
        = meshopt_optimizeVertexFetchRemap(remap.data(), indices.data(), indices.size(), mesh.positions.size());
    TriangleMesh out;
    out.indices.resize(indices.size());
    meshopt_remapIndexBuffer(out.indices.data(), indices.data(), indices.size(), remap.data());
    out.positions.resize(vertices);
    meshopt_remapVertexBuffer(
        out.positions.data(), mesh.positions.data(), mesh.positions.size(), sizeof(Vector3), remap.data());
    return out;
}

TriangleMesh MeshOf(const SurfaceNets::Field& field, Vector3 low, Vector3 high, float cell, size_t triangles)
{
    const Vector3 margin(cell * 2, cell * 2, cell * 2);
    return Reduce(SurfaceNets::Build(field, low - margin, high + margin, cell), triangles);
}

struct Triangle {
    std::array<Vector3, 3> position;
    std::array<Vector3, 3> normal;
    std::array<Regions, 3> regions; ///< Per corner; smooth enough to interpolate across a triangle.
    std::array<float, 3> tailLength {};
    std::array<uint32_t, 3> corner {}; ///< Which surface vertex each corner is, unique over the model.
    CoatPoint::Part part = CoatPoint::Part::Body;
    const Shape* eye = nullptr;

    /// Turns the corners round, keeping the winding.
    void Rotate()
    {
        std::rotate(position.begin(), position.begin() + 1, position.end());
        std::rotate(normal.begin(), normal.begin() + 1, normal.end());
        std::rotate(regions.begin(), regions.begin() + 1, regions.end());
        std::rotate(tailLength.begin(), tailLength.begin() + 1, tailLength.end());
        std::rotate(corner.begin(), corner.begin() + 1, corner.end());
    }
};

/// A square of the texture atlas holding two triangles, one in each half. Where the two meet
/// along an edge of the surface, they meet along the cell's diagonal too: its two corners are one
/// pair of vertices for both, and the coat runs on across the edge without a gap.
struct Cell {
    int first = -1;  ///< In the lower half; corners 1 and 2 lie on the diagonal.
    int second = -1; ///< In the upper half, or none.
    bool shared = false;
};

/// Pairs each triangle with a neighbour across an edge, the nearest in the triangles' order,
/// so that cells next to each other still hold neighbouring bits of the surface.
std::vector<Cell> PairTriangles(std::vector<Triangle>& triangles)
{
    std::map<std::pair<uint32_t, uint32_t>, std::vector<int>> edges;
    auto key = [](uint32_t a, uint32_t b) { return std::make_pair(std::min(a, b), std::max(a, b)); };
    for (size_t t = 0; t < triangles.size(); ++t)
        for (size_t k = 0; k < 3; ++k)
            edges[key(triangles[t].corner[k], triangles[t].corner[(k + 1) % 3])].push_back(static_cast<int>(t));
    std::vector<char> used(triangles.size(), 0);
    std::vector<Cell> cells;
    int single = -1;
    for (size_t t = 0; t < triangles.size(); ++t) {
        if (used[t])
            continue;
        used[t] = 1;
        Triangle& a = triangles[t];
        int partner = -1;
        for (size_t k = 0; k < 3; ++k)
            for (const int u : edges[key(a.corner[k], a.corner[(k + 1) % 3])]) {
                const Triangle& b = triangles[static_cast<size_t>(u)];
                // Only a neighbour of the same winding meets this one the other way round.
                bool opposite = false;
                for (size_t j = 0; j < 3; ++j)
                    opposite
                        = opposite || (b.corner[j] == a.corner[(k + 1) % 3] && b.corner[(j + 1) % 3] == a.corner[k]);
                if (!used[static_cast<size_t>(u)] && opposite && (partner < 0 || u < partner))
                    partner = u;
            }
        if (partner < 0) {
            if (single < 0) {
                single = static_cast<int>(t);
            } else {
                cells.push_back({single, static_cast<int>(t), false});
                single = -1;
            }
            continue;
        }
        used[static_cast<size_t>(partner)] = 1;
        Triangle& b = triangles[static_cast<size_t>(partner)];
        // The apex of each is the corner off the shared edge: the first's goes first, and the
        // second's too, which puts the edge's ends in the order the diagonal wants.
        auto off = [](const Triangle& t, const Triangle& other) {
            for (size_t k = 0; k < 3; ++k)
                if (std::find(other.corner.begin(), other.corner.end(), t.corner[k]) == other.corner.end())
                    return k;
            return size_t {0};
        };
        for (size_t turns = off(a, b); turns > 0; --turns)
            a.Rotate();
        for (size_t turns = off(b, a); turns > 0; --turns)
            b.Rotate();
        cells.push_back({static_cast<int>(t), partner, true});
    }
    if (single >= 0)
        cells.push_back({single, -1, false});
    return cells;
}

/// An eye's frame: looking ahead and a little outward, like a cat's.
void EyeFrame(const Shape& eye, Vector3& right, Vector3& up, Vector3& forward)
{
    const float side = eye.points[0].x >= 0 ? 1.0f : -1.0f;
    forward = Vector3(side * 0.36f, 0.02f, 1).Normalized();
    up = Vector3::ProjectOnPlane(Vector3::Up(), forward).Normalized();
    right = Vector3::Cross(up, forward);
}

/// The coat at one point of a triangle, which may lie a little outside it (the cell's margin).
CoatPoint PointOf(const Triangle& t, float l1, float l2)
{
    const float l0 = 1 - l1 - l2;
    CoatPoint point;
    point.part = t.part;
    point.position = t.position[0] * l0 + t.position[1] * l1 + t.position[2] * l2;
    point.normal = (t.normal[0] * l0 + t.normal[1] * l1 + t.normal[2] * l2).Normalized();
    if (t.part == CoatPoint::Part::Eye) {
        Vector3 right, up, forward;
        EyeFrame(*t.eye, right, up, forward);
        const Vector3 d = Vector3::Scale(
            point.position - t.eye->points[0], Vector3(1 / t.eye->squash.x, 1 / t.eye->squash.y, 1 / t.eye->squash.z))
                              .Normalized();
        point.eyeDirection = Vector3(Vector3::Dot(d, right), Vector3::Dot(d, up), Vector3::Dot(d, forward));
        return point;
    }
    const float l[3] = {l0, l1, l2};
    for (size_t k = 0; k < 3; ++k) {
        const Regions& r = t.regions[k];
        point.regions.body += r.body * l[k];
        point.regions.head += r.head * l[k];
        point.regions.ear += r.ear * l[k];
        point.regions.frontLeg += r.frontLeg * l[k];
        point.regions.hindLeg += r.hindLeg * l[k];
        point.regions.tail += r.tail * l[k];
        point.tailLength += t.tailLength[k] * l[k];
    }
    return point;
}

Regions RegionsAt(const Body& body, Vector3 p)
{
    std::array<uint8_t, 4> joints;
    std::array<float, 4> weights;
    body.Weights(p, joints, weights);
    Regions regions;
    float* region[] = {&regions.body, &regions.head, &regions.ear, &regions.frontLeg, &regions.hindLeg, &regions.tail};
    for (size_t k = 0; k < 4; ++k)
        *region[body.regionOfJoint[joints[k]]] += weights[k];
    return regions;
}

/// Gives each triangle half of a square cell and paints the coat into it, margin included, so
/// filtering never reaches a neighbour's colours at the first mip levels.
Image PaintAtlas(const Coat& coat, const Body& body, const std::vector<Triangle>& triangles,
    const std::vector<Cell>& cells, int size, std::vector<std::array<Vector2, 3>>& uvs, Image& emissive)
{
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cells.size()))));
    const int cell = size / perRow;
    if (cell < 8)
        throw std::runtime_error("texture too small for the triangle count");
    const float margin = 1.5f, gap = 2.0f;
    const float fc = static_cast<float>(cell);
    Image image(size, size, coat.base);
    emissive = coat.Emits() ? Image(size, size) : Image();
    uvs.resize(triangles.size());
    for (size_t c = 0; c < cells.size(); ++c) {
        const float x0 = static_cast<float>((static_cast<int>(c) % perRow) * cell);
        const int row = static_cast<int>(c) / perRow; // whole rows above this cell
        const float y0 = static_cast<float>(row * cell);
        // Two triangles that share their diagonal need no gap between them.
        const float leg = fc - 2 * margin - (cells[c].shared ? 0 : gap);
        const std::array<Vector2, 3> lower {
            Vector2(margin, margin), Vector2(margin + leg, margin), Vector2(margin, margin + leg)};
        const std::array<Vector2, 3> upper {Vector2(fc - margin, fc - margin), Vector2(fc - margin - leg, fc - margin),
            Vector2(fc - margin, fc - margin - leg)};
        for (const auto& [t, corners] : {std::pair {cells[c].first, lower}, std::pair {cells[c].second, upper}}) {
            if (t < 0)
                continue;
            for (size_t k = 0; k < 3; ++k)
                uvs[static_cast<size_t>(t)][k] = Vector2(
                    (x0 + corners[k].x) / static_cast<float>(size), (y0 + corners[k].y) / static_cast<float>(size));
        }
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const float u = static_cast<float>(x) + 0.5f, v = static_cast<float>(y) + 0.5f;
                const bool isLower = u + v < fc;
                const int t = isLower ? cells[c].first : cells[c].second;
                if (t < 0)
                    continue;
                const float l1 = isLower ? (u - margin) / leg : (fc - margin - u) / leg;
                const float l2 = isLower ? (v - margin) / leg : (fc - margin - v) / leg;
                CoatPoint point = PointOf(triangles[static_cast<size_t>(t)], l1, l2);
                if (point.part == CoatPoint::Part::Body) {
                    body.Paint(coat, point.position, point.paint, point.painted);
                    point.earInside = body.EarInside(point.position);
                }
                const int px = static_cast<int>(x0) + x, py = static_cast<int>(y0) + y;
                image.Set(px, py, coat.Evaluate(point));
                if (emissive.width > 0)
                    emissive.Set(px, py, coat.Emission(point));
            }
    }
    return image;
}

/// Sorts triangles along a space-filling curve through their centres, so that cells next to
/// each other in the texture hold neighbouring bits of coat and the smaller mip levels blend
/// like colours rather than stripes with socks.
void OrderBySpace(std::vector<Triangle>& triangles, Vector3 low, Vector3 high)
{
    auto spread = [](uint32_t v) {
        uint64_t x = v & 0x3FF;
        x = (x | (x << 16)) & 0x030000FF;
        x = (x | (x << 8)) & 0x0300F00F;
        x = (x | (x << 4)) & 0x030C30C3;
        x = (x | (x << 2)) & 0x09249249;
        return x;
    };
    const Vector3 size = high - low;
    std::vector<std::pair<uint64_t, size_t>> keys;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Vector3 c = (triangles[i].position[0] + triangles[i].position[1] + triangles[i].position[2]) / 3;
        auto cell = [](float v, float lo, float extent) {
            return static_cast<uint32_t>(std::clamp((v - lo) / extent, 0.0f, 1.0f) * 1023.0f);
        };
        const uint64_t key = spread(cell(c.x, low.x, size.x)) | (spread(cell(c.y, low.y, size.y)) << 1)
            | (spread(cell(c.z, low.z, size.z)) << 2);
        keys.emplace_back(key, i);
    }
    std::sort(keys.begin(), keys.end());
    std::vector<Triangle> sorted;
    sorted.reserve(triangles.size());
    for (const auto& [key, index] : keys)
        sorted.push_back(triangles[index]);
    triangles = std::move(sorted);
}

Vector3 MapNormal(const Age& age, Vector3 p, Vector3 n)
{
    if (p.y < age.legCut)
        n.y /= age.legScale;
    return n.Normalized();
}

} // namespace

Skeleton CreatureModel::AgeSkeleton(const CreatureRecipe& recipe, const Age& age)
{
    Skeleton skeleton = recipe.skeleton;
    const Vector3 pivot = recipe.skeleton.joints[static_cast<size_t>(recipe.skeleton.Find(recipe.headBones[0]))].rest;
    for (Joint& joint : skeleton.joints) {
        const bool head
            = std::find(recipe.headBones.begin(), recipe.headBones.end(), joint.name) != recipe.headBones.end();
        joint.rest = age.Map(joint.rest, head ? 1.0f : 0.0f, pivot);
    }
    return skeleton;
}

Model CreatureModel::Build(const CreatureRecipe& recipe, const Coat& coat, const Age& age)
{
    const Body body = MakeBody(recipe, coat);
    Model model;
    model.name = recipe.name + "." + coat.name + "." + age.name;
    model.coat = coat;
    model.castsShadow = recipe.castsShadow;
    model.skeleton = AgeSkeleton(recipe, age);

    Vector3 low = Vector3::PositiveInfinity(), high = -Vector3::PositiveInfinity();
    for (const Shape& shape : body.shapes)
        if (shape.mesh == "skin")
            shape.Extend(low, high);
    const SurfaceNets::Field field = [&](Vector3 p) { return body.Field(p); };
    const TriangleMesh skin = MeshOf(field, low, high, recipe.grid, static_cast<size_t>(recipe.triangles));

    std::vector<Triangle> triangles;
    std::vector<Vector3> skinNormals;
    std::vector<Regions> skinRegions;
    for (const Vector3& p : skin.positions) {
        skinNormals.push_back(SurfaceNets::Gradient(field, p, recipe.grid * 0.5f).Normalized());
        skinRegions.push_back(RegionsAt(body, p));
    }
    for (size_t i = 0; i < skin.indices.size(); i += 3) {
        Triangle t;
        for (size_t k = 0; k < 3; ++k) {
            t.position[k] = skin.positions[skin.indices[i + k]];
            t.normal[k] = skinNormals[skin.indices[i + k]];
            t.regions[k] = skinRegions[skin.indices[i + k]];
            t.tailLength[k] = body.TailLength(t.position[k]);
            t.corner[k] = skin.indices[i + k];
        }
        triangles.push_back(t);
    }
    OrderBySpace(triangles, low, high);
    auto corners = static_cast<uint32_t>(skin.positions.size());
    for (const Shape& shape : body.shapes) {
        if (shape.mesh == "skin")
            continue;
        Vector3 lo = Vector3::PositiveInfinity(), hi = -Vector3::PositiveInfinity();
        shape.Extend(lo, hi);
        const SurfaceNets::Field own = [&](Vector3 p) { return shape.Distance(p); };
        const TriangleMesh part = MeshOf(own, lo, hi, 0.02f, shape.mesh == "eye" ? 110 : 50);
        for (size_t i = 0; i < part.indices.size(); i += 3) {
            Triangle t;
            t.part = shape.mesh == "eye" ? CoatPoint::Part::Eye : CoatPoint::Part::Nose;
            t.eye = &shape;
            for (size_t k = 0; k < 3; ++k) {
                t.position[k] = part.positions[part.indices[i + k]];
                t.normal[k] = SurfaceNets::Gradient(own, t.position[k], 0.01f).Normalized();
                t.corner[k] = corners + part.indices[i + k];
            }
            triangles.push_back(t);
        }
        corners += static_cast<uint32_t>(part.positions.size());
    }
    const std::vector<Cell> cells = PairTriangles(triangles);

    std::vector<std::array<Vector2, 3>> uvs;
    const int textureSize = age.texture > 0 ? age.texture : recipe.textureSize;
    if (coat.genderLooks) {
        Image none;
        model.texture = PaintAtlas(coat.WornBy(coat.male), body, triangles, cells, textureSize, uvs, model.emissive);
        model.femaleTexture = PaintAtlas(coat.WornBy(coat.female), body, triangles, cells, textureSize, uvs, none);
    } else {
        model.texture = PaintAtlas(coat, body, triangles, cells, textureSize, uvs, model.emissive);
    }
    model.triangles = static_cast<int>(triangles.size());

    const int headJoint = recipe.skeleton.Find(recipe.headBones[0]);
    const Vector3 pivot = recipe.skeleton.joints[static_cast<size_t>(headJoint)].rest;
    auto headWeight = [&](const ModelVertex& v) {
        float w = 0;
        for (size_t k = 0; k < 4; ++k)
            w += body.headJoint[v.joints[k]] ? v.weights[k] : 0;
        return w;
    };
    auto vertex = [&](size_t t, size_t k) {
        ModelVertex v;
        const Vector3 p = triangles[t].position[k];
        if (triangles[t].part == CoatPoint::Part::Body) {
            body.Weights(p, v.joints, v.weights);
        } else {
            const int own = recipe.skeleton.Find(triangles[t].eye->BoneOfSegment(0));
            if (own < 0)
                throw std::runtime_error("shape " + triangles[t].eye->name + " names an unknown bone");
            v.joints = {static_cast<uint8_t>(own), 0, 0, 0};
            v.weights = {1, 0, 0, 0};
        }
        v.position = age.Map(p, headWeight(v), pivot);
        v.normal = MapNormal(age, p, triangles[t].normal[k]);
        v.uv = uvs[t][k];
        model.vertices.push_back(v);
        return static_cast<uint32_t>(model.vertices.size() - 1);
    };
    for (const Cell& cell : cells) {
        const auto first = static_cast<size_t>(cell.first);
        const uint32_t a = vertex(first, 0), b = vertex(first, 1), c = vertex(first, 2);
        model.indices.insert(model.indices.end(), {a, b, c});
        if (cell.second < 0)
            continue;
        const auto second = static_cast<size_t>(cell.second);
        if (cell.shared)
            model.indices.insert(model.indices.end(), {vertex(second, 0), c, b});
        else
            model.indices.insert(model.indices.end(), {vertex(second, 0), vertex(second, 1), vertex(second, 2)});
    }
    model.body = skin;
    for (size_t i = 0; i < skin.positions.size(); ++i) {
        ModelVertex v;
        body.Weights(skin.positions[i], v.joints, v.weights);
        model.body.positions[i] = age.Map(skin.positions[i], headWeight(v), pivot);
    }
    return model;
}

} // namespace Bake

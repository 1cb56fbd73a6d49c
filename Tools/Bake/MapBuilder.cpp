#include "Tools/Bake/MapBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "Engine/Navigation/NavMeshArea.h"
#include "Tools/Bake/MapNoise.h"

namespace Bake {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

Vector2 Flat(const RecipeNode& node)
{
    const std::vector<float> v = node.Numbers();
    if (v.size() != 2)
        node.Fail("expected [x, z]");
    return {v[0], v[1]};
}

/// Catmull-Rom through the points, cut into pieces of about step units.
std::vector<Vector2> SmoothLine(const std::vector<Vector2>& points, float step)
{
    if (points.size() < 2)
        return points;
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
        const int pieces = std::max(1, static_cast<int>((p2 - p1).Magnitude() / step));
        for (int k = 0; k < pieces; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(pieces), t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2
                              + (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3)
                * 0.5f);
        }
    }
    out.push_back(points.back());
    return out;
}

/// The nearest piece of a line to p: its index and how far along it.
float Nearest(const std::vector<Vector2>& line, Vector2 p, size_t& piece, float& along)
{
    float best = 1e30f;
    piece = 0;
    along = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a = line[i], ab = line[i + 1] - a;
        const float length2 = Vector2::Dot(ab, ab);
        const float t = length2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
        const float d = (a + ab * t - p).SqrMagnitude();
        if (d < best) {
            best = d;
            piece = i;
            along = t;
        }
    }
    return std::sqrt(best);
}

MapPath ReadPath(const RecipeNode& node)
{
    MapPath path;
    std::vector<Vector2> points;
    for (size_t i = 0; i < node["points"].Size(); ++i)
        points.push_back(Flat(node["points"][i]));
    if (points.size() < 2)
        node["points"].Fail("a line needs two points or more");
    path.points = SmoothLine(points, 4);
    path.low = path.high = path.points.front();
    for (const Vector2& p : path.points) {
        path.low = {std::min(path.low.x, p.x), std::min(path.low.y, p.y)};
        path.high = {std::max(path.high.x, p.x), std::max(path.high.y, p.y)};
    }
    path.width = node.Number("width", path.width);
    path.shoulder = node.Number("shoulder", path.shoulder);
    return path;
}

struct Circle {
    Vector2 at;
    float radius = 0;
    float value = 0; ///< Height for hills, blend width for flats.
};

/// The recipe's ground, built up in layers on the height grid.
class Ground {
public:
    Ground(const RecipeNode& root)
        : root(root)
    {
        size = root["size"].Number();
        samples = root["samples"].Integer();
        if (samples < 17 || samples > 4097)
            root["samples"].Fail("expected 17 to 4097 heights a side");
        if (!(size > 0))
            root["size"].Fail("expected a size above zero");
        seed = static_cast<uint32_t>(root["seed"].Integer());
        cell = size / static_cast<float>(samples - 1);
        heights.assign(static_cast<size_t>(samples) * samples, 0.0f);
        const RecipeNode water = root["water"];
        level = water["level"].Number();
        floor = water.Number("floor", 2.5f);
        if (water.Has("stream")) {
            stream = ReadPath(water["stream"]);
            streamDepth = water["stream"].Number("depth", 2);
            valley = water["stream"].Number("valley", 60);
        }
        pond = {Flat(water["pond"]["at"]), water["pond"]["radius"].Number(), water["pond"]["depth"].Number()};
        pondBank = water["pond"].Number("bank", 30);
        if (root.Has("roads"))
            for (size_t i = 0; i < root["roads"].Size(); ++i)
                roads.push_back(ReadPath(root["roads"][i]));
    }

    void Build()
    {
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x)
                heights[Index(x, z)] = Natural(Vector2(x * cell, z * cell));
        Water();
        Flats();
        Roads();
    }

    float At(Vector2 p) const
    {
        const float gx = std::clamp(p.x / cell, 0.0f, static_cast<float>(samples - 1));
        const float gz = std::clamp(p.y / cell, 0.0f, static_cast<float>(samples - 1));
        const int x0 = std::min(static_cast<int>(gx), samples - 2), z0 = std::min(static_cast<int>(gz), samples - 2);
        const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
        return Mix(Mix(heights[Index(x0, z0)], heights[Index(x0 + 1, z0)], fx),
            Mix(heights[Index(x0, z0 + 1)], heights[Index(x0 + 1, z0 + 1)], fx), fz);
    }

    /// Degrees from level.
    float Slope(Vector2 p) const
    {
        const float dx = At(p + Vector2(cell, 0)) - At(p - Vector2(cell, 0));
        const float dz = At(p + Vector2(0, cell)) - At(p - Vector2(0, cell));
        return std::atan(std::sqrt(dx * dx + dz * dz) / (2 * cell)) * 180.0f / pi;
    }

    /// How far a point is beyond the nearest road's edge (negative on it).
    float RoadGap(Vector2 p) const
    {
        float gap = 1e30f;
        for (const MapPath& road : roads)
            gap = std::min(gap, road.Distance(p) - road.width * 0.5f);
        return gap;
    }

    /// How far a point is beyond the water's edge (negative in it).
    float WaterGap(Vector2 p) const
    {
        float gap = (p - pond.at).Magnitude() - pond.radius;
        if (stream.points.size() >= 2)
            gap = std::min(gap, stream.Distance(p) - stream.width * 0.5f);
        return gap;
    }

    float EdgeDistance(Vector2 p) const { return std::min({p.x, p.y, size - p.x, size - p.y}); }

    size_t Index(int x, int z) const { return static_cast<size_t>(z) * samples + x; }

    const RecipeNode& root;
    float size = 1000;
    int samples = 257;
    float cell = 1;
    uint32_t seed = 1;
    float level = 0, floor = 2.5f;
    MapPath stream;
    float streamDepth = 2, valley = 60;
    Circle pond;
    float pondBank = 30;
    std::vector<MapPath> roads;
    std::vector<float> heights;

private:
    /// Noise, hills and the border's cliffs.
    float Natural(Vector2 p) const
    {
        float h = root.Number("base", 10);
        const RecipeNode noise = root["noise"];
        for (size_t i = 0; i < noise.Size(); ++i) {
            const float scale = noise[i]["scale"].Number();
            const float n = MapNoise::Fbm(seed + static_cast<uint32_t>(i) * 977u, p.x / scale, p.y / scale,
                noise[i].Has("octaves") ? noise[i]["octaves"].Integer() : 3);
            h += (n - 0.5f) * 2 * noise[i]["height"].Number();
        }
        if (root.Has("hills"))
            for (size_t i = 0; i < root["hills"].Size(); ++i) {
                const RecipeNode hill = root["hills"][i];
                const float d = (p - Flat(hill["at"])).Magnitude() / hill["radius"].Number();
                if (d < 1)
                    h += hill["height"].Number() * (0.5f + 0.5f * std::cos(pi * d));
            }
        const RecipeNode edge = root["edge"];
        const float width = edge["width"].Number();
        const float t = 1 - EdgeDistance(p) / width;
        if (t > 0) {
            const float rough = 0.7f + 0.6f * MapNoise::Fbm(seed + 31u, p.x / 60, p.y / 60, 3);
            // A gentle climb to the foot, then a steep cliff band and a crest.
            h += edge["height"].Number() * rough * (0.25f * t * t + 0.75f * Smooth(0.35f, 0.6f, t));
        }
        return h;
    }

    void Water()
    {
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x) {
                const Vector2 p(x * cell, z * cell);
                float& h = heights[Index(x, z)];
                const float wobble = (MapNoise::Fbm(seed + 57u, p.x / 25, p.y / 25, 2) - 0.5f) * 0.3f;
                const float toPond = (p - pond.at).Magnitude() / pond.radius + wobble;
                // The valley floor sits a little above the water everywhere round it.
                float floorWeight = 1 - Smooth(1.0f, 1.0f + pondBank / pond.radius, toPond);
                float bed = 1 - Smooth(0.35f, 1.05f, toPond);
                float depth = pond.value;
                if (stream.points.size() >= 2) {
                    const float d = stream.Distance(p) + wobble * 6;
                    floorWeight = std::max(floorWeight, 1 - Smooth(stream.width * 0.5f, valley * 0.5f, d));
                    const float streamBed = 1 - Smooth(stream.width * 0.2f, stream.width * 0.5f + stream.shoulder, d);
                    if (streamBed > bed) {
                        bed = streamBed;
                        depth = streamDepth;
                    }
                }
                h = Mix(h, std::min(h, level + floor), floorWeight);
                h = Mix(h, level - depth, bed);
            }
    }

    void Flats()
    {
        if (!root.Has("flats"))
            return;
        for (size_t i = 0; i < root["flats"].Size(); ++i) {
            const RecipeNode flat = root["flats"][i];
            const Vector2 at = Flat(flat["at"]);
            const float radius = flat["radius"].Number(), blend = flat.Number("blend", 30);
            const float target = flat.Has("height") ? flat["height"].Number() : At(at);
            for (int z = 0; z < samples; ++z)
                for (int x = 0; x < samples; ++x) {
                    const float d = (Vector2(x * cell, z * cell) - at).Magnitude();
                    float& h = heights[Index(x, z)];
                    h = Mix(h, target, 1 - Smooth(radius, radius + blend, d));
                }
        }
    }

    void Roads()
    {
        for (const MapPath& road : roads) {
            // The ground along the road, evened out over about 60 units, is the road's height.
            std::vector<float> along;
            for (const Vector2& p : road.points)
                along.push_back(At(p));
            std::vector<float> even(along.size());
            const int reach = 7;
            for (size_t i = 0; i < along.size(); ++i) {
                float sum = 0;
                int count = 0;
                for (int k = -reach; k <= reach; ++k) {
                    const auto j = static_cast<long>(i) + k;
                    if (j >= 0 && j < static_cast<long>(along.size())) {
                        sum += along[static_cast<size_t>(j)];
                        ++count;
                    }
                }
                even[i] = sum / static_cast<float>(count);
            }
            const float outer = road.width * 0.5f + road.shoulder;
            for (int z = 0; z < samples; ++z)
                for (int x = 0; x < samples; ++x) {
                    const Vector2 p(x * cell, z * cell);
                    if (road.Distance(p) >= outer)
                        continue;
                    size_t piece = 0;
                    float t = 0;
                    const float d = Nearest(road.points, p, piece, t);
                    const float target = Mix(even[piece], even[std::min(piece + 1, even.size() - 1)], t);
                    float& h = heights[Index(x, z)];
                    h = Mix(h, target, 1 - Smooth(road.width * 0.5f, outer, d));
                }
        }
    }
};

Color Splat(const Ground& ground, const RecipeNode& root, Vector2 p)
{
    const float h = ground.At(p);
    float dirt = 0;
    for (const MapPath& road : ground.roads)
        dirt = std::max(dirt, 1 - Smooth(road.width * 0.5f - 1.5f, road.width * 0.5f + 2.0f, road.Distance(p)));
    if (root.Has("flats"))
        for (size_t i = 0; i < root["flats"].Size(); ++i) {
            const RecipeNode flat = root["flats"][i];
            const float amount = flat.Number("dirt", 0);
            const float d = (p - Flat(flat["at"])).Magnitude() / flat["radius"].Number();
            const float patchy = MapNoise::Fbm(ground.seed + 91u, p.x / 14, p.y / 14, 2);
            dirt = std::max(dirt, amount * (1 - Smooth(0.4f, 1.0f, d)) * Smooth(0.3f, 0.6f, patchy));
        }
    float sand = 1 - Smooth(ground.level + 0.8f, ground.level + 2.0f, h);
    sand = std::max(sand, 1 - Smooth(2.0f, 7.0f, ground.WaterGap(p)));
    // Cliffs and steep banks show bare earth, a little sandy.
    const float steep = Smooth(30.0f, 46.0f, ground.Slope(p));
    dirt = std::max(dirt, steep * 0.8f);
    sand = std::max(sand, steep * 0.35f);
    const float shade = Smooth(0.45f, 0.75f, MapNoise::Fbm(ground.seed + 13u, p.x / 90, p.y / 90, 3));
    const float edge = 1 - Smooth(40.0f, 110.0f, ground.EdgeDistance(p));
    return {dirt, sand, std::max(shade, edge) * 0.8f, 1};
}

ScatterRule ReadRule(const RecipeNode& node)
{
    ScatterRule rule;
    rule.model = node["model"].String();
    rule.density = node["density"].Number();
    rule.clump = node.Number("clump", 0);
    rule.clumpCut = node.Number("clumpCut", rule.clumpCut);
    rule.minHeight = node.Number("minHeight", rule.minHeight);
    rule.maxHeight = node.Number("maxHeight", rule.maxHeight);
    rule.maxSlope = node.Number("maxSlope", rule.maxSlope);
    rule.roadGap = node.Number("roadGap", rule.roadGap);
    rule.waterGap = node.Number("waterGap", rule.waterGap);
    rule.edgeGap = node.Number("edgeGap", rule.edgeGap);
    rule.edgeOnly = node.Number("edgeOnly", rule.edgeOnly);
    if (node.Has("scale")) {
        const std::vector<float> range = node["scale"].Numbers();
        rule.scaleLow = range.front();
        rule.scaleHigh = range.back();
    }
    rule.sink = node.Number("sink", rule.sink);
    rule.viewDistance = node.Number("viewDistance", rule.viewDistance);
    rule.maxPerCell = node.Has("maxPerCell") ? node["maxPerCell"].Integer() : rule.maxPerCell;
    if (!(rule.density > 0) || rule.density > 5000)
        node["density"].Fail("expected a density above 0 and at most 5000");
    return rule;
}

/// Builds the cell lists; each kind keeps at most its cap in any one cell.
class SceneryPlan {
public:
    SceneryPlan(const Ground& ground, float cellSize, const std::vector<PropModel>& props)
        : ground(ground)
        , props(props)
    {
        data.cellSize = cellSize;
        data.cellsX = data.cellsZ = std::max(1, static_cast<int>(std::ceil(ground.size / cellSize)));
        data.cells.resize(static_cast<size_t>(data.cellsX) * data.cellsZ);
    }

    uint32_t Kind(const std::string& model, float viewDistance, int cap)
    {
        for (size_t k = 0; k < data.kinds.size(); ++k)
            if (data.kinds[k].model == Path(model))
                return static_cast<uint32_t>(k);
        const auto known
            = std::find_if(props.begin(), props.end(), [&](const PropModel& p) { return p.name == model; });
        if (known == props.end())
            throw std::runtime_error("no scenery model is named \"" + model + "\"");
        data.kinds.push_back({Path(model), viewDistance, known->solid});
        caps.push_back(cap);
        return static_cast<uint32_t>(data.kinds.size() - 1);
    }

    bool Add(uint32_t kind, Vector3 position, float yaw, float scale)
    {
        const int cx = std::clamp(static_cast<int>(position.x / data.cellSize), 0, data.cellsX - 1);
        const int cz = std::clamp(static_cast<int>(position.z / data.cellSize), 0, data.cellsZ - 1);
        auto& cell = data.cells[static_cast<size_t>(cz) * data.cellsX + cx];
        const auto count = std::count_if(cell.begin(), cell.end(), [&](const auto& i) { return i.kind == kind; });
        if (count >= caps[kind])
            return false;
        cell.push_back({kind, position, yaw, scale});
        return true;
    }

    static std::string Path(const std::string& model) { return "Models/World/" + model + ".glb"; }

    const Ground& ground;
    const std::vector<PropModel>& props;
    Engine::SceneryData data;
    std::vector<int> caps;
};

void Scatter(SceneryPlan& plan, const ScatterRule& rule, const std::vector<Circle>& clear, uint32_t salt)
{
    const Ground& ground = plan.ground;
    const uint32_t kind = plan.Kind(rule.model, rule.viewDistance, rule.maxPerCell);
    const float spacing = 100.0f / std::sqrt(rule.density);
    const int steps = static_cast<int>(ground.size / spacing);
    for (int gz = 0; gz < steps; ++gz)
        for (int gx = 0; gx < steps; ++gx) {
            MapRandom random(MapNoise::Hash(ground.seed + salt, gx, gz));
            const Vector2 p((gx + random.Unit()) * spacing, (gz + random.Unit()) * spacing);
            const float yaw = random.Range(0, 360), scale = random.Range(rule.scaleLow, rule.scaleHigh);
            const float h = ground.At(p);
            if (h < rule.minHeight || h > rule.maxHeight || ground.Slope(p) > rule.maxSlope)
                continue;
            const float edge = ground.EdgeDistance(p);
            if (edge < rule.edgeGap || (rule.edgeOnly > 0 && edge > rule.edgeOnly))
                continue;
            if (rule.clump > 0
                && MapNoise::Fbm(ground.seed + salt * 7u, p.x / rule.clump, p.y / rule.clump, 3) < rule.clumpCut)
                continue;
            if (ground.RoadGap(p) < rule.roadGap || ground.WaterGap(p) < rule.waterGap)
                continue;
            if (std::any_of(
                    clear.begin(), clear.end(), [&](const Circle& c) { return (p - c.at).Magnitude() < c.radius; }))
                continue;
            plan.Add(kind, {p.x, h - rule.sink * scale, p.y}, yaw, scale);
        }
}

void Place(SceneryPlan& plan, const RecipeNode& root)
{
    const Ground& ground = plan.ground;
    auto view = [&](const std::string& model) {
        return root.Has("views") && root["views"].Has(model) ? root["views"][model].Number() : 400.0f;
    };
    if (root.Has("placed"))
        for (size_t i = 0; i < root["placed"].Size(); ++i) {
            const RecipeNode item = root["placed"][i];
            const std::string model = item["model"].String();
            const uint32_t kind = plan.Kind(model, view(model), 1000);
            const Vector2 at = Flat(item["at"]);
            plan.Add(kind, {at.x, ground.At(at) - item.Number("sink", 0.2f), at.y}, item.Number("yaw", 0),
                item.Number("scale", 1));
        }
    // Rows of copies along lines, each facing along its piece: fences and hedges.
    if (root.Has("rows"))
        for (size_t i = 0; i < root["rows"].Size(); ++i) {
            const RecipeNode row = root["rows"][i];
            const std::string model = row["model"].String();
            const uint32_t kind = plan.Kind(model, view(model), 1000);
            const float step = row["step"].Number();
            for (size_t k = 0; k + 1 < row["points"].Size(); ++k) {
                const Vector2 a = Flat(row["points"][k]), b = Flat(row["points"][k + 1]);
                const float length = (b - a).Magnitude();
                const int count = std::max(1, static_cast<int>(std::round(length / step)));
                const Vector2 direction = (b - a) / length;
                // The model's length runs along its x; turning by this yaw lays x along the piece.
                const float yaw = std::atan2(-direction.y, direction.x) * 180.0f / pi;
                const float stretch = length / (static_cast<float>(count) * step);
                for (int c = 0; c < count; ++c) {
                    const Vector2 at = a + direction * ((static_cast<float>(c) + 0.5f) * step * stretch);
                    plan.Add(kind, {at.x, ground.At(at) - 0.2f, at.y}, yaw, 1);
                }
            }
        }
}

/// The blocked space of one copy: its solid box's top and sides.
void AddSolid(
    Engine::NavMeshGeometry& geometry, const Engine::SceneryData& scenery, const Engine::SceneryData::Instance& copy)
{
    std::array<Vector3, 8> c;
    if (!scenery.SolidCorners(copy, c))
        return;
    geometry.AddQuad(c[4], c[5], c[6], c[7]);
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        geometry.AddQuad(c[i], c[i + 4], c[j + 4], c[j]);
    }
}

} // namespace

float MapPath::Distance(Vector2 p) const
{
    const float outside
        = Vector2(std::max({low.x - p.x, p.x - high.x, 0.0f}), std::max({low.y - p.y, p.y - high.y, 0.0f})).Magnitude();
    if (outside > 80)
        return outside;
    size_t piece = 0;
    float along = 0;
    return Nearest(points, p, piece, along);
}

MapBake MapBuilder::Build(const Recipe& recipe, const std::vector<PropModel>& props)
{
    const RecipeNode root = recipe.Root();
    Ground ground(root);
    ground.Build();

    MapBake bake;
    bake.waterLevel = ground.level;
    bake.heights.columns = bake.heights.rows = ground.samples;
    bake.heights.size = {ground.size, ground.size};
    bake.heights.heights = ground.heights;

    const int splatSide = root.Has("splat") ? root["splat"].Integer() : ground.samples;
    if (splatSide < 2 || splatSide > 8192)
        root["splat"].Fail("expected 2 to 8192 pixels a side");
    bake.splat = Image(splatSide, splatSide);
    const float texel = static_cast<float>(ground.samples) / static_cast<float>(splatSide);
    for (int j = 0; j < splatSide; ++j)
        for (int i = 0; i < splatSide; ++i) {
            // The terrain reads the splat half a height sample out from its first vertex.
            const Vector2 p(((static_cast<float>(i) + 0.5f) * texel - 0.5f) * ground.cell,
                ((static_cast<float>(j) + 0.5f) * texel - 0.5f) * ground.cell);
            bake.splat.Set(i, j, Splat(ground, root, p));
        }

    std::vector<Circle> clear;
    if (root.Has("clear"))
        for (size_t i = 0; i < root["clear"].Size(); ++i)
            clear.push_back({Flat(root["clear"][i]["at"]), root["clear"][i]["radius"].Number(), 0});
    SceneryPlan plan(ground, root.Number("cellSize", 125), props);
    Place(plan, root);
    const RecipeNode scatter = root["scatter"];
    for (size_t i = 0; i < scatter.Size(); ++i)
        Scatter(plan, ReadRule(scatter[i]), clear, 4099u * static_cast<uint32_t>(i + 1));
    bake.scenery = plan.data;

    // The ground, with the water's floor left out, and the space that solid scenery blocks.
    const float dry = ground.level - 0.4f;
    for (int z = 0; z + 1 < ground.samples; ++z)
        for (int x = 0; x + 1 < ground.samples; ++x) {
            const auto corner = [&](int dx, int dz) {
                return Vector3(
                    (x + dx) * ground.cell, ground.heights[ground.Index(x + dx, z + dz)], (z + dz) * ground.cell);
            };
            const Vector3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
            const bool wet = a.y < dry && b.y < dry && c.y < dry && d.y < dry;
            bake.navGeometry.AddQuad(
                a, b, c, d, wet ? Engine::NavMeshArea::NotWalkable : Engine::NavMeshArea::Walkable);
        }
    for (const auto& cell : bake.scenery.cells)
        for (const auto& copy : cell)
            AddSolid(bake.navGeometry, bake.scenery, copy);

    const RecipeNode nav = root["nav"];
    Engine::NavMeshBuildSettings& s = bake.navSettings;
    s.agentRadius = nav.Number("radius", 1.5f);
    s.agentHeight = nav.Number("height", 4);
    s.agentClimb = nav.Number("climb", 1);
    s.agentSlope = nav.Number("slope", 40);
    s.cellSize = nav.Number("cellSize", 0.75f);
    s.cellHeight = nav.Number("cellHeight", 0.25f);
    s.tileSize = nav.Has("tileSize") ? nav["tileSize"].Integer() : 64;
    s.minRegionArea = nav.Number("minRegionArea", 40);
    s.mergeRegionArea = nav.Number("mergeRegionArea", 200);
    s.maxEdgeLength = nav.Number("maxEdgeLength", 24);
    s.detailSampleDistance = nav.Number("detailSampleDistance", 6);
    s.detailSampleMaxError = nav.Number("detailSampleMaxError", 1);
    return bake;
}

} // namespace Bake

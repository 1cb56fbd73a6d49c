/*
 * Turns a map recipe into heights, a splat picture, scenery cells, navigation input and two extra
 * surfaces, gathered in one MapBake. Ground reads the recipe and shapes the height grid in layers;
 * the later steps ask it for height, slope and distances, so its Build has to run first. Place and
 * Scatter fill a SceneryPlan, and the finished scenery then blocks navigation space and rules out
 * jump links. Points on the ground are Vector2 values whose y is the world's z. Random numbers are
 * seeded per grid square or tree, so rejecting one copy does not shift the others.
 */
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

// Rises from 0 at edge0 to 1 at edge1 and is level at both ends; 1 - Smooth is the usual fall-off
// here. Smooth(30, 46, 34) has t = 0.25 and gives about 0.16. The edges have to differ, since
// their gap is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Reads a ground point or a size; the second number, z, ends up in y.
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
    // A single point or none comes back unchanged, which also keeps the size() - 1 and back()
    // below valid.
    if (points.size() < 2)
        return points;
    std::vector<Vector2> out;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last pieces have no outer neighbour and use their own end point in its
        // place, so the curve still starts and ends on the recipe's points.
        const Vector2 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        const Vector2 p3 = points[std::min(i + 2, points.size() - 1)];
        // Points 10 apart with a step of 4 get 2 pieces of about 5 units. The minimum of 1 keeps
        // the start of a very short stretch.
        const int pieces = std::max(1, static_cast<int>((p2 - p1).Magnitude() / step));
        // t stops short of 1 because the next stretch begins with that same point; the final point
        // is added after the loop.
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
    // Squared distances are compared and the root is taken once at the end. A line of fewer than
    // two points has no pieces and returns a huge distance.
    float best = 1e30f;
    piece = 0;
    along = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector2 a = line[i], ab = line[i + 1] - a;
        const float length2 = Vector2::Dot(ab, ab);
        // Projects p on the piece and clamps to its ends. From (0, 0) to (10, 0), the point (4, 3)
        // gives t = 0.4 and a distance of 3. Repeated points make a piece of no length, which uses
        // its start instead of dividing by zero.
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

// Reads a road or stream; a width or shoulder the recipe leaves out keeps the default of MapPath.
MapPath ReadPath(const RecipeNode& node)
{
    MapPath path;
    std::vector<Vector2> points;
    for (size_t i = 0; i < node["points"].Size(); ++i)
        points.push_back(Flat(node["points"][i]));
    if (points.size() < 2)
        node["points"].Fail("a line needs two points or more");
    // The step of 4 also sets how far the smoothing in Ground::Roads reaches, since that counts
    // points, not units.
    path.points = SmoothLine(points, 4);
    // The box is taken round the smoothed points, as the curve can swing outside the recipe's own.
    // MapPath::Distance uses it to skip the full search.
    path.low = path.high = path.points.front();
    for (const Vector2& p : path.points) {
        path.low = {std::min(path.low.x, p.x), std::min(path.low.y, p.y)};
        path.high = {std::max(path.high.x, p.x), std::max(path.high.y, p.y)};
    }
    path.width = node.Number("width", path.width);
    path.shoulder = node.Number("shoulder", path.shoulder);
    return path;
}

// A round area on the ground. The pond keeps its depth in value, while mud, woods and clearings
// store 0 there.
struct Circle {
    Vector2 at;
    float radius = 0;
    float value = 0; ///< Height for hills, blend width for flats.
};

/// A raised bank along a line, high on the left of the way from its first point to its second: a
/// face at a set angle, a flat top, then a gentle back. Steep ones are slides, steeper ones ledges.
struct Bank {
    Vector2 from, to;
    float height = 10;
    float face = 45; ///< Degrees.
    float top = 0;   ///< Units of flat top behind the face.
    float back = 40; ///< Units over which the back falls to the ground.
    bool slide = false;
    float link = 0; ///< Units between jump links over the face; 0 makes none.

    Vector2 Along() const { return (to - from).Normalized(); }
    // The high side: a bank from (0, 0) to (10, 0) rises toward positive z. Swapping its two ends
    // turns it round.
    Vector2 Up() const { return {-Along().y, Along().x}; }
    float Length() const { return (to - from).Magnitude(); }
    // Width of the face seen from above: a height of 10 needs 10 units at 45 degrees and about 1.8
    // at 80.
    float FaceWidth() const { return height / std::tan(face * pi / 180.0f); }

    /// Where a point lies: along the foot from its first point, and across it toward the high side.
    void Locate(Vector2 p, float& s, float& t) const
    {
        // s is negative before the first point and above Length() past the second; t is negative
        // on the low side of the foot.
        s = Vector2::Dot(p - from, Along());
        t = Vector2::Dot(p - from, Up());
    }

    /// The height it adds at a point.
    float Rise(Vector2 p) const
    {
        float s = 0, t = 0;
        Locate(p, s, t);
        // The larger of -s and s - Length() is the distance past the nearer end, negative between
        // the ends, where the bank keeps its full height. A back of 40 fades each end out over 24
        // units.
        const float ends = 1 - Smooth(0, back * 0.6f, std::max(-s, s - Length()));
        const float f = FaceWidth();
        float rise = 0;
        // The face is a straight ramp so that it keeps its set angle; the back is eased. With
        // height 10, face 45, no top and a back of 40, t = 5 adds 5, t = 10 adds 10 and t = 30
        // adds 5.
        if (t <= 0)
            rise = 0;
        else if (t < f)
            rise = t / f;
        else if (t < f + top)
            rise = 1;
        else
            rise = 1 - Smooth(f + top, f + top + back, t);
        return height * rise * ends;
    }
};

Bank ReadBank(const RecipeNode& node)
{
    Bank bank;
    bank.from = Flat(node["from"]);
    bank.to = Flat(node["to"]);
    // Along() needs a length to normalise. Written as a negation so that NaN is refused too.
    if (!(bank.Length() > 1))
        node["to"].Fail("a bank needs its two ends apart");
    bank.height = node["height"].Number();
    bank.face = node.Number("face", bank.face);
    // FaceWidth divides by the tangent of this angle, so a face near 0 would spread without limit.
    if (!(bank.face > 5 && bank.face < 85))
        node["face"].Fail("expected a face of 5 to 85 degrees");
    bank.top = node.Number("top", bank.top);
    bank.back = node.Number("back", bank.back);
    bank.slide = node.Boolean("slide", false);
    bank.link = node.Number("link", 0);
    return bank;
}

/// A field: a turned rectangle of furrows, with a row of crops on every other ridge.
struct Field {
    Vector2 at;
    Vector2 half;
    float yaw = 0;     ///< Degrees; the furrows run along the turned x.
    // Orchards reuse this as the distance between trees.
    float furrow = 6;  ///< Units from one furrow to the next.
    std::string model; ///< The crop row, empty for a ploughed field.

    // Yaw 90 gives (0, -1): a positive yaw turns x toward negative z. The yaw worked out for rows
    // in Place follows the same rule.
    Vector2 Along() const { return {std::cos(yaw * pi / 180.0f), -std::sin(yaw * pi / 180.0f)}; }
    Vector2 Across() const { return {-Along().y, Along().x}; }
    /// The point in the field's own frame.
    Vector2 Local(Vector2 p) const { return {Vector2::Dot(p - at, Along()), Vector2::Dot(p - at, Across())}; }
    // A positive margin widens the rectangle on all four sides.
    bool Inside(Vector2 p, float margin) const
    {
        const Vector2 l = Local(p);
        return std::abs(l.x) < half.x + margin && std::abs(l.y) < half.y + margin;
    }
};

std::vector<Field> ReadFields(const RecipeNode& root)
{
    std::vector<Field> fields;
    if (!root.Has("fields"))
        return fields;
    for (size_t i = 0; i < root["fields"].Size(); ++i) {
        const RecipeNode node = root["fields"][i];
        Field field;
        field.at = Flat(node["at"]);
        // The recipe gives the full size, and the field keeps half of it, measured from the
        // centre.
        field.half = Flat(node["size"]) * 0.5f;
        field.yaw = node.Number("yaw", 0);
        field.furrow = node.Number("furrow", field.furrow);
        // The furrow is a divisor in Splat and Place, so zero must not get through; the negation
        // refuses NaN as well.
        if (!(field.furrow >= 2))
            node["furrow"].Fail("expected furrows at least 2 units apart");
        field.model = node.String("model", "");
        fields.push_back(field);
    }
    return fields;
}

/// The recipe's ground, built up in layers on the height grid.
class Ground {
public:
    // Reads the sizes and most features up front; noise, hills, edge and flats are read from the
    // node while building. Roads, banks, mud, forest and the stream may be left out, but the pond
    // is read without asking whether it is there.
    Ground(const RecipeNode& root)
        : root(root)
    {
        size = root["size"].Number();
        samples = root["samples"].Integer();
        // At reads two neighbouring samples each way, and the spacing below divides by samples -
        // 1, so a grid of one sample could not work.
        if (samples < 17 || samples > 4097)
            root["samples"].Fail("expected 17 to 4097 heights a side");
        if (!(size > 0))
            root["size"].Fail("expected a size above zero");
        seed = static_cast<uint32_t>(root["seed"].Integer());
        // Samples sit on both borders, so there is one gap fewer than samples: 257 over 1000 units
        // are 3.90625 apart.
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
        if (root.Has("banks"))
            for (size_t i = 0; i < root["banks"].Size(); ++i)
                banks.push_back(ReadBank(root["banks"][i]));
        if (root.Has("mud"))
            for (size_t i = 0; i < root["mud"].Size(); ++i)
                mud.push_back({Flat(root["mud"][i]["at"]), root["mud"][i]["radius"].Number(), 0});
        if (root.Has("forest")) {
            const RecipeNode forest = root["forest"];
            for (size_t i = 0; i < forest["areas"].Size(); ++i)
                woods.push_back({Flat(forest["areas"][i]["at"]), forest["areas"][i]["radius"].Number(), 0});
            woodsBorder = forest.Number("border", woodsBorder);
        }
    }

    // The order matters, as each layer works on the heights left by the one before. Water lowers
    // the natural ground, flats may take their height from the result, banks are added on top, and
    // roads come last so that they run evenly over all of it.
    void Build()
    {
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x)
                heights[Index(x, z)] = Natural(Vector2(x * cell, z * cell));
        Water();
        Flats();
        Banks();
        Roads();
    }

    /// How much a point belongs to the forest, 0 to 1; the border wanders with the noise.
    float Forest(Vector2 p) const
    {
        // The noise is added to the distance and not to the weight, so the border line itself
        // moves while its blend keeps its width.
        const float wander = (MapNoise::Fbm(seed + 71u, p.x / 70, p.y / 70, 3) - 0.5f) * woodsBorder * 2.5f;
        float weight = 0;
        for (const Circle& area : woods) {
            const float d = (p - area.at).Magnitude() + wander;
            // The largest weight wins, so overlapping areas merge without passing 1. Radius 100
            // with a border of 30 falls from 1 at 85 units to 0 at 115.
            weight
                = std::max(weight, 1 - Smooth(area.radius - woodsBorder * 0.5f, area.radius + woodsBorder * 0.5f, d));
        }
        return weight;
    }

    /// How much a point is mud, 0 to 1, with a ragged edge.
    float Mud(Vector2 p) const
    {
        float weight = 0;
        for (const Circle& patch : mud) {
            // Scaled by the radius, so small patches are not torn apart by the noise of large
            // ones.
            const float ragged = (MapNoise::Fbm(seed + 83u, p.x / 6, p.y / 6, 2) - 0.5f) * patch.radius * 0.35f;
            const float d = (p - patch.at).Magnitude() + ragged;
            weight = std::max(weight, 1 - Smooth(patch.radius * 0.85f, patch.radius * 1.05f, d));
        }
        return weight;
    }

    // Height between samples, blended from the four around the point. A point off the map takes
    // the height of the nearest border, which Slope relies on when it looks one cell past the
    // edge.
    float At(Vector2 p) const
    {
        const float gx = std::clamp(p.x / cell, 0.0f, static_cast<float>(samples - 1));
        const float gz = std::clamp(p.y / cell, 0.0f, static_cast<float>(samples - 1));
        // Stopping at samples - 2 keeps the + 1 neighbour on the grid. On the far border of 257
        // samples, gx = 256 gives x0 = 255 and fx = 1, which is exactly the last sample.
        const int x0 = std::min(static_cast<int>(gx), samples - 2), z0 = std::min(static_cast<int>(gz), samples - 2);
        const float fx = gx - static_cast<float>(x0), fz = gz - static_cast<float>(z0);
        return Mix(Mix(heights[Index(x0, z0)], heights[Index(x0 + 1, z0)], fx),
            Mix(heights[Index(x0, z0 + 1)], heights[Index(x0 + 1, z0 + 1)], fx), fz);
    }

    /// Degrees from level.
    float Slope(Vector2 p) const
    {
        // The heights compared are two cells apart, hence 2 * cell below. With cells of 4 units, a
        // rise of 8 along x alone gives a ratio of 1, or 45 degrees.
        const float dx = At(p + Vector2(cell, 0)) - At(p - Vector2(cell, 0));
        const float dz = At(p + Vector2(0, cell)) - At(p - Vector2(0, cell));
        return std::atan(std::sqrt(dx * dx + dz * dz) / (2 * cell)) * 180.0f / pi;
    }

    /// How far a point is beyond the nearest road's edge (negative on it).
    float RoadGap(Vector2 p) const
    {
        // Without roads the gap stays huge, so a rule's road distance is met everywhere.
        float gap = 1e30f;
        for (const MapPath& road : roads)
            gap = std::min(gap, road.Distance(p) - road.width * 0.5f);
        return gap;
    }

    /// How far a point is beyond the water's edge (negative in it).
    float WaterGap(Vector2 p) const
    {
        // Measured from the recipe's plain circle and line, without the wobble that Water gives
        // the shore.
        float gap = (p - pond.at).Magnitude() - pond.radius;
        if (stream.points.size() >= 2)
            gap = std::min(gap, stream.Distance(p) - stream.width * 0.5f);
        return gap;
    }

    // Distance to the nearest of the four borders, negative outside the map.
    float EdgeDistance(Vector2 p) const { return std::min({p.x, p.y, size - p.x, size - p.y}); }

    // Rows follow z and x runs within a row; z is widened before the product.
    size_t Index(int x, int z) const { return static_cast<size_t>(z) * samples + x; }

    // Only a reference, so the caller's node has to outlive the ground.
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
    std::vector<Bank> banks;
    std::vector<Circle> mud;
    std::vector<Circle> woods;
    float woodsBorder = 30;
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
            // Shifted so that a noise of 0.5 changes nothing: 0.75 with a height of 8 adds 4, and
            // 0.25 takes 4 away.
            h += (n - 0.5f) * 2 * noise[i]["height"].Number();
        }
        if (root.Has("hills"))
            for (size_t i = 0; i < root["hills"].Size(); ++i) {
                const RecipeNode hill = root["hills"][i];
                const float d = (p - Flat(hill["at"])).Magnitude() / hill["radius"].Number();
                // A cosine bell, level at the centre and at the rim, so no crease shows. A hill of
                // 20 adds 20 in the middle, 10 at half its radius and 0 at the rim.
                if (d < 1)
                    h += hill["height"].Number() * (0.5f + 0.5f * std::cos(pi * d));
            }
        const RecipeNode edge = root["edge"];
        const float width = edge["width"].Number();
        // t runs from 0 at the inner side of the border strip to 1 on the map's edge. Before
        // roughness, t = 0.35 adds about 3 percent of the edge height, t = 0.6 already 84 percent,
        // and t = 1 all of it.
        const float t = 1 - EdgeDistance(p) / width;
        if (t > 0) {
            const float rough = 0.7f + 0.6f * MapNoise::Fbm(seed + 31u, p.x / 60, p.y / 60, 3);
            // A gentle climb to the foot, then a steep cliff band and a crest.
            h += edge["height"].Number() * rough * (0.25f * t * t + 0.75f * Smooth(0.35f, 0.6f, t));
        }
        return h;
    }

    // Gives each sample two weights: floorWeight draws the land round the water down to a low
    // floor, and bed presses the ground below the water level. Both are largest near the middle of
    // the pond or stream.
    void Water()
    {
        for (int z = 0; z < samples; ++z)
            for (int x = 0; x < samples; ++x) {
                const Vector2 p(x * cell, z * cell);
                float& h = heights[Index(x, z)];
                // One wobble serves both shores: as a share of the pond's radius, and times 6 as
                // units for the stream.
                const float wobble = (MapNoise::Fbm(seed + 57u, p.x / 25, p.y / 25, 2) - 0.5f) * 0.3f;
                // A ratio, so 1 is the pond's rim whatever its size.
                const float toPond = (p - pond.at).Magnitude() / pond.radius + wobble;
                // The valley floor sits a little above the water everywhere round it.
                float floorWeight = 1 - Smooth(1.0f, 1.0f + pondBank / pond.radius, toPond);
                float bed = 1 - Smooth(0.35f, 1.05f, toPond);
                float depth = pond.value;
                if (stream.points.size() >= 2) {
                    const float d = stream.Distance(p) + wobble * 6;
                    floorWeight = std::max(floorWeight, 1 - Smooth(stream.width * 0.5f, valley * 0.5f, d));
                    const float streamBed = 1 - Smooth(stream.width * 0.2f, stream.width * 0.5f + stream.shoulder, d);
                    // The stronger bed takes over together with its own depth, so the two do not
                    // add up where the stream meets the pond.
                    if (streamBed > bed) {
                        bed = streamBed;
                        depth = streamDepth;
                    }
                }
                // The min means the floor only ever lowers land. At level 5 and floor 2.5, full
                // weight brings a hill of 20 down to 7.5 and leaves a hollow at 6 alone.
                h = Mix(h, std::min(h, level + floor), floorWeight);
                // Has to follow the floor step, so that the bed has the last word and reaches
                // level - depth at full weight.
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
            // Without a height the flat settles at the ground's height in its centre, read before
            // the loop changes it. Flats run in recipe order, so a later one sees the earlier
            // ones.
            const float target = flat.Has("height") ? flat["height"].Number() : At(at);
            for (int z = 0; z < samples; ++z)
                for (int x = 0; x < samples; ++x) {
                    const float d = (Vector2(x * cell, z * cell) - at).Magnitude();
                    float& h = heights[Index(x, z)];
                    // Wholly level inside the radius, then eased back to the old ground over the
                    // blend width.
                    h = Mix(h, target, 1 - Smooth(radius, radius + blend, d));
                }
        }
    }

    void Banks()
    {
        // Heights are added, so banks that overlap stack up.
        for (const Bank& bank : banks)
            for (int z = 0; z < samples; ++z)
                for (int x = 0; x < samples; ++x)
                    heights[Index(x, z)] += bank.Rise(Vector2(x * cell, z * cell));
    }

    void Roads()
    {
        for (const MapPath& road : roads) {
            // The ground along the road, evened out over about 60 units, is the road's height.
            std::vector<float> along;
            // The heights along the whole road are taken before it changes any sample; otherwise
            // it would follow its own cutting. A later road reads the ground an earlier one has
            // levelled, which brings crossings together.
            for (const Vector2& p : road.points)
                along.push_back(At(p));
            std::vector<float> even(along.size());
            // Seven points each way, about 4 units apart, make a window of roughly 56 units.
            const int reach = 7;
            for (size_t i = 0; i < along.size(); ++i) {
                float sum = 0;
                int count = 0;
                for (int k = -reach; k <= reach; ++k) {
                    // Signed, because the window starts before the first point. The average
                    // divides by the points really found: 8 at the start of a long road, 15 in its
                    // middle.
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
                    // Distance answers far samples from the box alone, which spares most of the
                    // grid the search for the nearest piece.
                    if (road.Distance(p) >= outer)
                        continue;
                    size_t piece = 0;
                    float t = 0;
                    const float d = Nearest(road.points, p, piece, t);
                    // Blending between the two ends of the piece makes the road climb steadily;
                    // taking one end's height would cut it into steps.
                    const float target = Mix(even[piece], even[std::min(piece + 1, even.size() - 1)], t);
                    float& h = heights[Index(x, z)];
                    // Level across the full width, then eased out through the shoulder. Width 8
                    // and shoulder 6 give weight 1 up to 4 units from the middle, 0.5 at 7 and 0
                    // at 10.
                    h = Mix(h, target, 1 - Smooth(road.width * 0.5f, outer, d));
                }
        }
    }
};

// Works out one splat pixel: red is dirt, green sand, blue shade. Layers are mostly joined with
// max, so the strongest claim on a point wins and overlaps do not pass 1.
Color Splat(const Ground& ground, const RecipeNode& root, const std::vector<Field>& fields, Vector2 p)
{
    const float h = ground.At(p);
    float dirt = 0, dark = 0;
    // Furrows: soft stripes of turned earth, the ridges between them green.
    for (const Field& field : fields) {
        // The field fades out over the last 3 units inside its edges, so nothing of it shows
        // beyond them.
        const Vector2 l = field.Local(p);
        const float inside = (1 - Smooth(field.half.x - 3, field.half.x, std::abs(l.x)))
            * (1 - Smooth(field.half.y - 3, field.half.y, std::abs(l.y)));
        // One full wave per furrow, strongest where l.y is a multiple of the furrow width and
        // weakest halfway between.
        const float stripe = 0.5f + 0.5f * std::cos(2 * pi * l.y / field.furrow);
        dirt = std::max(dirt, inside * Smooth(0.2f, 0.7f, stripe));
        dark = std::max(dark, inside * 0.25f);
    }
    for (const MapPath& road : ground.roads)
        dirt = std::max(dirt, 1 - Smooth(road.width * 0.5f - 1.5f, road.width * 0.5f + 2.0f, road.Distance(p)));
    if (root.Has("flats"))
        for (size_t i = 0; i < root["flats"].Size(); ++i) {
            const RecipeNode flat = root["flats"][i];
            // A flat without a dirt amount gets 0 and leaves the ground as it is.
            const float amount = flat.Number("dirt", 0);
            const float d = (p - Flat(flat["at"])).Magnitude() / flat["radius"].Number();
            const float patchy = MapNoise::Fbm(ground.seed + 91u, p.x / 14, p.y / 14, 2);
            dirt = std::max(dirt, amount * (1 - Smooth(0.4f, 1.0f, d)) * Smooth(0.3f, 0.6f, patchy));
        }
    // Full sand up to 0.8 above the water level and none from 2.0 up.
    float sand = 1 - Smooth(ground.level + 0.8f, ground.level + 2.0f, h);
    // Sand also follows the shore by distance, so a steep bank gets its strip too: full within 2
    // units of the water's edge and gone at 7.
    sand = std::max(sand, 1 - Smooth(2.0f, 7.0f, ground.WaterGap(p)));
    // Cliffs and steep banks show bare earth, a little sandy.
    const float steep = Smooth(30.0f, 46.0f, ground.Slope(p));
    // At 38 degrees steep is 0.5, which asks for at least 0.4 dirt and 0.175 sand.
    dirt = std::max(dirt, steep * 0.8f);
    sand = std::max(sand, steep * 0.35f);
    float shade = Smooth(0.45f, 0.75f, MapNoise::Fbm(ground.seed + 13u, p.x / 90, p.y / 90, 3));
    const float edge = 1 - Smooth(40.0f, 110.0f, ground.EdgeDistance(p));
    // The map's border shades like the noise patches, and the cap of 0.8 leaves the forest below
    // room to go darker still.
    shade = std::max(shade, edge) * 0.8f;
    // The forest floor: dark grass under the canopy with patches of leaf litter.
    const float forest = ground.Forest(p);
    if (forest > 0) {
        const float litter = Smooth(0.45f, 0.7f, MapNoise::Fbm(ground.seed + 101u, p.x / 11, p.y / 11, 3));
        // Blended, not taken by max, so full forest reaches a shade of exactly 1.
        shade = Mix(shade, 1.0f, forest);
        dirt = std::max(dirt, forest * litter * 0.55f);
        dark = std::max(dark, forest * 0.45f);
    }
    // Mud: wet, dark earth.
    const float mud = ground.Mud(p);
    dirt = std::max(dirt, mud);
    dark = std::max(dark, mud * 0.7f);
    // The alpha darkens whatever lies there: 1 is the ground's own colour.
    return {dirt, sand, shade, 1 - dark};
}

// Reads one scatter rule; keys the recipe leaves out keep the rule's own defaults.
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
        // Two numbers are the low and high scale; a list of one gives both ends the same value.
        const std::vector<float> range = node["scale"].Numbers();
        rule.scaleLow = range.front();
        rule.scaleHigh = range.back();
    }
    const std::string zone = node.String("zone", "anywhere");
    if (zone == "forest")
        rule.zone = ScatterRule::Zone::Forest;
    else if (zone == "farmland")
        rule.zone = ScatterRule::Zone::Farmland;
    else if (zone != "anywhere")
        node["zone"].Fail("expected \"forest\", \"farmland\" or \"anywhere\"");
    rule.sink = node.Number("sink", rule.sink);
    rule.viewDistance = node.Number("viewDistance", rule.viewDistance);
    rule.maxPerCell = node.Has("maxPerCell") ? node["maxPerCell"].Integer() : rule.maxPerCell;
    // Scatter divides by the square root of the density, so zero, negative and NaN values must
    // stop here. The cap of 5000 keeps the spacing from dropping below about 1.4 units.
    if (!(rule.density > 0) || rule.density > 5000)
        node["density"].Fail("expected a density above 0 and at most 5000");
    return rule;
}

/// Builds the cell lists; each kind keeps at most its cap in any one cell.
class SceneryPlan {
public:
    // Keeps references to the ground and the models, so both have to outlive the plan.
    SceneryPlan(const Ground& ground, float cellSize, const std::vector<PropModel>& props)
        : ground(ground)
        , props(props)
    {
        data.cellSize = cellSize;
        // Rounded up so that the cells cover the far border: 1000 units in cells of 300 make 4
        // each way.
        data.cellsX = data.cellsZ = std::max(1, static_cast<int>(std::ceil(ground.size / cellSize)));
        data.cells.resize(static_cast<size_t>(data.cellsX) * data.cellsZ);
    }

    // Gives the index of a model's kind, adding it on first use. That first call settles the view
    // distance and the cap; later calls for the same model get the same kind, whatever they pass.
    uint32_t Kind(const std::string& model, float viewDistance, int cap)
    {
        for (size_t k = 0; k < data.kinds.size(); ++k)
            if (data.kinds[k].model == Path(model))
                return static_cast<uint32_t>(k);
        const auto known
            = std::find_if(props.begin(), props.end(), [&](const PropModel& p) { return p.name == model; });
        if (known == props.end())
            throw std::runtime_error("no scenery model is named \"" + model + "\"");
        // The kinds and caps grow together, so one index serves both.
        data.kinds.push_back({Path(model), viewDistance, known->solid});
        caps.push_back(cap);
        return static_cast<uint32_t>(data.kinds.size() - 1);
    }

    // Adds a copy to the cell it stands in, or returns false when that cell already holds the cap
    // of its kind. Place and Scatter ignore the answer, so a surplus copy is simply dropped.
    bool Add(uint32_t kind, Vector3 position, float yaw, float scale)
    {
        // A copy right on the far border would fall one cell outside: 1000 / 125 is 8, clamped to
        // 7.
        const int cx = std::clamp(static_cast<int>(position.x / data.cellSize), 0, data.cellsX - 1);
        const int cz = std::clamp(static_cast<int>(position.z / data.cellSize), 0, data.cellsZ - 1);
        auto& cell = data.cells[static_cast<size_t>(cz) * data.cellsX + cx];
        const auto count = std::count_if(cell.begin(), cell.end(), [&](const auto& i) { return i.kind == kind; });
        if (count >= caps[kind])
            return false;
        cell.push_back({kind, position, yaw, scale});
        return true;
    }

    // Has to match the folder and name under which Baker::PlanProps writes the models.
    static std::string Path(const std::string& model) { return "Models/World/" + model + ".glb"; }

    const Ground& ground;
    const std::vector<PropModel>& props;
    Engine::SceneryData data;
    std::vector<int> caps;
};

// Tries one random point in each square of a grid and keeps those that pass all the rule's tests.
// The density is therefore an upper limit, not the number of copies that remain.
void Scatter(SceneryPlan& plan, const ScatterRule& rule, const std::vector<Circle>& clear,
    const std::vector<Field>& fields, uint32_t salt)
{
    const Ground& ground = plan.ground;
    const uint32_t kind = plan.Kind(rule.model, rule.viewDistance, rule.maxPerCell);
    // Density counts tries per 100 by 100 units: 100 gives squares 10 units wide, 400 gives 5.
    const float spacing = 100.0f / std::sqrt(rule.density);
    const int steps = static_cast<int>(ground.size / spacing);
    for (int gz = 0; gz < steps; ++gz)
        for (int gx = 0; gx < steps; ++gx) {
            // Each square has its own generator, seeded by its place, so the tests can change
            // without moving the copies that still pass. The salt keeps two rules from picking the
            // same points.
            MapRandom random(MapNoise::Hash(ground.seed + salt, gx, gz));
            const Vector2 p((gx + random.Unit()) * spacing, (gz + random.Unit()) * spacing);
            const float yaw = random.Range(0, 360), scale = random.Range(rule.scaleLow, rule.scaleHigh);
            const float h = ground.At(p);
            if (h < rule.minHeight || h > rule.maxHeight || ground.Slope(p) > rule.maxSlope)
                continue;
            const float edge = ground.EdgeDistance(p);
            // An edgeOnly above 0 keeps copies within that distance of the border; 0 turns the
            // limit off.
            if (edge < rule.edgeGap || (rule.edgeOnly > 0 && edge > rule.edgeOnly))
                continue;
            // Dropping points where the noise is below the cut leaves the rest in groups; clump
            // sets their size, and 0 spreads copies evenly.
            if (rule.clump > 0
                && MapNoise::Fbm(ground.seed + salt * 7u, p.x / rule.clump, p.y / rule.clump, 3) < rule.clumpCut)
                continue;
            if (ground.RoadGap(p) < rule.roadGap || ground.WaterGap(p) < rule.waterGap)
                continue;
            if (std::any_of(
                    clear.begin(), clear.end(), [&](const Circle& c) { return (p - c.at).Magnitude() < c.radius; }))
                continue;
            if (std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.Inside(p, 3); }))
                continue;
            if (rule.zone != ScatterRule::Zone::Anywhere) {
                const bool forest = ground.Forest(p) > 0.5f;
                // Farmland means any ground that is not forest, so both zones are settled by one
                // comparison.
                if (forest != (rule.zone == ScatterRule::Zone::Forest))
                    continue;
            }
            // The sink grows with the scale, so large and small copies are buried to the same
            // proportion.
            plan.Add(kind, {p.x, h - rule.sink * scale, p.y}, yaw, scale);
        }
}

// Sets out what the recipe fixes: single pieces, rows, crops and orchards. None of the tests in
// Scatter apply here; only the cell cap can drop a copy.
void Place(
    SceneryPlan& plan, const RecipeNode& root, const std::vector<Field>& fields, const std::vector<Field>& orchards)
{
    const Ground& ground = plan.ground;
    // A model the recipe gives no view distance is seen from 400 units.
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
                // The piece is filled with a whole number of copies. A length of 50 with a step of
                // 8 gives 6, and a short piece still gets one.
                const int count = std::max(1, static_cast<int>(std::round(length / step)));
                const Vector2 direction = (b - a) / length;
                // The model's length runs along its x; turning by this yaw lays x along the piece.
                const float yaw = std::atan2(-direction.y, direction.x) * 180.0f / pi;
                // Spreads the spacing so that the copies span the piece from end to end: 50 / 48
                // turns a step of 8 into about 8.33. The models themselves keep scale 1.
                const float stretch = length / (static_cast<float>(count) * step);
                for (int c = 0; c < count; ++c) {
                    const Vector2 at = a + direction * ((static_cast<float>(c) + 0.5f) * step * stretch);
                    plan.Add(kind, {at.x, ground.At(at) - 0.2f, at.y}, yaw, 1);
                }
            }
        }
    // Crops on the ridges between the furrows, in pieces laid end to end.
    for (const Field& field : fields) {
        if (field.model.empty())
            continue;
        const uint32_t kind = plan.Kind(field.model, view(field.model), 1000);
        const float piece = 8;
        // Leaves 2 units free on either side: a field 40 across with furrows of 6 gets 36 / 6 = 6
        // rows. A field too small for a row gives 0 or less, and the loops do not run.
        const int across = static_cast<int>((field.half.y * 2 - 4) / field.furrow);
        const int along = static_cast<int>((field.half.x * 2 - 4) / piece);
        for (int r = 0; r < across; ++r)
            for (int c = 0; c < along; ++c) {
                // The half puts each crop in the middle of its strip; in that field the first row
                // lies at -20 + 2 + 3 = -15.
                const float y = -field.half.y + 2 + field.furrow * (static_cast<float>(r) + 0.5f);
                const float x = -field.half.x + 2 + piece * (static_cast<float>(c) + 0.5f);
                const Vector2 at = field.at + field.Along() * x + field.Across() * y;
                plan.Add(kind, {at.x, ground.At(at) - 0.15f, at.y}, field.yaw, 1);
            }
    }
    // Orchards: fruit trees in straight rows, each a little different in size and turn.
    for (size_t o = 0; o < orchards.size(); ++o) {
        const Field& orchard = orchards[o];
        const uint32_t kind = plan.Kind(orchard.model, view(orchard.model), 1000);
        const float spacing = orchard.furrow;
        // Trees stand on the lines between strips and on both borders, hence one more than the
        // gaps: 40 units at a spacing of 8 make 6 rows.
        const int across = std::max(1, static_cast<int>(orchard.half.y * 2 / spacing) + 1);
        const int along = std::max(1, static_cast<int>(orchard.half.x * 2 / spacing) + 1);
        for (int r = 0; r < across; ++r)
            for (int c = 0; c < along; ++c) {
                // Each tree's turn and size depend on its orchard's number and its own row and
                // column, so enlarging one orchard does not change the trees of another.
                MapRandom random(MapNoise::Hash(ground.seed + 7919u * static_cast<uint32_t>(o + 1), c, r));
                const float x = -orchard.half.x + spacing * static_cast<float>(c);
                const float y = -orchard.half.y + spacing * static_cast<float>(r);
                const Vector2 at = orchard.at + orchard.Along() * x + orchard.Across() * y;
                plan.Add(kind, {at.x, ground.At(at) - 0.5f, at.y}, random.Range(0, 360), random.Range(0.9f, 1.1f));
            }
    }
}

// Orchards are kept as fields, with the tree spacing in furrow. The model and the spacing have no
// default here, unlike a field's.
std::vector<Field> ReadOrchards(const RecipeNode& root)
{
    std::vector<Field> orchards;
    if (!root.Has("orchards"))
        return orchards;
    for (size_t i = 0; i < root["orchards"].Size(); ++i) {
        const RecipeNode node = root["orchards"][i];
        Field orchard;
        orchard.at = Flat(node["at"]);
        orchard.half = Flat(node["size"]) * 0.5f;
        orchard.yaw = node.Number("yaw", 0);
        orchard.furrow = node["spacing"].Number();
        // The spacing is a divisor in Place; the negation also refuses NaN.
        if (!(orchard.furrow >= 4))
            node["spacing"].Fail("expected trees at least 4 units apart");
        orchard.model = node["model"].String();
        orchards.push_back(orchard);
    }
    return orchards;
}

/// The blocked space of one copy: its solid box's top and sides. Neither its top nor the ground
/// inside it is walkable, so no piece of the mesh is left there that nothing could reach: low
/// ceilings just above the foot take the room to stand from the ground inside.
void AddSolid(
    Engine::NavMeshGeometry& geometry, const Engine::SceneryData& scenery, const Engine::SceneryData::Instance& copy)
{
    std::array<Vector3, 8> c;
    // A copy without a solid box blocks nothing.
    if (!scenery.SolidCorners(copy, c))
        return;
    geometry.AddQuad(c[4], c[5], c[6], c[7], Engine::NavMeshArea::NotWalkable);
    // The room left below and between these ceilings, 2.5 and 3 units, is less than the default
    // agent height of 4. A recipe with a lower agent has to be weighed against these heights.
    for (const float height : {2.5f, 5.5f}) {
        const Vector3 ceiling(0, height, 0);
        geometry.AddQuad(
            c[0] + ceiling, c[1] + ceiling, c[2] + ceiling, c[3] + ceiling, Engine::NavMeshArea::NotWalkable);
    }
    // The four sides, each joining foot corners i and j to the top corners above them; the
    // remainder leads the last side back to corner 0.
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        geometry.AddQuad(c[i], c[i + 4], c[j + 4], c[j]);
    }
}

} // namespace

// Exact close to the line, but more than 80 units outside its box only the distance to the box
// comes back, which may be less than the true one. Callers may compare against widths below 80 but
// should not take larger results as exact.
float MapPath::Distance(Vector2 p) const
{
    // Each part is 0 while the point lies between the box's sides, so a point inside the box gets
    // 0 and goes on to the full search.
    const float outside
        = Vector2(std::max({low.x - p.x, p.x - high.x, 0.0f}), std::max({low.y - p.y, p.y - high.y, 0.0f})).Magnitude();
    if (outside > 80)
        return outside;
    size_t piece = 0;
    float along = 0;
    return Nearest(points, p, piece, along);
}

// Runs the bake in the order its parts depend on: ground, splat, scenery, navigation geometry,
// then the jump links, which need the finished scenery.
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

    const std::vector<Field> fields = ReadFields(root);
    const int splatSide = root.Has("splat") ? root["splat"].Integer() : ground.samples;
    if (splatSide < 2 || splatSide > 8192)
        root["splat"].Fail("expected 2 to 8192 pixels a side");
    bake.splat = Image(splatSide, splatSide);
    // Height samples per splat pixel. At equal sizes it is 1 and pixel 0 falls on sample 0. With
    // twice as many pixels, pixel 0 lies a quarter cell outside the map, where the ground answers
    // with its border height.
    const float texel = static_cast<float>(ground.samples) / static_cast<float>(splatSide);
    for (int j = 0; j < splatSide; ++j)
        for (int i = 0; i < splatSide; ++i) {
            // The terrain reads the splat half a height sample out from its first vertex.
            const Vector2 p(((static_cast<float>(i) + 0.5f) * texel - 0.5f) * ground.cell,
                ((static_cast<float>(j) + 0.5f) * texel - 0.5f) * ground.cell);
            bake.splat.Set(i, j, Splat(ground, root, fields, p));
        }

    // Circles that Scatter keeps free; what the recipe places by hand ignores them.
    std::vector<Circle> clear;
    if (root.Has("clear"))
        for (size_t i = 0; i < root["clear"].Size(); ++i)
            clear.push_back({Flat(root["clear"][i]["at"]), root["clear"][i]["radius"].Number(), 0});
    // Nothing grows in the mud or on the banks' faces.
    for (const Circle& patch : ground.mud)
        clear.push_back({patch.at, patch.radius + 4, 0});
    // A chain of circles along the middle of the face, 6 units apart. A face 10 wide gets circles
    // of radius 11, which overlap and reach 6 units past its foot and its top.
    for (const Bank& bank : ground.banks)
        for (float s = 0; s <= bank.Length(); s += 6)
            clear.push_back(
                {bank.from + bank.Along() * s + bank.Up() * (bank.FaceWidth() * 0.5f), bank.FaceWidth() * 0.5f + 6, 0});
    const std::vector<Field> orchards = ReadOrchards(root);
    // Scattered copies keep out of orchards as well as fields, but the splat was given the fields
    // alone, so orchards show no furrows.
    std::vector<Field> kept = fields;
    kept.insert(kept.end(), orchards.begin(), orchards.end());
    SceneryPlan plan(ground, root.Number("cellSize", 125), props);
    // Placed pieces go in before the scattered ones, so they take the room in a cell first, and
    // their view distance and cap hold for a model that both use.
    Place(plan, root, fields, orchards);
    const RecipeNode scatter = root["scatter"];
    // The salt comes from the rule's place in the list, so moving a rule also moves its copies.
    for (size_t i = 0; i < scatter.Size(); ++i)
        Scatter(plan, ReadRule(scatter[i]), clear, kept, 4099u * static_cast<uint32_t>(i + 1));
    bake.scenery = plan.data;

    // The ground, with the water's floor left out, and the space that solid scenery blocks.
    const float dry = ground.level - 0.4f;
    for (int z = 0; z + 1 < ground.samples; ++z)
        for (int x = 0; x + 1 < ground.samples; ++x) {
            const auto corner = [&](int dx, int dz) {
                return Vector3(
                    (x + dx) * ground.cell, ground.heights[ground.Index(x + dx, z + dz)], (z + dz) * ground.cell);
            };
            // Taken in this order the corners make the face point up; the reverse order would turn
            // it to the ground.
            const Vector3 a = corner(0, 0), b = corner(0, 1), c = corner(1, 1), d = corner(1, 0);
            const bool wet = a.y < dry && b.y < dry && c.y < dry && d.y < dry;
            bake.navGeometry.AddQuad(
                a, b, c, d, wet ? Engine::NavMeshArea::NotWalkable : Engine::NavMeshArea::Walkable);
        }
    for (const auto& cell : bake.scenery.cells)
        for (const auto& copy : cell)
            AddSolid(bake.navGeometry, bake.scenery, copy);

    const RecipeNode nav = root["nav"];

    // The ground the cat feels apart from grass, on the ground's own grid.
    bake.mud = bake.slopes = bake.heights;
    for (int z = 0; z < ground.samples; ++z)
        for (int x = 0; x < ground.samples; ++x) {
            const Vector2 p(x * ground.cell, z * ground.cell);
            const size_t i = ground.Index(x, z);
            const float h = ground.heights[i];
            // Where mud weighs more than half, its surface lies just above the ground, elsewhere 3
            // units below it: ground at 10 gives 10.15 or 7.
            bake.mud.heights[i] = ground.Mud(p) > 0.5f ? h + 0.15f : h - 3;
            bool face = false;
            for (const Bank& bank : ground.banks) {
                float along = 0, across = 0;
                bank.Locate(p, along, across);
                // Only banks marked as slides count. The strip starts half a cell before the foot
                // and ends one cell past the face, so a narrow face still catches samples of the
                // grid.
                face = face
                    || (bank.slide && along >= 0 && along <= bank.Length() && across >= -ground.cell * 0.5f
                        && across <= bank.FaceWidth() + ground.cell);
            }
            bake.slopes.heights[i] = face ? h + 0.35f : h - 3;
        }

    // Jumps up and down the ledges, and over the fences that ask for them; a jump whose end would
    // be in water or against solid scenery is left out, since nothing could stand there.
    const float reach = nav.Number("radius", 1.5f) + 1;
    const auto standing = [&](Vector2 p) {
        if (ground.WaterGap(p) < 2)
            return false;
        std::array<Vector3, 8> c;
        for (const auto& cell : bake.scenery.cells)
            for (const auto& copy : cell) {
                // Passes over distant copies before working out their corners; it counts on no
                // solid box reaching 60 units from its copy's position.
                if ((Vector2(copy.position.x, copy.position.z) - p).SqrMagnitude() > 60 * 60
                    || !bake.scenery.SolidCorners(copy, c))
                    continue;
                // Measures the point along two sides of the box from one corner, so the test holds
                // for any turn. With a side of 4 and a reach of 2.5, it is too close between -2.5
                // and 6.5 on that side, provided the other side agrees.
                const Vector2 o(c[0].x, c[0].z), u = Vector2(c[1].x, c[1].z) - o, v = Vector2(c[3].x, c[3].z) - o;
                const float lu = u.Magnitude(), lv = v.Magnitude();
                const float pu = Vector2::Dot(p - o, u) / lu, pv = Vector2::Dot(p - o, v) / lv;
                if (pu > -reach && pu < lu + reach && pv > -reach && pv < lv + reach)
                    return false;
            }
        return true;
    };
    // Adds a jump only if both of its ends can be stood on.
    const auto link = [&](Vector2 a, Vector2 b) {
        if (!standing(a) || !standing(b))
            return;
        Engine::OffMeshLinkSource source;
        source.start = {a.x, ground.At(a), a.y};
        source.end = {b.x, ground.At(b), b.y};
        source.radius = 2;
        // The id is the link's own index, so jumps left out make no holes in the numbers.
        source.id = static_cast<int>(bake.links.size());
        bake.links.push_back(source);
    };
    // Jumps start half a spacing in, which keeps them off the ends: a bank of 60 with a spacing of
    // 20 gets them at 10, 30 and 50.
    for (const Bank& bank : ground.banks)
        if (bank.link > 0)
            for (float s = bank.link * 0.5f; s < bank.Length(); s += bank.link) {
                const Vector2 foot = bank.from + bank.Along() * s;
                // From 4 units in front of the foot to 4 behind the top of the face, clear of the
                // steep part on both sides.
                link(foot - bank.Up() * 4.0f, foot + bank.Up() * (bank.FaceWidth() + 4));
            }
    if (root.Has("rows"))
        for (size_t i = 0; i < root["rows"].Size(); ++i) {
            const RecipeNode row = root["rows"][i];
            const float every = row.Number("link", 0);
            // Rows that give no link spacing, such as plain fences, get no jumps; a spacing of 0
            // would also keep the loop below from ever ending.
            if (!(every > 0))
                continue;
            for (size_t k = 0; k + 1 < row["points"].Size(); ++k) {
                const Vector2 a = Flat(row["points"][k]), b = Flat(row["points"][k + 1]);
                const Vector2 direction = (b - a).Normalized(), normal(-direction.y, direction.x);
                for (float s = every * 0.5f; s < (b - a).Magnitude(); s += every) {
                    const Vector2 at = a + direction * s;
                    // Five units to either side of the row, so the ends clear its own solid boxes
                    // if these are thin enough; standing refuses the jump otherwise.
                    link(at - normal * 5.0f, at + normal * 5.0f);
                }
            }
        }

    // A reference, so these lines fill the settings inside the returned bake.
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

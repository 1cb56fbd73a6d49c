/*
 * Works out the colour and the emitted light of one texel from where it lies on the model.
 * Evaluate() chooses by part: eyes and nose have their own shading, and the rest goes to
 * BodyColour(), which asks separate methods how much pattern, point colour, white and face line
 * the texel carries and lays those colours over one another in a fixed order. The amounts come
 * from distances, normals, region weights and repeatable noise, so a result depends only on the
 * coat and the point. WornBy() makes an adjusted copy for one sex, evaluated in the same way.
 */
#include "Tools/Bake/Coat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Engine/Math/MathUtils.h"

namespace Bake {

using Engine::Color;
using Engine::Vector3;

namespace {

// The edges may be given in falling order: Smooth(1.35, 0.7, y) is 0 at 1.35 and rises to 1 at
// 0.7. They must differ, since their difference is the divisor.
float Smooth(float edge0, float edge1, float x)
{
    const float t = Engine::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Color Mix(Color a, Color b, float t)
{
    t = Engine::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color Scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }

// Unsigned arithmetic wraps by definition, so negative cell coordinates are fine and equal inputs
// give the same value on every run.
uint32_t Hash(int x, int y, int z, uint32_t seed)
{
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Keeps 24 bits, as many as a float holds exactly; both 0 and 1 can occur.
float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

/// Smooth value noise in [-1, 1].
float Noise(Vector3 p, uint32_t seed)
{
    // A bare cast would send both -0.5 and 0.5 to cell 0; floor keeps cells the same size across
    // zero.
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y)),
              z0 = static_cast<int>(std::floor(p.z));
    // Easing the fractions makes the slope zero at the cell faces, so neighbouring cells join
    // without a crease.
    const float fx = Smooth(0, 1, p.x - x0), fy = Smooth(0, 1, p.y - y0), fz = Smooth(0, 1, p.z - z0);
    float corner[8];
    // Bit 0 of the corner number steps x, bit 1 y and bit 2 z; the blends below rely on that
    // order.
    for (int c = 0; c < 8; ++c)
        corner[c] = Unit(Hash(x0 + (c & 1), y0 + ((c >> 1) & 1), z0 + ((c >> 2) & 1), seed)) * 2 - 1;
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float x00 = lerp(corner[0], corner[1], fx), x10 = lerp(corner[2], corner[3], fx);
    const float x01 = lerp(corner[4], corner[5], fx), x11 = lerp(corner[6], corner[7], fx);
    return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz);
}

/// Distance to the nearest of one jittered point per unit cell.
float Cells(Vector3 p, uint32_t seed)
{
    const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y)),
              z0 = static_cast<int>(std::floor(p.z));
    // Larger than any distance that can be found: the point in p's own cell is less than 1.5 away.
    float best = 10;
    // Cells outside this block hold points at least 1.15 away, far beyond the 0.36 at which spots
    // and rosettes end.
    for (int dz = -1; dz <= 1; ++dz)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int cx = x0 + dx, cy = y0 + dy, cz = z0 + dz;
                // Three successive seeds give each axis its own jitter, and the point stays
                // between 0.15 and 0.85 of its cell.
                const Vector3 feature(cx + 0.15f + 0.7f * Unit(Hash(cx, cy, cz, seed)),
                    cy + 0.15f + 0.7f * Unit(Hash(cx, cy, cz, seed + 1)),
                    cz + 0.15f + 0.7f * Unit(Hash(cx, cy, cz, seed + 2)));
                best = std::min(best, (feature - p).Magnitude());
            }
    return best;
}

// Clamping t makes the ends round, as on a capsule. The ends a and b must differ, because the
// squared length divides.
float SegmentDistance(Vector3 p, Vector3 a, Vector3 b)
{
    const Vector3 ab = b - a;
    const float t = Engine::Clamp01(Vector3::Dot(p - a, ab) / Vector3::Dot(ab, ab));
    return (p - (a + ab * t)).Magnitude();
}

/// A thin line of about the given half width around distance zero.
float Line(float distance, float halfWidth) { return 1 - Smooth(halfWidth * 0.5f, halfWidth, std::fabs(distance)); }

} // namespace

Coat Coat::WornBy(const GenderLook& look) const
{
    // Warmth is added and clamped before the light is applied. A light of -0.2 scales the colour
    // by 0.8, while 0.2 moves it a fifth of the way to white.
    auto tone = [&](Color c) {
        const float r = c.r + look.warmth, g = c.g + look.warmth * 0.35f, b = c.b - look.warmth;
        c = Color(Engine::Clamp01(r), Engine::Clamp01(g), Engine::Clamp01(b), 1);
        return look.light >= 0 ? Mix(c, Color(1, 1, 1), look.light) : Scaled(c, 1 + look.light);
    };
    // Stretches the distance from the coat colour: a mark of 0.2 against 0.6 becomes 0.4 at marks
    // 0.5 and 0 at marks 1.5.
    auto contrast = [&](Color mark, Color against, float marks) {
        return Color(Engine::Clamp01(against.r + (mark.r - against.r) * marks),
            Engine::Clamp01(against.g + (mark.g - against.g) * marks),
            Engine::Clamp01(against.b + (mark.b - against.b) * marks), 1);
    };
    Coat worn = *this;
    worn.base = tone(base);
    worn.belly = tone(belly);
    // Needs worn.base to be toned already, as contrast is measured from the shifted coat. At marks
    // 0.5 the mark keeps half its distance, the points 0.825 of theirs.
    worn.mark = contrast(tone(mark), worn.base, look.marks);
    // Points make the breed (a Siamese without dark points is no Siamese): they change far less.
    worn.points = contrast(tone(points), worn.base, 1 + (look.marks - 1) * 0.35f);
    for (auto& [shape, colour] : worn.paint)
        colour = tone(colour);
    return worn;
}

bool Coat::HasWhite(const std::string& which) const
{
    return std::find(whites.begin(), whites.end(), which) != whites.end();
}

Color Coat::Evaluate(const CoatPoint& point) const
{
    switch (point.part) {
    case CoatPoint::Part::Eye:
        return EyeColour(point);
    case CoatPoint::Part::Nose:
        // The nose darkens toward 0.7 of its colour as its surface turns downward.
        return Mix(nose, Scaled(nose, 0.7f), Smooth(0.2f, -0.8f, point.normal.y));
    case CoatPoint::Part::Body:
        break;
    }
    return BodyColour(point);
}

Color Coat::Emission(const CoatPoint& point) const
{
    if (point.part == CoatPoint::Part::Eye) {
        // The iris and pupil glow; the dark rim stays dark so the eye keeps its shape.
        const float iris = Smooth(0.42f, 0.55f, point.eyeDirection.z);
        // An eye's light depends on glow alone; shine acts on the other parts.
        return Scaled(Mix(eyes, Color(1, 1, 0.85f), 0.25f), glow * iris);
    }
    return shine > 0 ? Scaled(Evaluate(point), shine) : Color(0, 0, 0);
}

Color Coat::EyeColour(const CoatPoint& point) const
{
    const Vector3 d = point.eyeDirection;
    if (d.z < 0.45f)
        return line;
    // The rim is already complete at 0.47, so the early return below 0.45 leaves no visible step.
    const float edge = Smooth(0.62f, 0.47f, d.z);
    // Dividing by unequal radii makes the pupil a tall slit: 0.12 across and 0.6 up from its
    // centre.
    const float pupilX = d.x / 0.12f, pupilY = d.y / 0.6f;
    const float pupil = 1 - Smooth(0.8f, 1.0f, std::sqrt(pupilX * pupilX + pupilY * pupilY));
    const float glint = 1 - Smooth(0.07f, 0.11f, (Vector3(d.x, d.y, 0) - Vector3(0.24f, 0.3f, 0)).Magnitude());
    Color c = Mix(Mix(eyes, Color(1, 1, 0.9f), 0.3f), eyes, Smooth(0.1f, 0.55f, std::hypot(d.x, d.y)));
    // The rim, pupil and glint go on in this order, so the glint stays visible over the pupil.
    c = Mix(c, line, edge);
    c = Mix(c, Color(0.05f, 0.04f, 0.05f), pupil);
    return Mix(c, Color(1, 1, 1), glint);
}

// Gives the share of the mark colour, 0 for none. Every mark is a soft threshold on a wave, a
// distance or noise, weighted by the regions where it belongs.
float Coat::PatternAmount(const CoatPoint& point) const
{
    const Vector3 p = point.position;
    // Marks measured with q mirror left to right; the noise reads p, so the wobble differs between
    // the sides.
    const Vector3 q(std::fabs(p.x), p.y, p.z);
    const Regions& r = point.regions;
    const float top = Smooth(-0.35f, 0.45f, point.normal.y + (p.y - 1.9f) * 0.6f);
    const float wobble = 0.18f * Noise(p * 2.2f, 7);
    // Frequencies are multiplied by this, so markScale 2 halves them and doubles the size of the
    // marks. markScale must not be zero.
    const float scale = 1.0f / markScale;
    switch (pattern) {
    case Pattern::Solid:
        return 0;
    case Pattern::Stripes: {
        // The factor 6.2832 is a full turn, so this makes 1.9 stripes per unit of z at markScale
        // 1, and the wobble shifts them by up to 0.18 of a stripe period.
        const float body = Smooth(0.15f, 0.55f, std::sin((p.z * 1.9f * scale + wobble) * 6.2832f)) * top;
        const float spine = (1 - Smooth(0.1f, 0.2f, q.x)) * Smooth(0.5f, 0.8f, point.normal.y);
        const float legs = Smooth(0.2f, 0.6f, std::sin((p.y * 2.6f * scale + wobble * 0.5f) * 6.2832f))
            * Smooth(0.1f, 0.6f, p.y) * (1 - Smooth(0, 0.4f, point.normal.y - 0.5f));
        const float tail = Smooth(0.0f, 0.5f, std::sin(point.tailLength * 2.4f * 6.2832f));
        const float forehead = Smooth(0.2f, 0.7f, std::sin(q.x * 5.5f * 6.2832f)) * Smooth(2.95f, 3.15f, p.y)
            * Smooth(0.1f, 0.5f, point.normal.z) * (1 - Smooth(0.28f, 0.4f, q.x));
        const float cheek = Line(std::fmod(p.y + 0.1f * p.z, 0.16f) - 0.08f, 0.03f) * Smooth(0.5f, 0.8f, q.x)
            * Smooth(2.4f, 2.5f, p.y) * (1 - Smooth(2.75f, 2.85f, p.y));
        // Taking the largest instead of a sum keeps crossing marks from growing darker than either
        // one.
        return std::max({(std::max(body, spine)) * (r.body + r.hindLeg * 0.6f), legs * (r.frontLeg + r.hindLeg),
            tail * r.tail, std::max(forehead, cheek) * r.head});
    }
    case Pattern::Spots:
    case Pattern::Rosettes: {
        // The distance is in cell units: a spot that ends at 0.33 is about 0.14 model units in
        // radius at markScale 1.
        const float d = Cells(p * (2.4f * scale), 11);
        const float faint = r.head * 0.55f + r.ear * 0.2f;
        if (pattern == Pattern::Spots)
            return (1 - Smooth(0.26f, 0.33f, d)) * (0.35f + 0.65f * top) * (1 - faint);
        // Subtracting part of a smaller disc leaves 0.35 in the middle, full strength from 0.24 to
        // 0.3 and nothing beyond 0.36.
        const float ring = (1 - Smooth(0.3f, 0.36f, d)) - (1 - Smooth(0.18f, 0.24f, d)) * 0.65f;
        return ring * (0.4f + 0.6f * top) * (1 - faint);
    }
    case Pattern::Ticked: {
        // Banded hairs read as a fine grain that darkens toward the back, with a dark tail tip.
        const float fine = 0.5f + 0.5f * Noise(p * 26.0f, 5);
        const float spine = (1 - Smooth(0.12f, 0.3f, q.x)) * Smooth(0.6f, 0.9f, point.normal.y) * r.body;
        const float grain = Smooth(0.4f, 0.8f, fine) * (0.12f + 0.3f * top);
        return std::max({grain, spine * 0.7f, r.tail * Smooth(0.7f, 0.9f, point.tailLength / 2.2f)});
    }
    case Pattern::Rings:
        return r.tail * Smooth(-0.2f, 0.2f, std::sin(point.tailLength * 1.6f * scale * 6.2832f));
    case Pattern::Yarn: {
        // Strands lie in bands about three tilted axes through the ball's centre; where one family
        // runs edge on, the next shows.
        const Vector3 axes[] = {Vector3(0.9f, 0.3f, 0.2f).Normalized(), Vector3(-0.2f, 0.8f, 0.5f).Normalized(),
            Vector3(0.3f, -0.4f, 0.85f).Normalized()};
        const Vector3 d = (p - centre).Normalized();
        float strands = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Rounding can push the dot product just past 1, where asin gives NaN; the clamp
            // prevents that.
            const float along = std::asin(std::clamp(Vector3::Dot(d, axes[i]), -1.0f, 1.0f));
            const float band = Line(std::fmod(along * 7 * scale + 10.0f, 1.0f) - 0.5f, 0.22f);
            // A band fades as the direction nears the next axis, which lets another family win the
            // maximum there.
            const float facing = 1 - std::fabs(Vector3::Dot(d, axes[(i + 1) % 3]));
            strands = std::max(strands, band * facing);
        }
        return strands;
    }
    case Pattern::Shaded: {
        // Dark tips on the back and the top of the head and tail, fading to pale below.
        const float fine = 0.5f + 0.5f * Noise(p * 20.0f, 3);
        return Smooth(-0.05f, 0.85f, point.normal.y) * (0.55f + 0.3f * fine);
    }
    }
    return 0;
}

float Coat::PointAmount(const CoatPoint& point) const
{
    if (!pointed)
        return 0;
    const Vector3 p = point.position;
    const Regions& r = point.regions;
    // The mask is a ball about the muzzle, full within 0.32 and gone by 0.62; the small body share
    // below carries it softly into the neck.
    const float face = 1 - Smooth(0.32f, 0.62f, (p - Vector3(0, 2.62f, 2.2f)).Magnitude());
    const float legs = Smooth(1.35f, 0.7f, p.y) * (r.frontLeg + r.hindLeg);
    const float tail = r.tail * Smooth(0.0f, 0.6f, point.tailLength);
    const float back = 0.18f * Smooth(0.2f, 0.9f, point.normal.y) * r.body;
    return std::max({face * (r.head + r.body * 0.3f), r.ear, legs, tail, back});
}

// Each listed patch raises the result to its own amount if that is larger, so the order of the
// names does not matter.
float Coat::WhiteAmount(const CoatPoint& point) const
{
    const Vector3 p = point.position;
    const Vector3 q(std::fabs(p.x), p.y, p.z);
    const Regions& r = point.regions;
    float white = 0;
    if (HasWhite("bib")) {
        // Wide under the chin, narrowing to a rounded point on the chest.
        const Vector3 top(0, 2.32f, 2.05f), bottom(0, 1.3f, 1.15f);
        const float along = Engine::Clamp01(Vector3::Dot(q - top, bottom - top) / (bottom - top).SqrMagnitude());
        // The patch radius shrinks from 0.46 at the chin to 0.24 at the chest, and d is negative
        // inside it.
        const float d = SegmentDistance(q, top, bottom) - (0.46f - 0.22f * along);
        white = std::max(white, (1 - Smooth(-0.04f, 0.02f, d)) * Smooth(-0.3f, 0.1f, point.normal.z) * (1 - r.ear));
    }
    // A bib brings the muzzle patch with it, so the two whites join under the chin.
    if (HasWhite("muzzle") || HasWhite("bib")) {
        const float d = std::min(
            {(q - Vector3(0.16f, 2.53f, 2.3f)).Magnitude() - 0.2f, (q - Vector3(0, 2.38f, 2.2f)).Magnitude() - 0.18f});
        white = std::max(white, (1 - Smooth(0.0f, 0.05f, d)) * (1 - Smooth(2.6f, 2.66f, p.y)));
    }
    if (HasWhite("blaze")) {
        // The blaze widens downward, from a half width of 0.06 at height 3.05 to 0.16 at 2.6.
        const float d = std::fabs(p.x) - (0.06f + 0.1f * Smooth(3.05f, 2.6f, p.y));
        white = std::max(white, (1 - Smooth(0.0f, 0.03f, d)) * Smooth(2.0f, 2.2f, p.z) * (1 - Smooth(3.1f, 3.2f, p.y)));
    }
    if (HasWhite("socks"))
        white = std::max(white, (1 - Smooth(0.42f, 0.5f, p.y)) * (r.frontLeg + r.hindLeg));
    if (HasWhite("belly"))
        white = std::max(white, Smooth(-0.25f, -0.6f, point.normal.y) * (r.body + r.frontLeg + r.hindLeg));
    if (HasWhite("tailTip"))
        white = std::max(white, r.tail * Smooth(1.85f, 1.95f, point.tailLength));
    return white;
}

float Coat::FaceLines(const CoatPoint& point) const
{
    const Vector3 p = point.position;
    // The lines are placed by x and y alone, so without this gate they would also appear on the
    // back of the head.
    if (p.z < 2.1f || point.normal.z < 0.2f)
        return 0;
    const float philtrum = Line(p.x, 0.014f) * Smooth(2.47f, 2.49f, p.y) * (1 - Smooth(2.62f, 2.64f, p.y));
    float mouth = 0;
    for (const float side : {-1.0f, 1.0f}) {
        // Two circles touch at the middle of the face, and keeping only their lower halves draws
        // the curved mouth.
        const float d = std::hypot(p.x - side * 0.085f, p.y - 2.54f) - 0.085f;
        mouth = std::max(mouth, Line(d, 0.014f) * (1 - Smooth(2.52f, 2.545f, p.y)));
    }
    return std::max(philtrum, mouth) * point.regions.head;
}

// Later layers cover earlier ones: white hides points and pattern, and the face lines lie over
// everything.
Color Coat::BodyColour(const CoatPoint& point) const
{
    const Vector3 p = point.position;
    Color c = Mix(base, belly, Smooth(0.0f, -0.7f, point.normal.y) * (1 - point.regions.tail));
    c = Scaled(c, 1 + 0.035f * Noise(p * 3.0f, 1));
    c = Mix(c, point.paint, point.painted);
    // Painted shapes take no pattern, though points and white can still cover them.
    c = Mix(c, mark, PatternAmount(point) * (1 - point.painted));
    c = Mix(c, points, PointAmount(point));
    c = Mix(c, white, WhiteAmount(point));
    // The inside of the ear faces forward and sits within a rim of fur; the back is all fur.
    const float inner = point.regions.ear * Smooth(0.3f, 0.6f, point.normal.z) * point.earInside;
    c = Mix(c, innerEar, inner);
    return Mix(c, line, FaceLines(point));
}

} // namespace Bake

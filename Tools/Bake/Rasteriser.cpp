/*
 * Draws triangles in software into a picture that keeps a depth and a ground-shadow mark for each
 * pixel. Project turns positions into pixels, and Fill finds the covered ones and hands them to a
 * callback that either marks shadow or shades the model. DrawGround has to come before DrawModel:
 * it writes colour and depth without testing them, and DrawModel then clears the marks it covers.
 * Result lays the remaining marks over a copy, so drawing may go on afterwards.
 */
#include "Tools/Bake/Rasteriser.h"

#include <algorithm>
#include <cmath>

#include "Engine/Math/MathUtils.h"

namespace Bake {

using Engine::Color;
using Engine::Vector3;

namespace {

const Vector3 sunDirection = Vector3(-0.45f, 0.8f, 0.4f).Normalized(); // toward the sun
const Color sun(1.0f, 0.93f, 0.8f);
const Color sky(0.55f, 0.62f, 0.75f);
const Color bounce(0.42f, 0.45f, 0.3f);
const Color grass(0.56f, 0.75f, 0.42f);

} // namespace

Rasteriser::Rasteriser(int width_, int height_, const View& view_)
    : width(width_)
    , height(height_)
    , view(view_)
    , depth(static_cast<size_t>(width_) * height_, 1e9f)
    , shadow(static_cast<size_t>(width_) * height_, 0)
    , colour(width_, height_, Color(0.72f, 0.84f, 0.95f))
{
    // In left-handed axes up x forward gives right: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). The other
    // order would mirror the picture.
    right = Vector3::Cross(view.up, view.forward).Normalized();
}

Rasteriser::Rasteriser(int width_, int height_, const View& view_, Color background)
    : Rasteriser(width_, height_, view_)
{
    // Only the picture is replaced; the depth and shadow buffers stay as the first constructor set
    // them.
    colour = Image(width_, height_, background);
}

// One scale serves both axes, so shapes keep their proportions. With height 600 and halfHeight 3 a
// unit is 100 pixels, and a point one unit above the centre lands at y = 200, since rows count
// downward. The view's `forward` and `up` must be unit vectors at right angles. Depth grows away
// from the viewer.
Rasteriser::Projected Rasteriser::Project(Vector3 p) const
{
    const Vector3 d = p - view.centre;
    const float scale = static_cast<float>(height) * 0.5f / view.halfHeight;
    return {static_cast<float>(width) * 0.5f + Vector3::Dot(d, right) * scale,
        static_cast<float>(height) * 0.5f - Vector3::Dot(d, view.up) * scale, Vector3::Dot(d, view.forward)};
}

// Calls shade for each pixel whose centre lies in the triangle, with the three corner weights and
// the depth. Dividing by the signed area makes the weights positive inside for either winding, so
// back faces are drawn too. Triangles with almost no area are dropped before that division.
template<class Shade> void Rasteriser::Fill(const Projected (&p)[3], Shade&& shade)
{
    const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (std::fabs(area) < 1e-8f)
        return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
    const int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
    const int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Each weight is the share of the area opposite its corner. For corners (0, 0), (4,
            // 0), (0, 4) the area term is 16, and pixel (0, 0), sampled at (0.5, 0.5), gets 0.75,
            // 0.125 and 0.125.
            const float w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
            const float w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            shade(x, y, w0, w1, w2, w0 * p[0].depth + w1 * p[1].depth + w2 * p[2].depth);
        }
}

void Rasteriser::DrawGround(const std::vector<DrawVertex>& casters)
{
    // The ground fills every pixel whose ray meets y = 0 in front of the sky.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float scale = view.halfHeight / (static_cast<float>(height) * 0.5f);
            const Vector3 origin = view.centre + right * ((static_cast<float>(x) + 0.5f - width * 0.5f) * scale)
                + view.up * ((height * 0.5f - static_cast<float>(y) - 0.5f) * scale);
            // A level or rising view has no usable crossing with the ground. Pixels starting below
            // y = 0 become plain grass at depth 1e8, nearer than the empty 1e9 yet far behind a
            // model of ordinary size.
            if (view.forward.y >= -1e-4f) {
                if (origin.y >= 0)
                    continue;
                colour.Set(x, y, grass);
                depth[static_cast<size_t>(y) * width + x] = 1e8f;
                continue;
            }
            const float t = -origin.y / view.forward.y;
            const Vector3 hit = origin + view.forward * t;
            // The tint reaches its full strength 20 units from the origin; at 10 units fade is 100
            // / 400 = 0.25.
            const float fade = Engine::Clamp01((hit.x * hit.x + hit.z * hit.z) / 400.0f);
            const Color c(grass.r * (1 - 0.12f * fade), grass.g * (1 - 0.06f * fade), grass.b, 1);
            colour.Set(x, y, c);
            // Measured as in Project, so that DrawModel can compare the two.
            depth[static_cast<size_t>(y) * width + x] = Vector3::Dot(hit - view.centre, view.forward);
        }
    for (size_t i = 0; i + 2 < casters.size(); i += 3) {
        Projected p[3];
        for (size_t k = 0; k < 3; ++k) {
            Vector3 q = casters[i + k].position;
            // Slides the vertex along the sun's direction down to y = 0. From height 2 it moves by
            // 2 / 0.8 = 2.5 times (0.45, -0.8, -0.4), that is 1.125 in x and -1 in z.
            q -= sunDirection * (q.y / sunDirection.y);
            p[k] = Project(q);
        }
        // Sets a mark instead of darkening, so overlapping triangles do not deepen the shadow.
        Fill(p, [&](int x, int y, float, float, float, float) { shadow[static_cast<size_t>(y) * width + x] = 1; });
    }
}

void Rasteriser::DrawModel(const std::vector<DrawVertex>& triangles, const Image& texture)
{
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Projected p[3];
        for (size_t k = 0; k < 3; ++k)
            p[k] = Project(triangles[i + k].position);
        const DrawVertex* v = &triangles[i];
        Fill(p, [&](int x, int y, float w0, float w1, float w2, float z) {
            const size_t at = static_cast<size_t>(y) * width + x;
            // At equal depth the pixel drawn first stays.
            if (z >= depth[at])
                return;
            depth[at] = z;
            // The mark belongs to the ground now hidden here; left set, Result would darken the
            // model with it.
            shadow[at] = 0;
            const Vector3 n = (v[0].normal * w0 + v[1].normal * w1 + v[2].normal * w2).Normalized();
            const float u = v[0].uv.x * w0 + v[1].uv.x * w1 + v[2].uv.x * w2;
            const float t = v[0].uv.y * w0 + v[1].uv.y * w1 + v[2].uv.y * w2;
            const Color albedo = texture.Sample(u, t);
            const float diffuse = std::max(0.0f, Vector3::Dot(n, sunDirection));
            // Blends the light from below (0, `bounce`) to above (1, `sky`). A normal pointing
            // straight down gets no sun, so its red light is 0.42 * 0.75 = 0.315 plus the rim.
            const float up = n.y * 0.5f + 0.5f;
            const float rim = std::pow(1 - std::fabs(Vector3::Dot(n, view.forward)), 3.0f) * 0.15f;
            auto light
                = [&](float s, float k, float b) { return s * diffuse * 0.85f + (b + (k - b) * up) * 0.75f + rim; };
            colour.Set(x, y,
                Color(albedo.r * light(sun.r, sky.r, bounce.r), albedo.g * light(sun.g, sky.g, bounce.g),
                    albedo.b * light(sun.b, sky.b, bounce.b)));
        });
    }
}

Image Rasteriser::Result() const
{
    Image out = colour;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (shadow[static_cast<size_t>(y) * width + x]) {
                // Darkening happens before the halving, so shadow edges are reduced along with the
                // rest of the picture.
                const Color c = out.Get(x, y);
                out.Set(x, y, Color(c.r * 0.68f, c.g * 0.72f, c.b * 0.7f));
            }
    return out.Halved();
}

} // namespace Bake

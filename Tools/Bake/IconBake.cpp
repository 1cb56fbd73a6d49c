// The baker's "icons" kind: the interface's pictures, with transparent backgrounds. An icon is
// a baked creature or thing seen in one pose, a flat drawing of circles and polygons, or both. All are
// drawn at twice their size, ringed with a dark outline so that they read on any background, and
// halved for smooth edges.
#include <algorithm>
#include <cmath>
#include <memory>

#include "Tools/Bake/Animator.h"
#include "Tools/Bake/Baker.h"
#include "Tools/Bake/ContactSheet.h"
#include "Tools/Bake/CreatureModel.h"

namespace Bake {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

/// One flat shape of a drawing, in a unit square with y down.
struct FlatShape {
    std::vector<Vector2> polygon; ///< Empty for a circle; a stroke's points when width is above 0.
    Vector2 centre;
    float radius = 0;
    float width = 0; ///< A stroke: round-ended bands this wide through the points.
    Color color;

    bool Covers(Vector2 p) const
    {
        if (width > 0) {
            for (size_t i = 0; i + 1 < polygon.size(); ++i) {
                const Vector2 a = polygon[i], ab = polygon[i + 1] - a;
                const float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-12f), 0.0f, 1.0f);
                if ((a + ab * t - p).SqrMagnitude() <= width * width * 0.25f)
                    return true;
            }
            return false;
        }
        if (polygon.empty())
            return (p - centre).SqrMagnitude() <= radius * radius;
        bool inside = false;
        for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
            const Vector2 a = polygon[i], b = polygon[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        return inside;
    }
};

struct IconSpec {
    std::string name;
    // A model's picture.
    std::shared_ptr<const CreatureRecipe> creature;
    size_t coat = 0;
    size_t age = 0;
    std::string clip; ///< Empty: the rest pose.
    float at = 0;     ///< Where in the clip, as a fraction of its length.
    Vector3 forward;  ///< The direction the camera looks.
    float margin = 0; ///< Space round the model, as a fraction of the picture.
    // A drawing, or what is drawn over the model (a badge).
    std::vector<FlatShape> shapes;
};

size_t IndexOf(const RecipeNode& node, const std::vector<std::string>& names)
{
    const std::string wanted = node.String();
    const auto found = std::find(names.begin(), names.end(), wanted);
    if (found == names.end())
        node.Fail("no such name \"" + wanted + "\"");
    return static_cast<size_t>(found - names.begin());
}

FlatShape ReadShape(const RecipeNode& node)
{
    FlatShape shape;
    shape.color = node["color"].Colour();
    if (node.Has("circle")) {
        const std::vector<float> circle = node["circle"].Numbers();
        if (circle.size() != 3 || !(circle[2] > 0))
            node["circle"].Fail("expected [x, y, radius] with a radius above 0");
        shape.centre = {circle[0], circle[1]};
        shape.radius = circle[2];
        return shape;
    }
    const bool stroke = node.Has("line");
    const RecipeNode points = node[stroke ? "line" : "polygon"];
    for (size_t i = 0; i < points.Size(); ++i) {
        const std::vector<float> p = points[i].Numbers();
        if (p.size() != 2)
            points[i].Fail("expected [x, y]");
        shape.polygon.push_back({p[0], p[1]});
    }
    if (stroke) {
        if (shape.polygon.size() < 2)
            points.Fail("expected at least two points");
        shape.width = node["width"].Number();
        if (!(shape.width > 0))
            node["width"].Fail("expected a width above 0");
        return shape;
    }
    if (shape.polygon.size() < 3)
        points.Fail("expected at least three points");
    return shape;
}

IconSpec ReadIcon(const RecipeNode& node, const fs::path& assets, std::vector<fs::path>& inputs)
{
    IconSpec icon;
    icon.name = node["name"].String();
    if (node.Has("shapes"))
        for (size_t i = 0; i < node["shapes"].Size(); ++i)
            icon.shapes.push_back(ReadShape(node["shapes"][i]));
    if (!node.Has("model")) {
        if (icon.shapes.empty())
            node.Fail("an icon needs a model, shapes or both");
        return icon;
    }
    const fs::path file = assets / node["model"].String();
    inputs.push_back(file);
    icon.creature = std::make_shared<const CreatureRecipe>(CreatureRecipe::Read(Recipe::Load(file)));
    std::vector<std::string> coats, ages;
    for (const Coat& coat : icon.creature->coats)
        coats.push_back(coat.name);
    for (const Age& age : icon.creature->ages)
        ages.push_back(age.name);
    icon.coat = node.Has("coat") ? IndexOf(node["coat"], coats) : 0;
    icon.age = node.Has("age") ? IndexOf(node["age"], ages) : 0;
    icon.clip = node.String("clip", "");
    icon.at = std::clamp(node.Number("at", 0), 0.0f, 1.0f);
    icon.forward = node.Has("view") ? node["view"].Vec3().Normalized() : Vector3(-0.8f, -0.3f, -0.55f).Normalized();
    icon.margin = node.Number("margin", 0.08f);
    if (icon.clip.empty() || !icon.creature->animated)
        return icon;
    // Name the clip now, so a wrong one is reported with its place while planning.
    const Skeleton skeleton = CreatureModel::AgeSkeleton(*icon.creature, icon.creature->ages[icon.age]);
    const std::vector<Clip> clips = Animator(*icon.creature, skeleton).Clips();
    if (std::none_of(clips.begin(), clips.end(), [&](const Clip& clip) { return clip.name == icon.clip; }))
        node["clip"].Fail("the model has no clip \"" + icon.clip + "\"");
    return icon;
}

Image DrawModel(const IconSpec& icon, int side)
{
    const Model model
        = CreatureModel::Build(*icon.creature, icon.creature->coats[icon.coat], icon.creature->ages[icon.age]);
    Pose pose = model.skeleton.RestPose();
    if (!icon.clip.empty() && icon.creature->animated)
        for (const Clip& clip : Animator(*icon.creature, model.skeleton).Clips())
            if (clip.name == icon.clip)
                pose = clip.Sample(clip.Duration() * icon.at);
    const std::vector<DrawVertex> posed = ContactSheet::Posed(model, pose);

    // Frame the posed model tightly: its extent across the view decides the centre and the scale.
    View view;
    view.forward = icon.forward;
    view.up = Vector3::ProjectOnPlane(Vector3::Up(), view.forward).Normalized();
    const Vector3 right = Vector3::Cross(view.up, view.forward).Normalized();
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    Vector3 middle;
    for (const DrawVertex& v : posed) {
        lowX = std::min(lowX, Vector3::Dot(v.position, right));
        highX = std::max(highX, Vector3::Dot(v.position, right));
        lowY = std::min(lowY, Vector3::Dot(v.position, view.up));
        highY = std::max(highY, Vector3::Dot(v.position, view.up));
        middle += v.position / static_cast<float>(posed.size());
    }
    const float depthOfMiddle = Vector3::Dot(middle, view.forward);
    view.centre = right * ((lowX + highX) * 0.5f) + view.up * ((lowY + highY) * 0.5f) + view.forward * depthOfMiddle;
    view.halfHeight = std::max(highX - lowX, highY - lowY) * 0.5f / (1 - 2 * icon.margin);
    // The camera stands well in front of the model, so nothing is cut by the near side.
    view.centre -= view.forward * 1000.0f;
    Rasteriser raster(side, side, view, Color(0, 0, 0, 0));
    raster.DrawModel(posed, model.texture);
    return raster.Drawn();
}

void DrawShapes(const IconSpec& icon, Image& picture)
{
    const int side = picture.width;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Vector2 p((static_cast<float>(x) + 0.5f) / static_cast<float>(side),
                (static_cast<float>(y) + 0.5f) / static_cast<float>(side));
            for (const FlatShape& shape : icon.shapes)
                if (shape.Covers(p))
                    picture.Set(x, y, shape.color);
        }
}

/// Rings what is drawn with the outline colour, `width` pixels wide, under its soft edge.
Image Outlined(const Image& drawn, Color outline, int width)
{
    Image out = drawn;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
            if (drawn.Get(x, y).a >= 1)
                continue;
            bool near = false;
            for (int dy = -width; dy <= width && !near; ++dy)
                for (int dx = -width; dx <= width && !near; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    near = dx * dx + dy * dy <= width * width && sx >= 0 && sy >= 0 && sx < drawn.width
                        && sy < drawn.height && drawn.Get(sx, sy).a > 0.5f;
                }
            if (near)
                out.Set(x, y, outline);
        }
    return out;
}

} // namespace

void Baker::PlanIcons(const Recipe& recipe, const fs::path& file, std::vector<BakeJob>& jobs) const
{
    const RecipeNode root = recipe.Root();
    const int size = root.Has("size") ? root["size"].Integer() : 128;
    if (size < 16 || size > 1024)
        root["size"].Fail("expected 16 to 1024 pixels a side");
    const Color outline = root.Has("outline") ? root["outline"].Colour() : Color(0.23f, 0.16f, 0.1f);
    const fs::path folder = output / "Sprites" / root["folder"].String();
    const RecipeNode icons = root["icons"];
    for (size_t i = 0; i < icons.Size(); ++i) {
        std::vector<fs::path> inputs {file};
        if (!tool.empty())
            inputs.push_back(tool);
        auto icon = std::make_shared<const IconSpec>(ReadIcon(icons[i], assets, inputs));
        const fs::path png = folder / (icon->name + ".png");
        jobs.push_back(
            {icon->name, inputs, {png}, [icon, png, size, outline] {
                 const int side = size * 2;
                 Image drawn = icon->creature ? DrawModel(*icon, side) : Image(side, side, Color(0, 0, 0, 0));
                 DrawShapes(*icon, drawn);
                 WriteFile(
                     png, Outlined(drawn, outline, std::max(2, size / 32)).HalvedByCoverage().EncodePngWithAlpha());
             }});
    }
}

} // namespace Bake

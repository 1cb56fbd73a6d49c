#include "Tools/Bake/ContactSheet.h"

#include <algorithm>

#include "Engine/Math/Matrix4x4.h"
#include "Tools/Bake/Clip.h"

namespace Bake {

using Engine::Matrix4x4;
using Engine::Vector3;

std::vector<DrawVertex> ContactSheet::Posed(const Model& model, const Pose& pose)
{
    const PoseWorld world = model.skeleton.Solve(pose);
    std::vector<Matrix4x4> skin;
    for (size_t j = 0; j < model.skeleton.joints.size(); ++j)
        skin.push_back(Matrix4x4::TRS(world.position[j], world.rotation[j], world.scale[j])
            * Matrix4x4::Translate(-model.skeleton.joints[j].rest));
    std::vector<DrawVertex> out;
    out.reserve(model.vertices.size());
    for (const ModelVertex& v : model.vertices) {
        DrawVertex d;
        for (size_t k = 0; k < 4; ++k) {
            if (v.weights[k] <= 0)
                continue;
            d.position += skin[v.joints[k]].MultiplyPoint3x4(v.position) * v.weights[k];
            d.normal += (world.rotation[v.joints[k]] * v.normal) * v.weights[k];
        }
        d.normal.Normalize();
        d.uv = v.uv;
        out.push_back(d);
    }
    return out;
}

Image ContactSheet::Render(const std::vector<DrawVertex>& posed, const Image& texture, const View& view, int cellSize)
{
    Rasteriser raster(cellSize * 2, cellSize * 2, view);
    raster.DrawGround(posed);
    raster.DrawModel(posed, texture);
    return raster.Result();
}

namespace {

View Framed(const Model& model, Vector3 forward)
{
    // The rest pose's box frames every picture of a model alike, so strips do not jump.
    Vector3 low = Vector3::PositiveInfinity(), high = -Vector3::PositiveInfinity();
    for (const Vector3& p : model.body.positions) {
        low = Vector3::Min(low, p);
        high = Vector3::Max(high, p);
    }
    View view;
    view.forward = forward.Normalized();
    view.up = Vector3::ProjectOnPlane(Vector3::Up(), view.forward).Normalized();
    view.centre = Vector3(0, high.y * 0.47f, (low.z + high.z) * 0.5f);
    view.halfHeight = std::max(high.y, high.z - low.z) * 0.62f;
    return view;
}

} // namespace

Image ContactSheet::Views(const Model& model, const Pose& pose, int cellSize)
{
    const std::vector<DrawVertex> posed = Posed(model, pose);
    std::vector<Image> pictures;
    for (const Vector3 forward : {Vector3(-1, -0.15f, 0), Vector3(0, -0.2f, -1), Vector3(-0.75f, -0.4f, -0.65f)})
        pictures.push_back(Render(posed, model.texture, Framed(model, forward), cellSize));
    Image row(cellSize * 3, cellSize);
    for (size_t i = 0; i < pictures.size(); ++i)
        row.Paste(pictures[i], static_cast<int>(i) * cellSize, 0);
    return row;
}

Image ContactSheet::Strip(const Model& model, const Clip& clip, int frames, int cellSize)
{
    Image row(cellSize * frames, cellSize);
    for (int f = 0; f < frames; ++f) {
        const float t = clip.Duration() * static_cast<float>(f)
            / static_cast<float>(clip.loop ? frames : std::max(1, frames - 1));
        const std::vector<DrawVertex> posed = Posed(model, clip.Sample(t));
        row.Paste(Render(posed, model.texture, Framed(model, Vector3(-1, -0.25f, -0.35f)), cellSize), f * cellSize, 0);
    }
    return row;
}

Image ContactSheet::Stack(const std::vector<Image>& rows)
{
    int width = 0, height = 0;
    for (const Image& r : rows) {
        width = std::max(width, r.width);
        height += r.height;
    }
    Image sheet(width, height, Engine::Color(1, 1, 1));
    int y = 0;
    for (const Image& r : rows) {
        sheet.Paste(r, 0, y);
        y += r.height;
    }
    return sheet;
}

} // namespace Bake

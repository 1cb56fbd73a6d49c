/*
 * Draws baked models into pictures for checking by eye. Posed() skins the vertices and unrolls
 * them into plain triangles, Framed() sets a camera from the model's unposed surface, and Render()
 * rasterises the two with the texture into one picture. Views() and Strip() paste such pictures
 * side by side, the first turning the camera round one pose and the second stepping through a
 * clip, and Stack() piles finished rows into a sheet. No state is kept between calls.
 */
#include "Tools/Bake/ContactSheet.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Engine/Math/Matrix4x4.h"
#include "Tools/Bake/Clip.h"

namespace Bake {

using Engine::Matrix4x4;
using Engine::Vector3;

std::vector<DrawVertex> ContactSheet::Posed(const Model& model, const Pose& pose)
{
    const PoseWorld world = model.skeleton.Solve(pose);
    // Each matrix first takes a point relative to its joint's rest position and then places it by
    // the solved joint, so rotation and scale act about the joint.
    std::vector<Matrix4x4> skin;
    for (size_t j = 0; j < model.skeleton.joints.size(); ++j)
        skin.push_back(Matrix4x4::TRS(world.position[j], world.rotation[j], world.scale[j])
            * Matrix4x4::Translate(-model.skeleton.joints[j].rest));
    std::vector<DrawVertex> posed;
    posed.reserve(model.vertices.size());
    for (const ModelVertex& v : model.vertices) {
        DrawVertex d;
        for (size_t k = 0; k < 4; ++k) {
            // Unused slots have zero weight and add nothing, so their joint number is not looked
            // up.
            if (v.weights[k] <= 0)
                continue;
            d.position += skin[v.joints[k]].MultiplyPoint3x4(v.position) * v.weights[k];
            // Only the rotation is applied, as a normal must not move with the joint; the weighted
            // sum is shorter than one where joints disagree, hence the normalising below.
            d.normal += (world.rotation[v.joints[k]] * v.normal) * v.weights[k];
        }
        d.normal.Normalize();
        d.uv = v.uv;
        posed.push_back(d);
    }
    // Shared vertices are copied out, so every three entries form a triangle and no index list is
    // needed.
    std::vector<DrawVertex> out;
    out.reserve(model.indices.size());
    for (const uint32_t i : model.indices)
        out.push_back(posed[i]);
    return out;
}

Image ContactSheet::Render(const std::vector<DrawVertex>& posed, const Image& texture, const View& view, int cellSize)
{
    // The raster has twice the cell size each way, while the callers paste the results at steps of
    // one cell.
    Rasteriser raster(cellSize * 2, cellSize * 2, view);
    raster.DrawGround(posed);
    raster.DrawModel(posed, texture);
    return raster.Result();
}

namespace {

/// Capitals and digits, five dots wide and seven high, a row to a byte (the low five bits, the
/// leftmost dot highest).
constexpr uint8_t letters[36][7] = {
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}, // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, // C
    {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}, // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}, // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}, // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}, // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}, // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}, // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}, // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}, // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}, // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}, // X
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}, // Z
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}, // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}, // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}, // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}, // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}, // 9
};

/// Writes a clip's name on a picture in capitals, a space before each word of a name such as
/// "AttackRun", light on a dark outline so it reads over grass and fur alike.
void Label(Image& picture, const std::string& name, int left, int top, int dot)
{
    std::string text;
    // A space goes in only where a capital follows something else, so a run of capitals stays
    // together: "AttackRun" becomes "ATTACK RUN".
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0 && std::isupper(static_cast<unsigned char>(c))
            && !std::isupper(static_cast<unsigned char>(name[i - 1])))
            text.push_back(' ');
        // The cast to unsigned char is required: toupper is undefined for negative values other
        // than EOF, and char may be signed.
        text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    auto glyph = [](char c) -> const uint8_t* {
        if (c >= 'A' && c <= 'Z')
            return letters[c - 'A'];
        if (c >= '0' && c <= '9')
            return letters[26 + c - '0'];
        // Characters without a glyph, the space among them, draw nothing but still take up their
        // width.
        return nullptr;
    };
    // The whole dark pass comes first; done letter by letter, the outline of one dot would cover
    // the light fill of its neighbour.
    for (const int pass : {0, 1}) {
        const Engine::Color colour = pass == 0 ? Engine::Color(0.12f, 0.09f, 0.08f) : Engine::Color(1, 0.98f, 0.92f);
        const int grow = pass == 0 ? 1 : 0;
        int x = left;
        for (const char c : text) {
            if (const uint8_t* rows = glyph(c))
                for (int row = 0; row < 7; ++row)
                    for (int column = 0; column < 5; ++column) {
                        if (!(rows[row] & (0x10 >> column)))
                            continue;
                        // The outline pass grows each dot by one pixel on every side, so a dot of
                        // 2 pixels covers 4 by 4. Pixels off the picture are skipped below.
                        for (int y = (top + row * dot) - grow; y < top + (row + 1) * dot + grow; ++y)
                            for (int px = (x + column * dot) - grow; px < x + (column + 1) * dot + grow; ++px)
                                if (px >= 0 && y >= 0 && px < picture.width && y < picture.height)
                                    picture.Set(px, y, colour);
                    }
            // Five dots of glyph and one of gap.
            x += 6 * dot;
        }
    }
}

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
    // The view must not point straight up or down, since nothing of the up vector would remain
    // after the projection.
    view.up = Vector3::ProjectOnPlane(Vector3::Up(), view.forward).Normalized();
    // The view is centred on x = 0 and does not follow the box sideways.
    view.centre = Vector3(0, high.y * 0.47f, (low.z + high.z) * 0.5f);
    // Half the larger extent would fit exactly, and 0.62 leaves a border: a model 3 high and 4
    // long gets 2.48, so 4.96 units are visible from top to bottom.
    view.halfHeight = std::max(high.y, high.z - low.z) * 0.62f;
    return view;
}

} // namespace

Image ContactSheet::Views(const Model& model, const Pose& pose, int cellSize)
{
    // Skinned once and shared, as only the camera differs between the three pictures.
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
        // A loop's last frame repeats its first, so its end is left out: four frames of a 2 second
        // loop fall at 0, 0.5, 1 and 1.5. Otherwise the last picture shows the end, and max avoids
        // dividing by zero for a single frame.
        const float t = clip.Duration() * static_cast<float>(f)
            / static_cast<float>(clip.loop ? frames : std::max(1, frames - 1));
        const std::vector<DrawVertex> posed = Posed(model, clip.Sample(t));
        row.Paste(Render(posed, model.texture, Framed(model, Vector3(-1, -0.25f, -0.35f)), cellSize), f * cellSize, 0);
    }
    // The label has to follow the pasting, or the pictures would cover it. Its dots grow with the
    // cell: 4 pixels at a cell size of 320, and never below 2.
    Label(row, clip.name, 6, 6, std::max(2, cellSize / 80));
    return row;
}

Image ContactSheet::Stack(const std::vector<Image>& rows)
{
    int width = 0, height = 0;
    for (const Image& r : rows) {
        width = std::max(width, r.width);
        height += r.height;
    }
    // The sheet is as wide as the widest row; narrower rows leave white on their right.
    Image sheet(width, height, Engine::Color(1, 1, 1));
    int y = 0;
    for (const Image& r : rows) {
        sheet.Paste(r, 0, y);
        y += r.height;
    }
    return sheet;
}

} // namespace Bake

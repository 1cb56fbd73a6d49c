/*
 * Tests the geometry built for images and the library that supplies their sprites. The geometry
 * tests measure meshes by signed area, which exposes gaps, overlaps and wrong winding without
 * fixing the exact triangles. The library tests pack pictures or load them from a temporary
 * folder, then read texture pixels back to check placement, row order and failure cases.
 * SpriteLibrary is a single shared instance, so a test that changes its image folder sets it back
 * to "Images" at the end.
 */
#include <gtest/gtest.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Canvas/ImageGeometry.h"
#include "Engine/Canvas/SpriteLibrary.h"
#include "Engine/Canvas/UiSpriteSheet.h"
#include "Engine/Rendering/Bitmap.h"

using namespace Engine;

namespace {

/// Signed area of all triangles: positive when every one winds counter-clockwise.
float Area(const CanvasMesh& mesh, bool* allCounterClockwise = nullptr)
{
    float sum = 0;
    bool ccw = true;
    // Written as i + 2 < size because the size is unsigned: subtracting from it would wrap around
    // for an empty mesh. An empty mesh gives area 0 and counts as counter-clockwise.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position;
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position;
        const float area = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
        // The small negative allowance lets triangles with no area pass, since rounding can push
        // them just below zero.
        ccw = ccw && area >= -1e-4f;
        sum += area;
    }
    if (allCounterClockwise != nullptr)
        *allCounterClockwise = ccw;
    return sum;
}

} // namespace

TEST(ImageGeometry, FilledAreasFollowTheAmount)
{
    const Rect rect {10, 20, 100, 100}; // square, so a half quarter-turn is half the area
    struct Case {
        ImageFill::Method method;
        int origin;
        bool clockwise;
    };
    const Case cases[] = {
        {ImageFill::Method::Horizontal, 0, true},
        {ImageFill::Method::Horizontal, 1, true},
        {ImageFill::Method::Vertical, 0, true},
        {ImageFill::Method::Radial90, 0, true},
        {ImageFill::Method::Radial90, 2, false},
        {ImageFill::Method::Radial180, 0, true},
        {ImageFill::Method::Radial180, 3, false},
        {ImageFill::Method::Radial360, 0, true},
        {ImageFill::Method::Radial360, 1, false},
        {ImageFill::Method::Radial360, 2, true},
    };
    for (const Case& c : cases) {
        // The two ends matter as much as the middle: 0 must leave no area, and 1 must cover the
        // full 10000.
        for (float amount : {0.0f, 0.5f, 1.0f}) {
            ImageFill fill;
            fill.type = ImageFill::Type::Filled;
            fill.method = c.method;
            fill.origin = c.origin;
            fill.clockwise = c.clockwise;
            fill.amount = amount;
            CanvasMesh mesh;
            BuildImageMesh(mesh, rect, nullptr, fill, Color::White());
            // Starts as false so that the check passes only if Area really reports the winding.
            bool ccw = false;
            const float area = Area(mesh, &ccw);
            EXPECT_TRUE(ccw);
            // Half a turn of a centred sweep over a box covers half of it by symmetry.
            EXPECT_NEAR(area, rect.width * rect.height * amount, 1.0f)
                << static_cast<int>(c.method) << " origin " << c.origin << " amount " << amount;
            // A fill cuts the picture off and doesn't squeeze it, so u must still follow the
            // position within the whole rectangle: a vertex at x = 60 has u = (60 - 10) / 100 =
            // 0.5, whatever the amount.
            for (const CanvasVertex& v : mesh.vertices) {
                EXPECT_GE(v.position.x, rect.x - 1e-3f);
                EXPECT_LE(v.position.x, rect.x + rect.width + 1e-3f);
                EXPECT_NEAR(v.uv.x, (v.position.x - rect.x) / rect.width, 1e-4f);
            }
        }
    }
}

TEST(ImageGeometry, RadialQuarterStartsWhereTheOriginSays)
{
    // A quarter of a clockwise fill from the bottom lies in the lower-left quadrant: from
    // straight down, clockwise on screen turns toward the left.
    const Rect rect {0, 0, 100, 100};
    ImageFill fill;
    fill.type = ImageFill::Type::Filled;
    fill.method = ImageFill::Method::Radial360;
    fill.origin = 0;
    // The direction isn't set here, so the test also relies on fills being clockwise by default.
    fill.amount = 0.25f;
    CanvasMesh mesh;
    BuildImageMesh(mesh, rect, nullptr, fill, Color::White());
    for (const CanvasVertex& v : mesh.vertices) {
        EXPECT_LE(v.position.x, 50 + 1e-3f);
        EXPECT_LE(v.position.y, 50 + 1e-3f);
    }
    // The loop above would pass on an empty mesh, so the area is what proves that the quarter was
    // drawn: 0.25 * 10000 = 2500.
    EXPECT_NEAR(Area(mesh), 2500, 0.5f);
}

TEST(ImageGeometry, SlicedKeepsCornersAndTiledRepeats)
{
    UiSpriteSheet sheet;
    // A reference into the sheet, so sheet has to stay alive for as long as panel is used.
    const Sprite& panel = sheet.Get(UiSpriteSheet::Id::Panel);
    ImageFill fill;
    fill.type = ImageFill::Type::Sliced;
    CanvasMesh mesh;
    BuildImageMesh(mesh, {0, 0, 400, 300}, &panel, fill, Color::White());
    // Nine cells, each a quad of two triangles with six indices. Leaving out the centre below
    // takes away one cell.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    EXPECT_NEAR(Area(mesh), 400 * 300, 0.5f);
    // The lower-left corner cell keeps the sprite's border size.
    EXPECT_NEAR(mesh.vertices[2].position.x, panel.border.x, 1e-3f);
    EXPECT_NEAR(mesh.vertices[2].position.y, panel.border.y, 1e-3f);

    // A rectangle smaller than the borders shrinks them and stays inside itself.
    mesh.Clear();
    BuildImageMesh(mesh, {0, 0, 20, 20}, &panel, fill, Color::White());
    // Borders kept at full size would overlap in so small a rectangle and push the summed area
    // above 20 * 20.
    EXPECT_NEAR(Area(mesh), 400, 0.5f);
    mesh.Clear();
    fill.fillCenter = false;
    BuildImageMesh(mesh, {0, 0, 400, 300}, &panel, fill, Color::White());
    EXPECT_EQ(mesh.indices.size(), 8u * 6);

    // A copy, so changing its pixels per unit leaves the sheet's own sprite as it was.
    Sprite tile = sheet.Get(UiSpriteSheet::Id::Circle);
    tile.pixelsPerUnit = tile.pixelSize.x / 10; // ten units a tile
    fill.type = ImageFill::Type::Tiled;
    mesh.Clear();
    BuildImageMesh(mesh, {0, 0, 35, 20}, &tile, fill, Color::White());
    EXPECT_EQ(mesh.indices.size(), 4u * 2 * 6); // 3.5 columns, 2 rows
    // 35 * 20 = 700 holds only if the fourth column is cut at the edge; a whole tile there would
    // give 800.
    EXPECT_NEAR(Area(mesh), 700, 0.5f);
}

TEST(SpriteLibrary, SmallPicturesShareAPageWithTheInterfacesOwn)
{
    SpriteLibrary& library = SpriteLibrary::Instance();
    // Two pictures of distinct colours, the first with a red left column.
    std::vector<std::uint8_t> first(100 * 60 * 4, 200), second(120 * 120 * 4, 40);
    for (int y = 0; y < 60; ++y) {
        // A row is 100 pixels of 4 bytes. Only its first pixel becomes red, so the left column can
        // be told from the grey value 200 beside it.
        std::uint8_t* pixel = first.data() + static_cast<std::size_t>(y) * 100 * 4;
        pixel[0] = 255, pixel[1] = 0, pixel[2] = 0, pixel[3] = 255;
    }
    const std::shared_ptr<Sprite> a = library.Pack(100, 60, first.data());
    const std::shared_ptr<Sprite> b = library.Pack(120, 120, second.data());
    const std::shared_ptr<const Sprite> panel = library.Find("Panel");
    ASSERT_TRUE(a && b && panel);
    // Sharing one texture is the purpose of packing, because images from the same page can then be
    // drawn in one batch.
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(panel->texture, a->texture);
    EXPECT_EQ(a->texture->Width(), SpriteLibrary::PageSize);
    EXPECT_EQ(a->pixelSize, Vector2(100, 60));

    // Nothing overlaps: the sheet's corner, a and b lie apart.
    const auto pixels = [](const Rect& uv) {
        const float size = SpriteLibrary::PageSize;
        return Rect {uv.x * size, uv.y * size, uv.width * size, uv.height * size};
    };
    const Rect ra = pixels(a->uv), rb = pixels(b->uv), rp = pixels(panel->uv);
    EXPECT_FLOAT_EQ(ra.width, 100);
    EXPECT_FLOAT_EQ(rb.height, 120);
    const auto apart = [](const Rect& p, const Rect& q) {
        // Two rectangles are apart if one ends before the other begins on either axis; touching
        // edges count as apart.
        return p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y || q.y + q.height <= p.y;
    };
    EXPECT_TRUE(apart(ra, rb));
    EXPECT_TRUE(apart(ra, rp));
    EXPECT_TRUE(apart(rb, rp));
    EXPECT_LE(rp.x + rp.width, 512);
    EXPECT_LE(rp.y + rp.height, 512);

    // The picture is in the page, and its edge is repeated just outside it.
    CanvasTexture& page = *a->texture;
    const int x = static_cast<int>(ra.x), y = static_cast<int>(ra.y);
    EXPECT_EQ(page.PixelAt(x, y)[0], 255);
    // The repeated edge keeps filtered sampling at the picture's border from mixing in whatever
    // lies next to it in the page.
    EXPECT_EQ(page.PixelAt(x - 1, y)[0], 255);
    EXPECT_EQ(page.PixelAt(x - 1, y)[1], 0);
    EXPECT_EQ(page.PixelAt(x + 1, y)[0], 200);
    // The last pixel is at (x + 99, y + 59), so this one lies diagonally outside the far corner,
    // which shows that corners are repeated as well.
    EXPECT_EQ(page.PixelAt(x + 100, y + 60)[0], 200);

    // A large picture does not go in a page.
    std::vector<std::uint8_t> large(300 * 20 * 4, 0);
    // The width alone rules it out, although 300 x 20 has the same number of pixels as the 100 x
    // 60 picture accepted above.
    EXPECT_EQ(library.Pack(300, 20, large.data()), nullptr);
}

TEST(SpriteLibrary, LargePicturesKeepTheirOwnTextureAndArriveWhole)
{
    // A picture too wide for a page, red in its top row and blue below, and a copy cut short
    // after its header: its size reads, its pixels do not.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "meadowpaw_large_sprites";
    std::filesystem::create_directories(folder);
    const int width = 300, height = 20;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            pixel[0] = y == 0 ? 255 : 0, pixel[1] = 0, pixel[2] = y == 0 ? 0 : 255, pixel[3] = 255;
        }
    ASSERT_TRUE(stbi_write_png((folder / "Wide.png").c_str(), width, height, 4, rgba.data(), width * 4));
    std::ifstream whole(folder / "Wide.png", std::ios::binary);
    // Stream buffer iterators copy the bytes unchanged, without skipping whitespace. The extra
    // parentheses keep the line from being read as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    // A PNG starts with an 8-byte signature and a 25-byte header chunk holding the size, so 40
    // bytes include the dimensions but no complete chunk of pixels.
    std::ofstream(folder / "Cut.png", std::ios::binary).write(bytes.data(), 40);

    SpriteLibrary& library = SpriteLibrary::Instance();
    library.SetImageFolder(folder);
    const std::shared_ptr<const Sprite> wide = library.Find("Wide.png");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->pixelSize, Vector2(width, height));
    EXPECT_EQ(wide->texture->Width(), width);
    EXPECT_EQ(wide->texture->Height(), height);
    const std::vector<std::uint8_t>& pixels = wide->texture->Pixels();
    ASSERT_EQ(pixels.size(), rgba.size());
    // Rows run bottom to top: the file's top row is the texture's last.
    const std::size_t top = static_cast<std::size_t>(height - 1) * width * 4;
    EXPECT_EQ(pixels[top], 255);
    EXPECT_EQ(pixels[top + 2], 0);
    EXPECT_EQ(pixels[0], 0);
    EXPECT_EQ(pixels[2], 255);
    EXPECT_EQ(pixels[3], 255);

    const std::shared_ptr<const Sprite> cut = library.Find("Cut.png");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->pixelSize, Vector2(width, height));
    const std::vector<std::uint8_t>& clear = cut->texture->Pixels();
    EXPECT_EQ(clear.size(), rgba.size());
    // A picture that can't be decoded still has its full size, with every byte zero and so fully
    // transparent. A file that doesn't exist gives null instead.
    EXPECT_EQ(std::count(clear.begin(), clear.end(), 0), static_cast<std::ptrdiff_t>(clear.size()));
    EXPECT_EQ(library.Find("Missing.png"), nullptr);
    library.SetImageFolder("Images");
    std::filesystem::remove_all(folder);
}

TEST(SpriteLibrary, PicturesLoadFromTheImageFolderWithTheirRowsBottomUp)
{
    const std::filesystem::path folder = testing::TempDir() + "sprite-pictures";
    std::filesystem::create_directories(folder / "Icons");
    Bitmap file(3, 2, Color(1, 0, 0, 1)); // top row red, bottom row blue, as the file stores them
    for (int x = 0; x < 3; ++x)
        file.SetPixel(x, 1, Color(0, 0, 1, 1));
    ASSERT_TRUE(file.SavePng((folder / "Icons/Flag.png").string()));
    // A real picture is placed beside the image folder, so the null expected for
    // "../outside/Flag.png" can't be explained by a missing file.
    std::filesystem::create_directories(folder.parent_path() / "outside");
    ASSERT_TRUE(file.SavePng((folder.parent_path() / "outside/Flag.png").string()));

    SpriteLibrary& library = SpriteLibrary::Instance();
    library.SetImageFolder(folder);
    const std::shared_ptr<const Sprite> flag = library.Find("Icons/Flag.png");
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->pixelSize, Vector2(3, 2));
    const float size = SpriteLibrary::PageSize;
    // A picture this small goes into a shared page, so its place has to be worked out from its uv
    // before its pixels can be read.
    const int x = static_cast<int>(flag->uv.x * size), y = static_cast<int>(flag->uv.y * size);
    EXPECT_EQ(flag->texture->PixelAt(x, y)[2], 255) << "the texture's first row is the picture's bottom";
    // The far corner, two columns right and one row up, belongs to the file's top row and must be
    // red.
    EXPECT_EQ(flag->texture->PixelAt(x + 2, y + 1)[0], 255);

    EXPECT_EQ(library.Find("Missing.png"), nullptr);
    EXPECT_EQ(library.Find("../outside/Flag.png"), nullptr);
    library.SetImageFolder("Images");
    std::filesystem::remove_all(folder);
    std::filesystem::remove_all(folder.parent_path() / "outside");
}

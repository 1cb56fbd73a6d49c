#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/TerrainData.h"

using namespace Engine;

TEST(Terrain, HeightsAreBilinearFromTheCornerAtZero)
{
    // 3 by 3 samples over 10 by 20 units: samples every 5 in x and 10 in z.
    TerrainData terrain(3, 3, {10, 20});
    terrain.SetSampleHeight(1, 0, 4);
    terrain.SetSampleHeight(2, 2, 8);
    struct Case {
        float x, z, height;
    };
    const Case cases[] = {
        {0, 0, 0}, {5, 0, 4}, // on a sample
        {2.5f, 0, 2},         // between two along x
        {5, 5, 2},            // between two along z
        {10, 20, 8},          // the far corner
        {7.5f, 15, 2},        // the middle of the far cell: (0 + 0 + 0 + 8) / 4
        {-5, -5, 0},          // clamped to the near corner
        {50, 50, 8},          // clamped to the far corner
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(terrain.HeightAt(c.x, c.z), c.height) << c.x << ", " << c.z;
    // Ground rising toward +x tips its normal toward -x.
    EXPECT_LT(terrain.NormalAt(2, 2).x, -0.1f);
    EXPECT_GT(terrain.NormalAt(2, 2).y, 0.5f);
}

TEST(Terrain, ChunksCoverTheGridOnce)
{
    TerrainData terrain(11, 6, {100, 50});
    terrain.SetSampleHeight(10, 5, 3);
    const auto chunks = terrain.BuildChunks(4);
    // 10 by 5 cells in chunks of 4: 3 by 2 chunks.
    ASSERT_EQ(chunks.size(), 6u);
    std::size_t triangles = 0;
    Bounds all = chunks[0]->LocalBounds();
    for (const MeshRef& chunk : chunks) {
        triangles += chunk->TriangleCount();
        all.Encapsulate(chunk->LocalBounds().Min());
        all.Encapsulate(chunk->LocalBounds().Max());
    }
    EXPECT_EQ(triangles, 10u * 5u * 2u);
    EXPECT_EQ(all.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(all.Max(), Vector3(100, 3, 50));
}

TEST(ImageFile, PngRoundTripAndBadFiles)
{
    Bitmap image(3, 2, Color(0, 0, 0, 1));
    image.SetPixel(0, 0, Color::FromBytes(255, 0, 0));
    image.SetPixel(2, 1, Color::FromBytes(10, 200, 30, 128));
    const std::string path = (std::filesystem::temp_directory_path() / "meadowpaw_image_test.png").string();
    ASSERT_TRUE(image.SavePng(path));
    Bitmap loaded;
    std::string error;
    ASSERT_TRUE(loaded.Load(path, error)) << error;
    EXPECT_EQ(loaded.Width(), 3);
    EXPECT_EQ(loaded.Height(), 2);
    EXPECT_EQ(loaded.Pixels(), image.Pixels());
    EXPECT_FALSE(loaded.Load("/nonexistent/grass.png", error));
    EXPECT_NE(error.find("grass.png"), std::string::npos);
    EXPECT_FALSE(Bitmap().SavePng(path)) << "an empty image has nothing to write";
}

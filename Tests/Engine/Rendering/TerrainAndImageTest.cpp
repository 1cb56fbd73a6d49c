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

TEST(Terrain, CoarseChunksShareTheirEdgesAndHangACurtain)
{
    // 9 by 9 samples over 80 by 80 units, a bump in the middle and a slope along x.
    TerrainData terrain(9, 9, {80, 80});
    for (int z = 0; z < 9; ++z)
        for (int x = 0; x < 9; ++x)
            terrain.SetSampleHeight(x, z, static_cast<float>(x) + (x == 4 && z == 4 ? 6.0f : 0.0f));
    const auto fine = terrain.BuildChunks(4);
    const auto coarse = terrain.BuildChunks(4, 2);
    ASSERT_EQ(coarse.size(), fine.size());
    for (std::size_t i = 0; i < fine.size(); ++i) {
        // Every second sample: a quarter of the triangles, over the same ground.
        EXPECT_EQ(coarse[i]->TriangleCount() * 4, fine[i]->TriangleCount());
        EXPECT_EQ(coarse[i]->LocalBounds().Min().x, fine[i]->LocalBounds().Min().x);
        EXPECT_EQ(coarse[i]->LocalBounds().Max().z, fine[i]->LocalBounds().Max().z);
        // A chunk's corners stay on the samples, so neighbours of either detail meet there.
        for (const Vector3& p : coarse[i]->Positions())
            EXPECT_FLOAT_EQ(p.y, terrain.HeightAt(p.x, p.z)) << p.x << ", " << p.z;
    }
    // An odd step still ends on the chunk's last sample.
    for (const MeshRef& chunk : terrain.BuildChunks(8, 3))
        EXPECT_EQ(chunk->LocalBounds().Max().x, 80.0f);

    // The curtain hangs its depth below the rim and adds two faces a rim step on each side.
    const auto hung = terrain.BuildChunks(4, 2, 5);
    ASSERT_EQ(hung.size(), coarse.size());
    EXPECT_EQ(hung[0]->TriangleCount(), coarse[0]->TriangleCount() + 4u * 2u * 4u);
    EXPECT_FLOAT_EQ(hung[0]->LocalBounds().Min().y, coarse[0]->LocalBounds().Min().y - 5);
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

/*
 * Checks navigation from bake to path query on the small map that NavFixture builds. The bake
 * tests hand geometry to the builder and send the resulting data through a file, both whole and
 * damaged. The sampling and path tests put baked data into a NavMeshWorld and read each answer
 * from the NavMeshHit or NavMeshPath they pass in, on failure as well as on success. The last test
 * reaches the same queries through the static NavMesh calls, and it does not put back the state it
 * loads and sets there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshArea.h"
#include "NavigationFixture.h"

using namespace Engine;

namespace {

// Adds up the distances between neighbouring corners. The index starts at 1, so an empty path or a
// single corner gives 0 without reading out of range.
float PathLength(const NavMeshPath& path)
{
    float length = 0;
    for (size_t i = 1; i < path.Corners().size(); ++i)
        length += Vector3::Distance(path.Corners()[i - 1], path.Corners()[i]);
    return length;
}

// The process id in front keeps test processes that run side by side from sharing a file. The same
// name gives the same path again within one process, and nothing is created here.
std::filesystem::path TempFile(const char* name)
{
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + name);
}

} // namespace

TEST(NavMeshBake, TiledMeshWithLinkRoundTripsThroughAFile)
{
    std::unique_ptr<NavMeshData> baked = NavFixture::Bake();
    ASSERT_NE(baked, nullptr);
    EXPECT_GT(baked->TileCount(), 4); // 40 x 30 units in tiles of 9.6
    EXPECT_EQ(baked->OffMeshLinkCount(), 1);
    const int polygons = baked->PolygonCount();

    const auto file = TempFile("navmesh.bin");
    std::string error;
    ASSERT_TRUE(baked->Save(file, &error)) << error;
    std::unique_ptr<NavMeshData> loaded = NavMeshData::Load(file, &error);
    // Removed before the check below, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_NE(loaded, nullptr) << error;
    EXPECT_EQ(loaded->TileCount(), baked->TileCount());
    EXPECT_EQ(loaded->PolygonCount(), polygons);

    NavMeshWorld world;
    // The world takes the loaded data over here, so the counts have to be compared before this
    // line.
    world.SetData(std::move(loaded));
    NavMeshPath path;
    // A true return alone would not show that the link survived the file, because a partial path
    // returns true as well. The status tells the two apart.
    ASSERT_TRUE(world.CalculatePath({2, 0, 2}, {30, 0, 5}, NavMeshArea::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete); // across the link, read back from the file
}

TEST(NavMeshBake, LoadRejectsDamagedFiles)
{
    const auto good = TempFile("good.bin");
    ASSERT_TRUE(NavFixture::Bake()->Save(good));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(good);

    struct Case {
        const char* what;
        std::string content;
    };
    std::string wrongMagic = bytes;
    wrongMagic[0] = 'X';
    std::string hugeTile = bytes;
    // The offset adds up to 47. The size field starts at 44 and its last byte is the highest in
    // little-endian order, so the size becomes at least 0x7f000000, about 2.1 billion, and is
    // still positive as a signed number. A change to the layout in front of the first tile moves
    // this offset.
    hugeTile[8 + 4 + 12 + 4 + 4 + 4 + 4 + 4 + 3] = '\x7f'; // top byte of the first tile's size: far beyond the file
    // The 20 byte cut ends before the first tile's size at offset 44, while the cut of the last 10
    // bytes leaves the header whole and shortens the tile data.
    const Case cases[] = {{"empty", ""}, {"wrong magic", wrongMagic}, {"truncated header", bytes.substr(0, 20)},
        {"truncated tile", bytes.substr(0, bytes.size() - 10)}, {"tile size past the end", hugeTile}};
    for (const Case& c : cases) {
        const auto file = TempFile("bad.bin");
        // The stream is a temporary that closes at the end of this statement, so the content is
        // written out before Load opens the file.
        std::ofstream(file, std::ios::binary) << c.content;
        std::string error;
        EXPECT_EQ(NavMeshData::Load(file, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        std::filesystem::remove(file);
    }
    // Load also works without an error string: the null result alone reports the failure.
    EXPECT_EQ(NavMeshData::Load(TempFile("missing.bin")), nullptr);
}

TEST(NavMeshBake, SteepAndNotWalkableGeometryOnlyBlocks)
{
    NavMeshGeometry g;
    g.AddQuad({0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}, NavMeshArea::NotWalkable);
    g.AddQuad({20, 0, 0}, {20, 10, 10}, {30, 10, 10}, {30, 0, 0}); // 45 degrees: steeper than 40
    NavMeshBuildSettings settings = NavFixture::Settings();
    settings.agentSlope = 40;
    std::string error;
    // The flat quad drops out by its area and the ramp by its slope, so nothing walkable is left.
    // The bake answers that with null and a message, not with an empty mesh.
    EXPECT_EQ(NavMeshBuilder::Bake(g, settings, {}, &error), nullptr);
    EXPECT_FALSE(error.empty());
    // The ramp rises 10 over a run of 10. A limit of 50 lets its 45 degrees through, and this one
    // surface is enough for a mesh.
    settings.agentSlope = 50;
    EXPECT_NE(NavMeshBuilder::Bake(g, settings), nullptr);
}

TEST(NavMeshSample, FindsTheNearestPointWithinTheRadiusAndArea)
{
    auto world = NavFixture::MakeWorld();
    NavMeshHit hit;
    ASSERT_TRUE(world->SamplePosition({5, 1, 5}, hit, 2, NavMeshArea::AllAreas));
    EXPECT_NEAR(hit.position.x, 5, 1e-3f);
    // Looser than the check on x because height is baked in steps of cellHeight, 0.1 in the
    // fixture.
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_NEAR(hit.distance, Vector3::Distance({5, 1, 5}, hit.position), 1e-5f);
    // The hit reports its area as a mask with that area's bit, not as the area's index.
    EXPECT_EQ(hit.mask, NavMeshArea::Mask(NavMeshArea::Walkable));

    // Floor B is only found when its area is in the mask.
    ASSERT_TRUE(world->SamplePosition({30, 0, 5}, hit, 1, NavMeshArea::Mask(NavFixture::areaB)));
    EXPECT_EQ(hit.mask, NavMeshArea::Mask(NavFixture::areaB));
    // Floor A does have the Walkable area, but its edge at x 20 is 10 units from this point and
    // the radius is 1.
    EXPECT_FALSE(world->SamplePosition({30, 0, 5}, hit, 1, NavMeshArea::Mask(NavMeshArea::Walkable)));
}

TEST(NavMeshSample, FailureLeavesAnInfinitePosition)
{
    auto world = NavFixture::MakeWorld();
    struct Case {
        const char* what;
        Vector3 at;
        float radius;
        int mask;
    };
    // The first point is 5 above the floor with a radius of 2. The gap runs from x 20 to 23, so
    // 21.5 is 1.5 from either edge and a radius of 0.5 reaches neither. The last two points lie on
    // the floor and fail by their mask or radius alone.
    const Case cases[] = {{"too far above", {5, 5, 5}, 2, NavMeshArea::AllAreas},
        {"in the gap", {21.5f, 0, 5}, 0.5f, NavMeshArea::AllAreas}, {"no area", {5, 0, 5}, 2, 0},
        {"negative radius", {5, 0, 5}, -1, NavMeshArea::AllAreas}};
    for (const Case& c : cases) {
        NavMeshHit hit;
        // A finite position beforehand proves that the failing call itself writes the infinities.
        hit.position = {1, 2, 3};
        EXPECT_FALSE(world->SamplePosition(c.at, hit, c.radius, c.mask)) << c.what;
        EXPECT_FALSE(hit.hit) << c.what;
        EXPECT_TRUE(std::isinf(hit.position.x) && std::isinf(hit.position.y) && std::isinf(hit.position.z)) << c.what;
    }
    // A world that was never given data fails in the same way as a search that finds nothing.
    NavMeshWorld empty;
    NavMeshHit hit;
    EXPECT_FALSE(empty.SamplePosition({5, 0, 5}, hit, 2, NavMeshArea::AllAreas));
    EXPECT_TRUE(std::isinf(hit.position.x));
}

TEST(NavMeshPathQuery, StatusAndCorners)
{
    auto world = NavFixture::MakeWorld();
    NavMeshPath path;

    // Around the wall: the path has to bend through the opening at z > 7.
    ASSERT_TRUE(world->CalculatePath({4, 0, 2}, {14, 0, 2}, NavMeshArea::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    // Start, at least one bend and end. The assertion also guards the access to corner 1 below.
    ASSERT_GE(path.Corners().size(), 3u);
    EXPECT_GT(path.Corners()[1].z, 7.0f);
    // The straight line would be 10 long. Hugging the bare wall gives about 6.4 + 1 + 7.1 = 14.5,
    // and keeping the agent radius of 0.5 off its corners gives about 6.5 + 2 + 7.1 = 15.6. A
    // length over 15 therefore shows the clearance too.
    EXPECT_GT(PathLength(path), 15.0f);
    EXPECT_NEAR(path.Corners().back().x, 14, 1e-4f);
    EXPECT_NEAR(path.Corners().back().z, 2, 1e-4f);

    // Island C cannot be reached: the path ends on floor A, as near as it gets.
    ASSERT_TRUE(world->CalculatePath({4, 0, 8}, {5, 0, 25}, NavMeshArea::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.Corners().back().z, 10.0f);

    // Off the mesh, or into an area the mask leaves out.
    EXPECT_FALSE(world->CalculatePath({50, 0, 50}, {4, 0, 2}, NavMeshArea::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.Corners().empty());
    // A goal whose area is masked out makes the path invalid, while a goal on the mesh that cannot
    // be reached gave a partial path.
    EXPECT_FALSE(world->CalculatePath({4, 0, 2}, {30, 0, 5}, NavMeshArea::Mask(NavMeshArea::Walkable), path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathInvalid);
}

TEST(NavMeshPathQuery, OneWayLinkIsCrossedOnlyForward)
{
    struct Case {
        bool bidirectional;
        Vector3 from, to;
        NavMeshPathStatus status;
    };
    const Case cases[] = {{true, {2, 0, 8}, {30, 0, 5}, NavMeshPathStatus::PathComplete},
        {true, {30, 0, 5}, {2, 0, 8}, NavMeshPathStatus::PathComplete},
        {false, {2, 0, 8}, {30, 0, 5}, NavMeshPathStatus::PathComplete},
        {false, {30, 0, 5}, {2, 0, 8}, NavMeshPathStatus::PathPartial}};
    for (const Case& c : cases) {
        auto world = NavFixture::MakeWorld(c.bidirectional);
        NavMeshPath path;
        // The return value is left unchecked because true would not separate a complete path from
        // a partial one.
        world->CalculatePath(c.from, c.to, NavMeshArea::AllAreas, path);
        EXPECT_EQ(path.Status(), c.status) << c.bidirectional << " from x " << c.from.x;
        if (c.status == NavMeshPathStatus::PathComplete) {
            // The link's ends are corners of the path.
            bool crossesLink = false;
            // Looking for the link's start works in both directions: it is where the forward path
            // enters the link and where the backward path leaves it.
            for (Vector3 corner : path.Corners())
                crossesLink |= Vector3::Distance(corner, NavFixture::linkStart) < 0.2f;
            EXPECT_TRUE(crossesLink);
        }
    }
}

TEST(NavMeshFacade, LoadsABakedFileForTheWholeGame)
{
    const auto file = TempFile("facade.bin");
    ASSERT_TRUE(NavFixture::Bake()->Save(file));
    std::string error;
    // The failing load comes first, so the next one also shows that a failure does not stand in
    // the way of a later load.
    EXPECT_FALSE(NavMesh::Load(TempFile("missing.bin"), &error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(NavMesh::Load(file, &error)) << error;
    std::filesystem::remove(file);

    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0.5f, 5}, hit, 1, NavMesh::AllAreas));
    NavMeshPath path;
    // The goal lies on floor B, so the complete status below needs the link to have come through
    // the file.
    EXPECT_TRUE(NavMesh::CalculatePath({4, 0, 2}, {30, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.Status(), NavMeshPathStatus::PathComplete);
    NavMesh::SetAvoidancePredictionTime(1.5f);
    EXPECT_FLOAT_EQ(NavMesh::World().AvoidancePredictionTime(), 1.5f);
}

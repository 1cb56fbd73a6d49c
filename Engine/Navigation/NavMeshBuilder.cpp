/*
 * Turns triangle soup into a tiled Detour mesh, with Recast baking each tile by itself. The public
 * Bake measures the geometry, decides which triangles can be walked on, sorts them into the tiles
 * they touch and lets several threads draw tile numbers from a shared counter. Each thread's
 * TileBaker voxelizes a tile's triangles, traces polygons from the voxels and packs them into
 * bytes. The calling thread then adds those bytes to one mesh. Geometry, settings, links and areas
 * are shared by reference and are only read while the threads run.
 */
#include "Engine/Navigation/NavMeshBuilder.h"

#include <Recast.h>

#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "Engine/Navigation/Detail/NavMeshDataNative.h"
#include "Engine/Navigation/NavMeshArea.h"

namespace Engine {

namespace {

/// The corners of triangle t.
std::array<Vector3, 3> Corners(const NavMeshGeometry& geometry, int t)
{
    const std::vector<Vector3>& v = geometry.Vertices();
    const std::vector<int>& idx = geometry.Indices();
    const std::size_t first = static_cast<std::size_t>(t) * 3;
    return {v[idx[first]], v[idx[first + 1]], v[idx[first + 2]]};
}

// Recast objects come from its own rcAlloc functions, so plain delete would not match them; the
// overloads pick the right release by pointer type.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

template<typename T> using RecastPtr = std::unique_ptr<T, RecastFree>;

/// One baked tile's bytes, owned until the mesh takes them.
struct TileBytes {
    // Has no destructor behind it: the public Bake passes it to the mesh or releases it with
    // dtFree. Null marks a tile that yielded nothing.
    unsigned char* data = nullptr;
    int size = 0;
    int polyCount = 0;
};

/// Off-mesh links in the layout the tile builder reads.
struct LinkArrays {
    // Six floats per link, start then end. The other arrays hold one entry per link at the same
    // index.
    std::vector<float> verts;
    std::vector<float> radii;
    std::vector<unsigned char> directions;
    std::vector<unsigned char> areas;
    std::vector<unsigned short> flags;
    std::vector<unsigned int> ids;

    explicit LinkArrays(std::span<const OffMeshLinkSource> links)
    {
        for (const OffMeshLinkSource& link : links) {
            verts.insert(verts.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            radii.push_back(link.radius);
            directions.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // An area out of range is clamped, not refused: 20 becomes 15, whose flag 1 << 15 =
            // 32768 is the top bit an unsigned short can hold.
            const int area = std::clamp(link.area, 0, NavMeshArea::Count - 1);
            areas.push_back(static_cast<unsigned char>(area));
            flags.push_back(static_cast<unsigned short>(NavMeshArea::Mask(area)));
            ids.push_back(static_cast<unsigned int>(link.id));
        }
    }
};

/// Settings in cells, shared by every tile.
rcConfig MakeConfig(const NavMeshBuildSettings& s)
{
    rcConfig cfg {};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so that voxel rounding errs against the
    // agent. A radius of 0.5 in cells of 0.2 is 2.5 and becomes 3; a climb of 0.45 in cells of 0.1
    // is 4.5 and becomes 4.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // The border shows each tile the geometry just past its edge, so erosion does not mistake the
    // tile edge for a wall. With the defaults it is 3 + 3 = 6 cells, and the field is 64 + 2 * 6 =
    // 76 cells wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailSampleMaxError;
    return cfg;
}

/// The Recast area of each triangle: our area plus one (0 means unwalkable there), or none when the
/// triangle is too steep or marked not walkable.
std::vector<unsigned char> TriangleAreas(const NavMeshGeometry& geometry, float slopeDegrees)
{
    // Steepness is compared as a cosine: at 45 degrees minUp is about 0.707, while a floor's
    // normal has y = 1 and a wall's 0. A downward face has a negative y and fails as well, so the
    // winding of the triangles matters.
    const float minUp = std::cos(slopeDegrees * Deg2Rad);
    std::vector<unsigned char> result(geometry.TriangleCount(), RC_NULL_AREA);
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        const auto [a, b, c] = Corners(geometry, t);
        const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
        const int area = geometry.Areas()[t];
        // An area of 16 or more has no bit in the mask. Its triangle keeps the null area and still
        // blocks.
        if (normal.y > minUp && area != NavMeshArea::NotWalkable && area < NavMeshArea::Count)
            result[t] = static_cast<unsigned char>(area + 1);
    }
    return result;
}

// Bakes any number of tiles, one after another, for one thread. The referenced objects must
// outlive it, and areas is indexed by triangle, as TriangleAreas returns it. origin is the low
// corner of the whole grid, not of one tile.
class TileBaker {
public:
    TileBaker(const NavMeshGeometry& geometry_, const NavMeshBuildSettings& settings_, const LinkArrays& links_,
        const std::vector<unsigned char>& areas_, Vector3 origin_, float bmaxY_)
        : geometry(geometry_)
        , settings(settings_)
        , links(links_)
        , areas(areas_)
        , origin(origin_)
        , bmaxY(bmaxY_)
        , cfg(MakeConfig(settings_))
    {
    }

    /// One tile from the triangles that touch it.
    TileBytes Bake(int tx, int tz, const std::vector<int>& triangles);

private:
    bool Rasterize(rcHeightfield& field, const std::vector<int>& triangles);
    RecastPtr<rcPolyMesh> BuildPolygons(rcHeightfield& field, RecastPtr<rcPolyMeshDetail>& detail);
    TileBytes Pack(const rcPolyMesh& polys, const rcPolyMeshDetail& detail, int tx, int tz);

    const NavMeshGeometry& geometry;
    const NavMeshBuildSettings& settings;
    const LinkArrays& links;
    const std::vector<unsigned char>& areas;
    Vector3 origin;
    float bmaxY; ///< Top of every tile's bounds: above the highest triangle by an agent's height.
    rcConfig cfg;
    // False switches off Recast's logging and timers.
    rcContext context {false};
};

// The bounds reach one border past the tile on each side in x and z. With the defaults a tile is
// 12.8 wide and the border 1.2, so tile 1 spans 11.6 to 26.8 from the origin: 15.2 units, or the
// 76 cells of cfg.width. No triangles, a failed stage or no polygons all give an empty result.
TileBytes TileBaker::Bake(int tx, int tz, const std::vector<int>& triangles)
{
    if (triangles.empty())
        return {};
    const float tileWidth = cfg.tileSize * cfg.cs;
    const float border = cfg.borderSize * cfg.cs;
    rcConfig tileCfg = cfg;
    tileCfg.bmin[0] = origin.x + tx * tileWidth - border;
    tileCfg.bmin[1] = origin.y;
    tileCfg.bmin[2] = origin.z + tz * tileWidth - border;
    tileCfg.bmax[0] = origin.x + (tx + 1) * tileWidth + border;
    tileCfg.bmax[2] = origin.z + (tz + 1) * tileWidth + border;
    tileCfg.bmax[1] = bmaxY;
    RecastPtr<rcHeightfield> field(rcAllocHeightfield());
    if (!field
        || !rcCreateHeightfield(
            &context, *field, tileCfg.width, tileCfg.height, tileCfg.bmin, tileCfg.bmax, tileCfg.cs, tileCfg.ch)
        || !Rasterize(*field, triangles))
        return {};
    // BuildPolygons fills detail before it returns any polygons, so once polys is known to be set,
    // detail can be dereferenced.
    RecastPtr<rcPolyMeshDetail> detail;
    RecastPtr<rcPolyMesh> polys = BuildPolygons(*field, detail);
    if (!polys || polys->npolys == 0)
        return {};
    return Pack(*polys, *detail, tx, tz);
}

bool TileBaker::Rasterize(rcHeightfield& field, const std::vector<int>& triangles)
{
    for (int t : triangles) {
        const auto [a, b, c] = Corners(geometry, t);
        // Each corner is read as three floats starting at x, so Vector3 must keep x, y and z
        // adjacent. Triangles with the null area are rasterized too; that is how they block.
        if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, areas[t], field, cfg.walkableClimb))
            return false;
    }
    // The filters compare neighbouring spans, so every triangle must be in the field first. This
    // one makes low obstacles walkable when they are within the climb; the next two take
    // walkability away at ledges and under low ceilings, and so must follow it.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, field);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, field);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, field);
    return true;
}

// Each stage reads the one before it, and the first failure ends the chain. Erosion comes before
// the regions, or polygons would reach right up to the walls; the distance field is what the
// regions are grown from. Intermediate objects are released on return.
RecastPtr<rcPolyMesh> TileBaker::BuildPolygons(rcHeightfield& field, RecastPtr<rcPolyMeshDetail>& detail)
{
    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, field, *compact)
        || !rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact)
        || !rcBuildRegions(&context, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
        return nullptr;
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)
        || contours->nconts == 0)
        return nullptr;
    RecastPtr<rcPolyMesh> polys(rcAllocPolyMesh());
    detail.reset(rcAllocPolyMeshDetail());
    if (!polys || !detail || !rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys)
        || !rcBuildPolyMeshDetail(&context, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    return polys;
}

TileBytes TileBaker::Pack(const rcPolyMesh& polys, const rcPolyMeshDetail& detail, int tx, int tz)
{
    // Undoes the shift made by TriangleAreas and sets the flag that queries filter by: Recast area
    // 3 becomes area 2 with flag 1 << 2 = 4. This writes into the arrays of polys despite the
    // const, so packing the same mesh twice would shift its areas twice.
    for (int i = 0; i < polys.npolys; ++i) {
        const int area = polys.areas[i] == RC_NULL_AREA ? 0 : polys.areas[i] - 1;
        polys.areas[i] = static_cast<unsigned char>(area);
        polys.flags[i] = static_cast<unsigned short>(NavMeshArea::Mask(area));
    }
    dtNavMeshCreateParams params {};
    params.verts = polys.verts;
    params.vertCount = polys.nverts;
    params.polys = polys.polys;
    params.polyAreas = polys.areas;
    params.polyFlags = polys.flags;
    params.polyCount = polys.npolys;
    params.nvp = polys.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    // Every tile is offered all links; Detour stores a link only in the tile where it starts.
    params.offMeshConVerts = links.verts.data();
    params.offMeshConRad = links.radii.data();
    params.offMeshConDir = links.directions.data();
    params.offMeshConAreas = links.areas.data();
    params.offMeshConFlags = links.flags.data();
    params.offMeshConUserID = links.ids.data();
    params.offMeshConCount = static_cast<int>(links.radii.size());
    // These three are in world units, unlike their counterparts in cfg, which count cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    params.tileX = tx;
    // Detour names the second grid axis y, though it runs along world z.
    params.tileY = tz;
    params.tileLayer = 0;
    // Recast took the border off these bounds when it built the contours, so they match the bare
    // tile.
    rcVcopy(params.bmin, polys.bmin);
    rcVcopy(params.bmax, polys.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    TileBytes tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size))
        return {};
    // An upper bound, since the tile may have kept fewer links than it was offered. It serves to
    // size maxPolys.
    tile.polyCount = polys.npolys + params.offMeshConCount;
    return tile;
}

/// For each tile, the triangles whose bounds touch it or its border.
std::vector<std::vector<int>> TrianglesByTile(
    const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings, Vector3 origin, int tilesX, int tilesZ)
{
    // Must give the same border as TileBaker uses, or a tile would lack triangles that lie within
    // its bounds.
    const rcConfig cfg = MakeConfig(settings);
    const float tileWidth = cfg.tileSize * cfg.cs;
    const float border = cfg.borderSize * cfg.cs;
    std::vector<std::vector<int>> buckets(static_cast<std::size_t>(tilesX) * tilesZ);
    for (int t = 0; t < geometry.TriangleCount(); ++t) {
        const auto [a, b, c] = Corners(geometry, t);
        const Vector3 lo = Vector3::Min(a, Vector3::Min(b, c)), hi = Vector3::Max(a, Vector3::Max(b, c));
        // A triangle from x = 12 to 13 past the origin, with tiles of 12.8 and a border of 1.2,
        // gives floor(10.8 / 12.8) = 0 and floor(14.2 / 12.8) = 1, so both tiles receive it.
        const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - border - origin.x) / tileWidth)));
        const int x1 = std::min(tilesX - 1, static_cast<int>(std::floor((hi.x + border - origin.x) / tileWidth)));
        const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - border - origin.z) / tileWidth)));
        const int z1 = std::min(tilesZ - 1, static_cast<int>(std::floor((hi.z + border - origin.z) / tileWidth)));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                buckets[x + z * tilesX].push_back(t);
    }
    return buckets;
}

// Doubles from 1 until value is reached: 5 gives 8, 8 stays 8, and 1 or less gives 1.
int NextPowerOfTwo(int value)
{
    int result = 1;
    while (result < value)
        result <<= 1;
    return result;
}

bool Fail(std::string* error, const char* message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

std::unique_ptr<NavMeshData> NavMeshBuilder::Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
    std::span<const OffMeshLinkSource> links, std::string* error)
{
    // The sizes are divisors further down: cellSize in the tile counts, cellHeight in MakeConfig.
    if (geometry.TriangleCount() == 0 || settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8) {
        Fail(error, "nothing to bake");
        return nullptr;
    }
    // Inverted infinities let the first vertex set both corners.
    Vector3 lo = Vector3::PositiveInfinity(), hi = -Vector3::PositiveInfinity();
    for (Vector3 v : geometry.Vertices()) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    const float tileWidth = settings.tileSize * settings.cellSize;
    // Geometry 30 units long in tiles of 12.8 needs 2.34, so 3 tiles. The minimum of 1 covers
    // geometry without extent on an axis.
    const int tilesX = std::max(1, static_cast<int>(std::ceil((hi.x - lo.x) / tileWidth)));
    const int tilesZ = std::max(1, static_cast<int>(std::ceil((hi.z - lo.z) / tileWidth)));

    const LinkArrays linkArrays(links);
    const std::vector<unsigned char> areas = TriangleAreas(geometry, settings.agentSlope);
    const std::vector<std::vector<int>> buckets = TrianglesByTile(geometry, settings, lo, tilesX, tilesZ);
    std::vector<TileBytes> tiles(buckets.size());
    // Tiles are independent: bake them on several threads, each result in its own slot, so the mesh
    // comes out the same whatever the number of threads.
    std::atomic<int> next {0};
    auto work = [&] {
        TileBaker baker(geometry, settings, linkArrays, areas, lo, hi.y + settings.agentHeight);
        // next++ gives each index to exactly one thread. The remainder and quotient undo x + z *
        // tilesX: with 4 tiles in a row, slot 6 is x = 2, z = 1.
        for (int i = next++; i < static_cast<int>(tiles.size()); i = next++)
            tiles[i] = baker.Bake(i % tilesX, i / tilesX, buckets[i]);
    };
    // hardware_concurrency may return 0, which the clamp lifts to 1. The calling thread works too,
    // so one thread fewer is started.
    const int threadCount
        = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(8, tilesX * tilesZ));
    std::vector<std::thread> threads;
    for (int i = 1; i < threadCount; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    std::erase_if(tiles, [](const TileBytes& tile) { return tile.data == nullptr; });
    int maxPolys = 1;
    for (const TileBytes& tile : tiles)
        maxPolys = std::max(maxPolys, tile.polyCount);

    // The constructor is private and open to this class as a friend; make_unique could not call
    // it.
    auto data = std::unique_ptr<NavMeshData>(new NavMeshData());
    data->native->mesh = dtAllocNavMesh();
    dtNavMeshParams params {};
    params.orig[0] = lo.x;
    params.orig[1] = lo.y;
    params.orig[2] = lo.z;
    params.tileWidth = tileWidth;
    params.tileHeight = tileWidth;
    // Both limits set how many bits of a polygon reference go to the tile and to the polygon. init
    // refuses them when too few bits remain.
    params.maxTiles = NextPowerOfTwo(tilesX * tilesZ);
    params.maxPolys = NextPowerOfTwo(maxPolys);
    bool ok = !tiles.empty() && data->native->mesh && dtStatusSucceed(data->native->mesh->init(&params));
    // The mesh owns a tile's bytes only once addTile succeeds. After a first failure ok stays
    // false, so the refused tile and all later ones are freed here.
    for (TileBytes& tile : tiles) {
        if (ok && dtStatusSucceed(data->native->mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
            continue;
        dtFree(tile.data);
        ok = false;
    }
    if (!ok) {
        Fail(error, tiles.empty() ? "no walkable surface" : "the mesh is too large for its tiling");
        return nullptr;
    }
    return data;
}

} // namespace Engine

/*
 * Writes a baked mesh to disk, rebuilds it from there and counts what it holds. Save puts the mesh
 * parameters and a tile count first, then each tile as its size and raw bytes. Load reads the
 * whole file into memory, walks it in the same order through ByteReader and compares each tile's
 * size with the tile's own header before the mesh gets a copy. The two must stay in step, field by
 * field.
 */
#include "Engine/Navigation/NavMeshData.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Engine/Navigation/Detail/NavMeshDataNative.h"

namespace Engine {

namespace {

constexpr char fileMagic[8] = {'M', 'P', 'N', 'A', 'V', 'M', 'S', 'H'};
// Load accepts this number alone, so a change to the layout needs a new one; files with the old
// number are then refused.
constexpr std::uint32_t fileVersion = 1;
// Tested before Load allocates a buffer of the file's full size. It also keeps every tile size
// within the range of int.
constexpr std::uintmax_t maxFileSize = std::uintmax_t {512} * 1024 * 1024;

/// Reads fixed-size values from a byte buffer without ever passing its end.
class ByteReader {
public:
    explicit ByteReader(const std::vector<char>& bytes_)
        : bytes(bytes_)
    {
    }

    // memcpy is used because the value may lie at an unaligned offset. T must be trivially
    // copyable and may be an array: params.orig takes 12 bytes in one call. On false, neither
    // value nor offset has changed.
    template<typename T> bool Read(T& value)
    {
        if (Remaining() < sizeof(T))
            return false;
        std::memcpy(&value, bytes.data() + offset, sizeof(T));
        offset += sizeof(T);
        return true;
    }

    // Gives a pointer into the buffer, not a copy, so it is valid only as long as bytes is.
    const char* Take(std::size_t size)
    {
        if (Remaining() < size)
            return nullptr;
        const char* at = bytes.data() + offset;
        offset += size;
        return at;
    }

    // Cannot wrap below zero: offset advances only after a check against this value.
    std::size_t Remaining() const { return bytes.size() - offset; }

private:
    const std::vector<char>& bytes;
    std::size_t offset = 0;
};

// Rounds up to a multiple of four: 13 gives 16, and 16 stays 16. Detour aligns the sections of a
// tile this way.
std::size_t Align4(std::size_t size) { return (size + 3) & ~std::size_t(3); }

/// The size the mesh will read for a tile with this header: the tile must hold at least that much.
bool TileSizeMatchesHeader(const char* data, std::size_t size)
{
    if (size < sizeof(dtMeshHeader))
        return false;
    // Copied out, since data may not be aligned for the struct.
    dtMeshHeader header;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION)
        return false;
    const int counts[] = {header.vertCount, header.polyCount, header.maxLinkCount, header.detailMeshCount,
        header.detailVertCount, header.detailTriCount, header.bvNodeCount, header.offMeshConCount};
    // Must come before the sizes are computed: a negative count would turn into a huge unsigned
    // number there. The upper limit is 16777216.
    for (int count : counts)
        if (count < 0 || count > (1 << 24))
            return false;
    // The sections of a tile, each padded by itself: 3 vertices take 36 bytes, 5 detail triangles
    // 20. A tile longer than the sum is accepted.
    const std::size_t needed = Align4(sizeof(dtMeshHeader)) + Align4(sizeof(float) * 3 * header.vertCount)
        + Align4(sizeof(dtPoly) * header.polyCount) + Align4(sizeof(dtLink) * header.maxLinkCount)
        + Align4(sizeof(dtPolyDetail) * header.detailMeshCount) + Align4(sizeof(float) * 3 * header.detailVertCount)
        + Align4(std::size_t {4} * header.detailTriCount) + Align4(sizeof(dtBVNode) * header.bvNodeCount)
        + Align4(sizeof(dtOffMeshConnection) * header.offMeshConCount);
    return needed <= size;
}

bool Fail(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

// Stores the bytes as they lie in memory, in the machine's own byte order. An array such as
// params.orig is written whole.
template<typename T> void Write(std::ofstream& out, const T& value)
{
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

NavMeshData::NavMeshData()
    : native(std::make_unique<Native>())
{
}

// Defined here because unique_ptr needs the complete Native to delete it.
NavMeshData::~NavMeshData() = default;

// getMaxTiles counts slots, and a slot without a header is empty. The test must match the one in
// Save, which writes this count ahead of the tiles; otherwise Load would expect a different number
// than the file holds.
int NavMeshData::TileCount() const
{
    const dtNavMesh* mesh = native->mesh;
    int count = 0;
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile->header && tile->dataSize > 0)
            ++count;
    return count;
}

// Detour counts one polygon for each off-mesh link, so these are taken off: a tile with 10
// polygons and 2 links adds 8.
int NavMeshData::PolygonCount() const
{
    const dtNavMesh* mesh = native->mesh;
    int count = 0;
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile->header)
            count += tile->header->polyCount - tile->header->offMeshConCount;
    return count;
}

int NavMeshData::OffMeshLinkCount() const
{
    const dtNavMesh* mesh = native->mesh;
    int count = 0;
    for (int i = 0; mesh && i < mesh->getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh->getTile(i); tile->header)
            count += tile->header->offMeshConCount;
    return count;
}

bool NavMeshData::Save(const std::filesystem::path& path, std::string* error) const
{
    const dtNavMesh* mesh = native->mesh;
    if (!mesh)
        return Fail(error, "the navigation mesh is empty");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return Fail(error, "cannot write " + path.string());
    const dtNavMeshParams& params = *mesh->getParams();
    out.write(fileMagic, sizeof fileMagic);
    Write(out, fileVersion);
    Write(out, params.orig);
    Write(out, params.tileWidth);
    Write(out, params.tileHeight);
    Write(out, params.maxTiles);
    Write(out, params.maxPolys);
    Write(out, static_cast<std::uint32_t>(TileCount()));
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (!tile->header || tile->dataSize <= 0)
            continue;
        Write(out, static_cast<std::uint32_t>(tile->dataSize));
        out.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
    }
    if (!out)
        return Fail(error, "cannot write " + path.string());
    return true;
}

std::unique_ptr<NavMeshData> NavMeshData::Load(const std::filesystem::path& path, std::string* error)
{
    std::error_code code;
    // With the error code, a missing file is reported through code instead of an exception.
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || size > maxFileSize) {
        Fail(error, "cannot read " + path.string());
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        Fail(error, "cannot read " + path.string());
        return nullptr;
    }

    ByteReader reader(bytes);
    const char* magic = reader.Take(sizeof fileMagic);
    std::uint32_t version = 0;
    dtNavMeshParams params {};
    std::uint32_t tileCount = 0;
    const bool headerRead = magic && std::memcmp(magic, fileMagic, sizeof fileMagic) == 0 && reader.Read(version)
        && version == fileVersion && reader.Read(params.orig) && reader.Read(params.tileWidth)
        && reader.Read(params.tileHeight) && reader.Read(params.maxTiles) && reader.Read(params.maxPolys)
        && reader.Read(tileCount);
    // maxTiles is known to be positive before the cast; a negative one would become a huge limit
    // that any tileCount passes.
    if (!headerRead || params.maxTiles <= 0 || params.maxPolys <= 0
        || tileCount > static_cast<std::uint32_t>(params.maxTiles)) {
        Fail(error, path.string() + " is not a navigation mesh of this version");
        return nullptr;
    }

    // From here on data owns the half-built mesh, so each early return gives up the whole of it
    // and no partial mesh gets out.
    auto data = std::unique_ptr<NavMeshData>(new NavMeshData());
    data->native->mesh = dtAllocNavMesh();
    if (!data->native->mesh || dtStatusFailed(data->native->mesh->init(&params))) {
        Fail(error, path.string() + " has unusable mesh parameters");
        return nullptr;
    }
    for (std::uint32_t i = 0; i < tileCount; ++i) {
        std::uint32_t tileSize = 0;
        // A size that cannot be read and a tile cut short both end as null.
        const char* tileBytes = reader.Read(tileSize) ? reader.Take(tileSize) : nullptr;
        if (!tileBytes || !TileSizeMatchesHeader(tileBytes, tileSize)) {
            Fail(error, path.string() + " has a damaged tile");
            return nullptr;
        }
        auto* tileData = static_cast<unsigned char*>(dtAlloc(tileSize, DT_ALLOC_PERM));
        std::memcpy(tileData, tileBytes, tileSize);
        // On success the mesh owns tileData and later frees it with dtFree; a refused tile still
        // belongs to this function.
        if (dtStatusFailed(
                data->native->mesh->addTile(tileData, static_cast<int>(tileSize), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tileData);
            Fail(error, path.string() + " has a tile that does not fit the mesh");
            return nullptr;
        }
    }
    return data;
}

} // namespace Engine

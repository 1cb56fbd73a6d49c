/*
 * Converts baked scenery to and from its binary form and works out the blocking box of a single
 * copy. Encode and Read go through the same fields in the same order, so a change to one needs the
 * same change in the other and a new version number. Read fills a local value and moves it to the
 * caller only after every check has passed, so a failed read leaves the caller's data as it was.
 */
#include "Engine/Scene/SceneryData.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

constexpr char magic[4] = {'M', 'P', 'S', 'C'};
constexpr std::uint32_t version = 2;
// Bounds each side of the grid, so a header can ask for at most 4096 * 4096 = 16,777,216 cells.
constexpr int largestSide = 4096;

// Copies exactly four bytes in the machine's own byte order, so value must point to a four-byte
// object; wider or narrower fields need another function.
void Put(std::vector<unsigned char>& out, const void* value)
{
    const auto* bytes = static_cast<const unsigned char*>(value);
    out.insert(out.end(), bytes, bytes + 4);
}

/// Reads the file front to back; every read checks that the bytes are there.
class Reader {
public:
    // Keeps only a reference, so the byte vector must outlive the reader.
    explicit Reader(const std::vector<unsigned char>& bytes_)
        : bytes(bytes_)
    {
    }

    template<class T> bool Take(T& value)
    {
        // The position never passes the end, so the subtraction cannot wrap, whereas adding a huge
        // length from the file to the position might. A failed read leaves both the position and
        // value unchanged.
        if (bytes.size() - at < sizeof(T))
            return false;
        std::memcpy(&value, bytes.data() + at, sizeof(T));
        at += sizeof(T);
        return true;
    }
    bool Take(std::string& text, std::uint32_t length)
    {
        if (bytes.size() - at < length)
            return false;
        text.assign(reinterpret_cast<const char*>(bytes.data() + at), length);
        at += length;
        return true;
    }
    bool AtEnd() const { return at == bytes.size(); }
    std::size_t Left() const { return bytes.size() - at; }

private:
    const std::vector<unsigned char>& bytes;
    std::size_t at = 0;
};

} // namespace

std::vector<unsigned char> SceneryData::Encode() const
{
    std::vector<unsigned char> out(magic, magic + 4);
    const std::int32_t x = cellsX, z = cellsZ, kindCount = static_cast<std::int32_t>(kinds.size());
    Put(out, &version);
    Put(out, &cellSize);
    Put(out, &x);
    Put(out, &z);
    Put(out, &kindCount);
    for (const Kind& kind : kinds) {
        const auto length = static_cast<std::uint32_t>(kind.model.size());
        Put(out, &length);
        out.insert(out.end(), kind.model.begin(), kind.model.end());
        Put(out, &kind.viewDistance);
        Put(out, &kind.solid.x);
        Put(out, &kind.solid.y);
        Put(out, &kind.solid.z);
    }
    // Cells carry no index of their own: their place in the file is their place in the grid. The
    // list must hold cellsX * cellsZ entries, or Read will reject the result.
    for (const auto& cell : cells) {
        const auto count = static_cast<std::uint32_t>(cell.size());
        Put(out, &count);
        for (const Instance& i : cell) {
            Put(out, &i.kind);
            Put(out, &i.position.x);
            Put(out, &i.position.y);
            Put(out, &i.position.z);
            Put(out, &i.yaw);
            Put(out, &i.scale);
        }
    }
    return out;
}

bool SceneryData::SolidCorners(const Instance& copy, std::array<Vector3, 8>& corners) const
{
    const Vector3 solid = kinds.at(copy.kind).solid;
    // Written as negated comparisons so that a NaN size also counts as blocking nothing.
    if (!(solid.x > 0) || !(solid.z > 0) || !(solid.y > 0))
        return false;
    const float halfX = solid.x * copy.scale, halfZ = solid.z * copy.scale;
    const float a = copy.yaw * 3.14159265f / 180.0f;
    // The box's own x and z axes after the yaw. At 90 degrees ax is about (0, 0, -1) and az about
    // (1, 0, 0).
    const Vector3 ax(std::cos(a), 0, -std::sin(a)), az(std::sin(a), 0, std::cos(a));
    // The extra unit in up cancels the lowered floor, so the top stays at the scaled height above
    // the foot. With the foot at y 10, height 3 and scale 2, the floor is at 9 and the top at 9 +
    // 7 = 16.
    const Vector3 floor = copy.position - Vector3(0, 1, 0), up(0, solid.y * copy.scale + 1, 0);
    // The floor corners go round the rectangle, so neighbours in the array share an edge, and
    // corner i + 4 lies straight above corner i.
    corners[0] = floor - ax * halfX - az * halfZ;
    corners[1] = floor - ax * halfX + az * halfZ;
    corners[2] = floor + ax * halfX + az * halfZ;
    corners[3] = floor + ax * halfX - az * halfZ;
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i) + 4] = corners[static_cast<std::size_t>(i)] + up;
    return true;
}

bool SceneryData::Read(const std::filesystem::path& path, SceneryData& out, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path.string();
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto fail = [&](const char* what) {
        error = path.string() + ": " + what;
        return false;
    };
    Reader reader(bytes);
    char head[4] = {};
    std::uint32_t fileVersion = 0;
    std::int32_t x = 0, z = 0, kindCount = 0;
    SceneryData data;
    if (!reader.Take(head) || std::memcmp(head, magic, 4) != 0)
        return fail("not a scenery file");
    if (!reader.Take(fileVersion) || fileVersion != version)
        return fail("a scenery file of another version");
    if (!reader.Take(data.cellSize) || !reader.Take(x) || !reader.Take(z) || !reader.Take(kindCount))
        return fail("the header is cut short");
    // The negated test catches a NaN cell size as well. A kind takes at least 20 bytes, so a count
    // above the bytes left cannot be genuine and is refused before it sizes the list.
    if (!(data.cellSize > 0) || !std::isfinite(data.cellSize) || x < 1 || z < 1 || x > largestSide || z > largestSide
        || kindCount < 0 || static_cast<std::size_t>(kindCount) > reader.Left())
        return fail("the header is malformed");
    data.cellsX = x;
    data.cellsZ = z;
    data.kinds.resize(static_cast<std::size_t>(kindCount));
    for (Kind& kind : data.kinds) {
        std::uint32_t length = 0;
        if (!reader.Take(length) || !reader.Take(kind.model, length) || !reader.Take(kind.viewDistance)
            || !reader.Take(kind.solid.x) || !reader.Take(kind.solid.y) || !reader.Take(kind.solid.z))
            return fail("a kind is cut short");
    }
    data.cells.resize(static_cast<std::size_t>(x) * static_cast<std::size_t>(z));
    for (auto& cell : data.cells) {
        std::uint32_t count = 0;
        // One copy takes 24 bytes: the kind, three coordinates, yaw and scale at four each. With
        // 50 bytes left, a count of 2 passes and 3 fails. This check is why the reads in the loop
        // below can ignore their results.
        if (!reader.Take(count) || count > reader.Left() / 24)
            return fail("a cell is cut short");
        cell.resize(count);
        for (Instance& i : cell) {
            reader.Take(i.kind);
            reader.Take(i.position.x);
            reader.Take(i.position.y);
            reader.Take(i.position.z);
            reader.Take(i.yaw);
            reader.Take(i.scale);
            if (i.kind >= data.kinds.size())
                return fail("a copy names a kind that is not listed");
        }
    }
    if (!reader.AtEnd())
        return fail("there are bytes after the last cell");
    out = std::move(data);
    return true;
}

} // namespace Engine

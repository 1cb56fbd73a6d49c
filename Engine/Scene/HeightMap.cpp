/*
 * Encode writes a grid as a 24-byte header followed by raw floats, and Read takes the same layout
 * back. Both use the same fixed offsets, so a change to one needs the same change in the other.
 * Read checks length, magic, version, header ranges and exact size before it allocates the
 * heights.
 */
#include "Engine/Scene/HeightMap.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

constexpr char magic[4] = {'M', 'P', 'H', 'M'};
constexpr std::uint32_t version = 1;
constexpr int largestSide = 8193; ///< Guards against a damaged header asking for gigabytes.
// Four magic bytes plus five 4-byte fields: 4 + 5 * 4 = 24.
constexpr std::size_t headerBytes = 24;

// Copies exactly four bytes, so value must point to a 4-byte object.
void Put(std::vector<unsigned char>& out, const void* value)
{
    const auto* bytes = static_cast<const unsigned char*>(value);
    out.insert(out.end(), bytes, bytes + 4);
}

// Does no bounds check; the caller has already made sure of the length. Copying avoids reading
// through a misaligned pointer.
template<class T> T Take(const std::vector<unsigned char>& bytes, std::size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

} // namespace

std::vector<unsigned char> HeightMap::Encode() const
{
    std::vector<unsigned char> out(magic, magic + 4);
    const std::int32_t x = columns, z = rows;
    Put(out, &version);
    Put(out, &x);
    Put(out, &z);
    Put(out, &size.x);
    Put(out, &size.y);
    for (const float height : heights)
        Put(out, &height);
    return out;
}

bool HeightMap::Read(const std::filesystem::path& path, HeightMap& out, std::string& error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path.string();
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length test comes first, so the magic comparison and every header read below stay inside
    // the buffer.
    if (bytes.size() < headerBytes || std::memcmp(bytes.data(), magic, 4) != 0) {
        error = path.string() + " is not a height map";
        return false;
    }
    if (Take<std::uint32_t>(bytes, 4) != version) {
        error = path.string() + " is a height map of another version";
        return false;
    }
    const auto columns = Take<std::int32_t>(bytes, 8), rows = Take<std::int32_t>(bytes, 12);
    const Vector2 size(Take<float>(bytes, 16), Take<float>(bytes, 20));
    // Written as !(size > 0) so that NaN fails too; infinity passes that test and is caught by
    // isfinite.
    if (columns < 2 || rows < 2 || columns > largestSide || rows > largestSide || !(size.x > 0) || !(size.y > 0)
        || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        error = path.string() + " has a malformed header";
        return false;
    }
    const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    // A grid of 3 columns and 2 rows must be 24 + 6 * 4 = 48 bytes; trailing bytes are refused as
    // well.
    if (bytes.size() != headerBytes + count * 4) {
        error = path.string() + " is not as long as its header says";
        return false;
    }
    out.columns = columns;
    out.rows = rows;
    out.size = size;
    out.heights.resize(count);
    std::memcpy(out.heights.data(), bytes.data() + headerBytes, count * 4);
    // Earlier failures leave out untouched, but this one comes after it was filled, so its
    // contents count only when the result is true.
    for (const float height : out.heights)
        if (!std::isfinite(height)) {
            error = path.string() + " holds a height that is not a number";
            return false;
        }
    return true;
}

} // namespace Engine

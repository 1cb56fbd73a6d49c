#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Math/Vector2.h"

namespace Engine {

/// A baked grid of ground heights, shared by the terrain's picture and its collider.
///
/// The file is little-endian: "MPHM", a version (1), columns and rows (32-bit), the size along x
/// and z in units (32-bit floats), then columns * rows float heights, row by row from z = 0 with
/// x fastest.
struct HeightMap {
    int columns = 0;
    int rows = 0;
    Vector2 size;
    std::vector<float> heights;

    float Sample(int x, int z) const { return heights[static_cast<std::size_t>(z) * columns + x]; }

    /// Reads a file; false with error filled when it is missing, short, too large or malformed.
    static bool Read(const std::filesystem::path& path, HeightMap& out, std::string& error);
    /// The file's bytes; the same grid always gives the same bytes.
    std::vector<unsigned char> Encode() const;
};

} // namespace Engine

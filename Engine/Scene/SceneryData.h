#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace Engine {

/// Baked scenery: the map cut into square cells, each with a list of model copies.
///
/// The file is little-endian: "MPSC", a version (2), the cell size in units (float), cells along x
/// and z, the number of kinds, then each kind as a byte length, its model's asset path, its view
/// distance in units and its solid box (three floats), then each cell, row by row from z = 0 with x fastest, as a count
/// and that many copies of kind (32-bit), x, y, z, yaw in degrees and scale (floats).
struct SceneryData {
    struct Kind {
        std::string model;         ///< Asset path of the baked model.
        float viewDistance = 1000; ///< Farther from the camera than this, its copies are not drawn.
        /// The upright box a copy blocks, before the copy's scale: half its width (x), its height above
        /// the copy's foot (y) and half its depth (z). A zero width blocks nothing.
        Vector3 solid;
    };
    struct Instance {
        std::uint32_t kind = 0;
        Vector3 position;
        float yaw = 0; ///< Degrees about y.
        float scale = 1;
    };

    float cellSize = 100;
    int cellsX = 0;
    int cellsZ = 0;
    std::vector<Kind> kinds;
    std::vector<std::vector<Instance>> cells; ///< cellsX * cellsZ lists.

    /// Reads a file; false with error filled when it is missing, short or malformed (a kind index
    /// out of range included).
    /// The corners of the box a copy blocks, turned by its yaw: the four of its floor, one unit below
    /// the copy's foot so that it meets sloping ground, then the four of its top, each above its floor
    /// corner. False, with the corners untouched, when the copy's kind blocks nothing.
    bool SolidCorners(const Instance& copy, std::array<Vector3, 8>& corners) const;

    static bool Read(const std::filesystem::path& path, SceneryData& out, std::string& error);
    std::vector<unsigned char> Encode() const;
};

} // namespace Engine

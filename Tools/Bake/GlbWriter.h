#pragma once

#include <cstdint>
#include <vector>

#include "Tools/Bake/Clip.h"
#include "Tools/Bake/CreatureModel.h"

namespace Bake {

/// Writes a model, its skin, its two materials and its clips as one binary glTF 2.0 file.
///
/// glTF is right-handed and the engine left-handed, both with y up. The file holds the model with
/// z negated (positions, normals, joint offsets, translations; a rotation (x, y, z, w) becomes
/// (-x, -y, z, w)) and its triangles reversed, so the file is correct glTF on its own and a reader
/// that negates z again sees the model facing +z as it was built.
class GlbWriter {
public:
    static std::vector<uint8_t> Write(const Model& model, const std::vector<Clip>& clips);
};

} // namespace Bake

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/Bake/Clip.h"
#include "Tools/Bake/CreatureModel.h"

namespace Bake {

/// Writes a model, its skin, its materials and its clips as one binary glTF 2.0 file. The materials
/// are the male's and the female's for a gendered coat, or, given the model in several coats of one
/// shape, one per coat; else the one coat's.
///
/// glTF is right-handed and the engine left-handed, both with y up. The file holds the model with
/// z negated (positions, normals, joint offsets, translations; a rotation (x, y, z, w) becomes
/// (-x, -y, z, w)) and its triangles reversed, so the file is correct glTF on its own and a reader
/// that negates z again sees the model facing +z as it was built.
class GlbWriter {
public:
    static std::vector<uint8_t> Write(
        const Model& model, const std::vector<Clip>& clips, const std::vector<const Model*>& coats = {});
    /// The binary container: the JSON text and the buffer, each padded to four bytes, behind the
    /// file header. Every model kind the baker writes ends here.
    static std::vector<uint8_t> Pack(std::string text, std::vector<uint8_t> bin);
};

} // namespace Bake

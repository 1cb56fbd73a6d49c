#pragma once

#include <string>

namespace tinygltf {
class Model;
}

namespace Engine {

/// Reads a glTF file, binary (.glb) or text, into file. On failure error names the path and the
/// reason, and false is returned; on success error is empty. Without `decodeImages` the file's
/// pictures are left undecoded (their pixels empty), for readers that want only the skeleton and
/// the motion.
bool ReadGltfFile(const std::string& path, tinygltf::Model& file, std::string& error, bool decodeImages = true);

} // namespace Engine

#include "Engine/Rendering/GltfFile.h"

#include <tiny_gltf.h>

namespace Engine {

bool ReadGltfFile(const std::string& path, tinygltf::Model& file, std::string& error)
{
    tinygltf::TinyGLTF reader;
    std::string warning;
    const bool binary = path.size() >= 4 && path.compare(path.size() - 4, 4, ".glb") == 0;
    const bool ok = binary ? reader.LoadBinaryFromFile(&file, &error, &warning, path)
                           : reader.LoadASCIIFromFile(&file, &error, &warning, path);
    if (!ok) {
        error = path + ": " + (error.empty() ? "cannot be read" : error);
        return false;
    }
    error.clear();
    return true;
}

} // namespace Engine

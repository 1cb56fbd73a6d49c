/*
 * Loads a glTF model with tinygltf, choosing the binary or text reader by the end of the path.
 */
#include "Engine/Rendering/GltfFile.h"

#include <tiny_gltf.h>

namespace Engine {

namespace {

/// Keeps the picture's description and drops its pixels undecoded.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
    // Success has to be reported, as false would make the whole load fail.
    return true;
}

} // namespace

bool ReadGltfFile(const std::string& path, tinygltf::Model& file, std::string& error, bool decodeImages)
{
    tinygltf::TinyGLTF reader;
    if (!decodeImages)
        reader.SetImageLoader(SkipImage, nullptr);
    std::string warning;
    // The comparison is case-sensitive, and the length check keeps the subtraction from wrapping
    // on short paths.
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

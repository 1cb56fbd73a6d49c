#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// The folder of baked assets (height maps, scenery lists, navigation meshes) that components name
/// by asset path, such as "World/Meadow.height".
class AssetFolder {
public:
    static void SetRoot(std::string folder);
    static const std::string& Root();
    /// The file an asset path stands for. Throws Error for a path that is empty, absolute or that
    /// climbs out of the folder with "..".
    static std::filesystem::path Resolve(const std::string& assetPath);
};

} // namespace Engine

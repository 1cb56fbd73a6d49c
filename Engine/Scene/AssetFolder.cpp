/*
 * Keeps one process-wide root folder and joins relative asset paths to it, throwing Error for
 * paths that are empty, absolute or climb upwards.
 */
#include "Engine/Scene/AssetFolder.h"

#include "Engine/Core/Error.h"

namespace Engine {

namespace {

std::string& RootFolder()
{
    // A function-local static is ready at first use, even from another file's static initialiser.
    static std::string folder = "assets";
    return folder;
}

} // namespace

void AssetFolder::SetRoot(std::string folder) { RootFolder() = std::move(folder); }

const std::string& AssetFolder::Root() { return RootFolder(); }

std::filesystem::path AssetFolder::Resolve(const std::string& assetPath)
{
    const std::filesystem::path relative(assetPath);
    if (assetPath.empty() || relative.is_absolute() || relative.has_root_name())
        throw Error("asset path \"" + assetPath + "\" must be relative to the assets folder");
    // Whole parts are compared: "a/../b" is refused although it would stay inside, while "a..b"
    // passes.
    for (const auto& part : relative)
        if (part == "..")
            throw Error("asset path \"" + assetPath + "\" leaves the assets folder");
    return std::filesystem::path(RootFolder()) / relative;
}

} // namespace Engine

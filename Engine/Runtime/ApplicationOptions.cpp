#include "Engine/Runtime/ApplicationOptions.h"

#include <filesystem>

namespace Engine {

namespace {

std::string FindFolder(const std::filesystem::path& exeFolder, const char* name)
{
    // Beside the executable in a build folder, the source tree's own, or an installed prefix.
    for (const auto& candidate : {exeFolder / name, exeFolder / ".." / name, exeFolder / ".." / ".." / name,
             exeFolder / ".." / "share" / "meadowpaw" / name})
        if (std::filesystem::is_directory(candidate))
            return std::filesystem::weakly_canonical(candidate).string();
    return (exeFolder / name).string();
}

} // namespace

void ApplicationOptions::LocateContent(const std::string& exePath)
{
    const auto exeFolder = std::filesystem::weakly_canonical(std::filesystem::path(exePath)).parent_path();
    contentDir = FindFolder(exeFolder, "Assets");
    assetsDir = FindFolder(exeFolder, "assets");
}

} // namespace Engine

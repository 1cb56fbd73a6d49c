#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Tools/Bake/Baker.h"

namespace Bake {

/// The bake jobs of sounds and music.
class SoundJobs {
public:
    /// One job per recipe under `assets`/Sounds: `Sounds/<Name>.<n>.wav` for each variant and
    /// `Sheets/Sounds/<Name>.png`; the levels go to the bake log.
    static void PlanSounds(const std::filesystem::path& assets, const std::filesystem::path& output,
        const std::filesystem::path& tool, std::vector<BakeJob>& jobs, std::vector<std::string>& errors);
    /// One job per score under `assets`/Music: `Music/<name>.ogg`.
    static void PlanMusic(const std::filesystem::path& assets, const std::filesystem::path& output,
        const std::filesystem::path& tool, std::vector<BakeJob>& jobs, std::vector<std::string>& errors);
};

} // namespace Bake

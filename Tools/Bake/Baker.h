#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Bake {

struct CreatureRecipe;

class Recipe;

/// One piece of work: the files it reads, the files it writes and how.
struct BakeJob {
    std::string label;
    std::vector<std::filesystem::path> inputs;
    std::vector<std::filesystem::path> outputs;
    std::function<void()> run;
};

struct BakeResult {
    int baked = 0;
    int skipped = 0;
    std::vector<std::string> errors; ///< In job order, one line each.
};

/// Finds the recipes under an assets folder and bakes what is out of date, a few jobs at a time.
/// Each job's output depends on its inputs alone, so the bytes are the same however the jobs are
/// spread over threads.
class Baker {
public:
    /// tool: a file whose time stands for the baker itself, an input of every job (none when empty).
    Baker(std::filesystem::path assets, std::filesystem::path output, std::filesystem::path tool);

    /// Reads every recipe and lists the jobs; a bad recipe is reported in errors.
    std::vector<BakeJob> Plan(std::vector<std::string>& errors) const;
    BakeResult Run(int threads, bool force) const;

    /// True when every output exists and none is older than an input.
    static bool UpToDate(const BakeJob& job);

private:
    void PlanCreature(const std::filesystem::path& file, std::vector<BakeJob>& jobs) const;
    void PlanCoatMaterials(const std::shared_ptr<const CreatureRecipe>& recipe, size_t age,
        const std::vector<std::filesystem::path>& inputs, std::vector<BakeJob>& jobs) const;
    void PlanProps(const std::filesystem::path& file, std::vector<BakeJob>& jobs) const;
    void PlanMap(const Recipe& recipe, const std::filesystem::path& file, std::vector<BakeJob>& jobs) const;
    void PlanIcons(const Recipe& recipe, const std::filesystem::path& file, std::vector<BakeJob>& jobs) const;

    std::filesystem::path assets;
    std::filesystem::path output;
    std::filesystem::path tool;
};

/// A file beside the program (its path with ".stamp" added) that stands for the program's content:
/// written again only when the content differs from what it records. The baker passes it as its
/// tool, so a relink that makes the same program again (after a change to engine code the baker does
/// not use) leaves the assets as they are. The program itself when no stamp can be written.
std::filesystem::path ProgramStamp(const std::filesystem::path& program);

} // namespace Bake

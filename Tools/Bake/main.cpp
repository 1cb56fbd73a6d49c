/*
 * Command line entry of the baker: reads the two folders and the options, runs Bake::Baker over
 * them, then prints errors to stderr and a summary to stdout. The exit code is 0 without errors, 1
 * with errors and 2 for wrong arguments.
 */
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Tools/Bake/Baker.h"

namespace {

int Usage()
{
    fmt::print(stderr, "usage: bake <assets folder> <output folder> [--jobs N] [--force]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path assets, output;
    int jobs = 3;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Text that is not a number reads as 0 and is raised to 1 job, as is a negative count.
        if (arg == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--force")
            force = true;
        else if (assets.empty())
            assets = arg;
        else if (output.empty())
            output = arg;
        else
            return Usage();
    }
    if (assets.empty() || output.empty())
        return Usage();

    std::error_code error;
    // On Linux this link leads to the running program. If it cannot be resolved, error is set and
    // the baker gets an empty path in place of the stamp.
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", error);
    const auto start = std::chrono::steady_clock::now();
    const Bake::BakeResult result
        = Bake::Baker(assets, output, error ? std::filesystem::path() : Bake::ProgramStamp(self)).Run(jobs, force);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& message : result.errors)
        fmt::print(stderr, "bake: {}\n", message);
    fmt::print("bake: {} baked, {} up to date, {:.1f} s\n", result.baked, result.skipped, seconds);
    return result.errors.empty() ? 0 : 1;
}

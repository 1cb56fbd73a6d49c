// Loads arbitrary bytes as a local save of the full game, behind a valid digest so that the reader
// itself is reached. Built two ways: with the coverage-guided fuzzer (the fuzz preset), and as a
// replay of the stored inputs that the test suite runs (every input it ever found stays one).
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target save_reader_fuzz
//   build/fuzz/Tests/Fuzz/save_reader_fuzz -max_total_time=600 -rss_limit_mb=4096 CORPUS Tests/Fuzz/SaveCorpus
//   save_reader_replay [--seed FILE] DIR...   (writes the full game's own save to FILE first)

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "Engine/Device/Sha256.h"
#include "Tests/Support/FullGame.h"

namespace {

const std::string dataFolder = "/tmp/meadowpaw-save-fuzz-" + std::to_string(::getpid());

// Never destroyed by the run's exit: the fuzzer leaves through exit(), after which the world's
// closing save would reach libraries that have already shut down.
FullGame* game = nullptr;

/// A fresh game for the next input once the last one was applied, so that a later save is never
/// refused only for being older than the one before.
FullGame& Game()
{
    if (!game || SaveManager::Instance()->IsDataLoaded()) {
        delete game;
        game = new FullGame(dataFolder);
    }
    return *game;
}

/// True when the save was applied.
bool LoadAsLocalSave(std::span<const std::uint8_t> payload)
{
    Game();
    std::vector<std::uint8_t> bytes(payload.begin(), payload.end());
    const Engine::Sha256::Digest digest = Engine::Sha256::Compute(bytes);
    bytes.insert(bytes.end(), digest.begin(), digest.end());
    std::ofstream(dataFolder + "/SaveData1.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    SaveManager::Instance()->LoadFromLocal();
    return SaveManager::Instance()->IsDataLoaded();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LoadAsLocalSave(std::span(data, size));
    return 0;
}

#ifndef MEADOWPAW_FUZZER
int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seed" && i + 1 < argc) {
            // The save of the filled game, without its digest: where fuzzing starts.
            Game();
            const std::vector<std::uint8_t> save = SaveManager::Instance()->EncodeSave();
            std::ofstream(argv[++i], std::ios::binary)
                .write(reinterpret_cast<const char*>(save.data()),
                    static_cast<std::streamsize>(save.size() - Engine::Sha256::Size));
            continue;
        }
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else {
            inputs.emplace_back(argument);
        }
    }
    int applied = 0;
    for (const std::filesystem::path& input : inputs) {
        std::ifstream file(input, std::ios::binary);
        const std::vector<std::uint8_t> bytes {std::istreambuf_iterator<char>(file), {}};
        applied += LoadAsLocalSave(bytes) ? 1 : 0;
    }
    delete game;
    game = nullptr;
    std::filesystem::remove_all(dataFolder);
    std::cout << inputs.size() << " saves read, " << applied << " applied\n";
    return 0;
}
#endif

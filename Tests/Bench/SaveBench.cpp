// Encoding the whole saved state of the game: every manager with a saved member, every list
// filled as far as a long game fills it, and a quest record of every kind. The target is under
// 1 ms an encoding.

#include <benchmark/benchmark.h>

#include "Tests/Support/FullGame.h"

namespace {

void EncodeGameSave(benchmark::State& state)
{
    FullGame game("/tmp/meadowpaw-save-bench");
    std::size_t size = 0;
    for (auto _ : state) {
        size = game.Encode();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["members"] = static_cast<double>(game.CountMembers());
}
BENCHMARK(EncodeGameSave)->Unit(benchmark::kMicrosecond);

} // namespace

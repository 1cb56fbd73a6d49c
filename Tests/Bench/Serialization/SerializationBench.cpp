// Encoding and decoding a full save. Prints the times; the target for encoding is under 1 ms.

#include "SaveGraphs.h"

#include "Engine/Serialization/NrbfReader.h"
#include "Engine/Serialization/NrbfWriter.h"

#include <benchmark/benchmark.h>

namespace {

void EncodeFullSave(benchmark::State& state)
{
    // Built once, ahead of the loop, so the time covers Write and freeing its bytes but not the
    // building of the graph.
    Engine::NrbfValue save = SaveGraphs::Full();
    std::size_t size = 0;
    for (auto _ : state) {
        std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(save);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(EncodeFullSave)->Unit(benchmark::kMicrosecond);

void DecodeFullSave(benchmark::State& state)
{
    // The reader is timed on what the writer makes of the same graph, and that encoding happens
    // before the clock starts.
    std::vector<std::uint8_t> bytes = Engine::NrbfWriter::Write(SaveGraphs::Full());
    for (auto _ : state) {
        Engine::NrbfValue root = Engine::NrbfReader::Read(bytes);
        benchmark::DoNotOptimize(&root);
    }
}
BENCHMARK(DecodeFullSave)->Unit(benchmark::kMicrosecond);

void BuildFullSave(benchmark::State& state)
{
    for (auto _ : state) {
        // The graph is made and destroyed within each iteration, so both costs are counted.
        Engine::NrbfValue save = SaveGraphs::Full();
        benchmark::DoNotOptimize(&save);
    }
}
BENCHMARK(BuildFullSave)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

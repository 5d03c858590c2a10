// game_bench's entry point: the benchmarks, or the small spawner the
// peak-memory benchmark runs its child through (see child_process.h).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/game/child_process.h"

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], rs::bench::kSpawnerFlag) == 0)
        return rs::bench::spawnerMain(std::vector<std::string>(argv + 2, argv + argc));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

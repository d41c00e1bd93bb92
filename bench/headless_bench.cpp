// Headless whole-game benchmark: the game executable plays tests/e2e/playthrough/WholeGame.input (the
// whole game, title to the exit popup's "yes") headless without shots, against the same executable
// started and stopped after one simulated second (start-up, the loading screen's pictures). Wall and
// CPU (user + system, all threads) of each, medians of interleaved runs. Pin it to one core for the
// single-core figure: `taskset -c 3 bench_headless_bench`.
#include <cstdio>
#include <filesystem>

#include "BenchTools.h"

namespace {

constexpr int kRuns = 9;

}  // namespace

int main() {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-headless-bench";
    const std::string script = bench::benchFile("../tests/e2e/playthrough/WholeGame.input");
    std::vector<double> game, gameCpu, start, startCpu;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const bench::CommandCost whole =
            bench::measureCommand(bench::gameCommand("--headless --input " + script + " --data-dir " + dir));
        if (whole.wallMs < 0) {
            std::fprintf(stderr, "headless_bench: the whole-game run failed\n");
            return 1;
        }
        game.push_back(whole.wallMs);
        gameCpu.push_back(whole.cpuMs);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const bench::CommandCost startUp =
            bench::measureCommand(bench::gameCommand("--headless --seconds 1 --data-dir " + dir));
        start.push_back(startUp.wallMs);
        startCpu.push_back(startUp.cpuMs);
    }
    std::filesystem::remove_all(dir);
    std::printf("headless_bench: %s headless, no shots, medians of %d\n", script.c_str(), kRuns);
    std::printf("  whole game             wall %7.1f ms  CPU %7.1f ms\n", bench::median(game), bench::median(gameCpu));
    std::printf("  start-up and 1 s       wall %7.1f ms  CPU %7.1f ms (baseline)\n", bench::median(start),
                bench::median(startCpu));
    return 0;
}

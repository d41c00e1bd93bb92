// Start-up benchmark (needs a display, e.g. under xvfb-run): wall time from exec to the exit that
// follows the first presented frame, for the game in a window (--seconds 0.03: one frame) and, as the
// baseline, for a bare SDL program (this one with --bare) that opens the same 960 x 640 window with a
// renderer, clears, presents once and exits. Medians of interleaved runs.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "BenchTools.h"

namespace {

constexpr int kRuns = 11;

int bareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("thisGame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                          SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare") == 0) return bareWindow();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench needs a display (run it under xvfb-run)\n");
        return 1;
    }
    const std::string dir = std::filesystem::temp_directory_path().string() + "/bc-startup-bench";
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::vector<double> game, bare;
    for (int run = 0; run < kRuns; ++run) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        game.push_back(bench::timeCommandMs(bench::gameCommand("--seconds 0.03 --data-dir " + dir)));
        bare.push_back(bench::timeCommandMs("SDL_AUDIODRIVER=dummy " + self + " --bare"));
    }
    std::filesystem::remove_all(dir);
    const double g = bench::median(game), b = bench::median(bare);
    std::printf("startup_bench: exec to exit after the first present, median of %d interleaved runs\n", kRuns);
    std::printf("  game in a window   %7.1f ms\n", g);
    std::printf("  bare SDL window    %7.1f ms (baseline)\n", b);
    std::printf("  difference         %+7.1f ms\n", g - b);
    return 0;
}

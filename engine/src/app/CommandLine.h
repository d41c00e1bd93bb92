// The executable's command line (documented in docs/command-line.md).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Renderer.h"

namespace bc {

/// Something to do at a simulated time: write a screenshot or a state dump to `file`.
struct TimedOutput {
    double time = 0;
    std::string file;
};

struct RunOptions {
    std::string dataDir;            ///< empty: the user's data directory
    std::string assetRoot;          ///< empty: the built-in asset folder
    bool headless = false;
    std::optional<double> seconds;  ///< stop after this many simulated seconds
    std::vector<TimedOutput> shots;
    std::vector<TimedOutput> dumps;
    std::string inputFile;
    std::string recordFile;
    std::string firstPresentFile;   ///< gets the steady clock's reading at the first presented frame
    std::string viewFile;
    std::string playAnimation;
    bool loop = false;
    bool log = false;
    bool strict = false;            ///< a recorded miss makes the run fail (exit status 3)
    unsigned seed = 1;
    RendererBackend renderer = RendererBackend::Sdl;
    bool help = false;
};

/// Parses argv. Options listed in `extra` take a value and are handed to their handler after
/// a successful parse. On an error returns nullopt and sets `error`.
std::optional<RunOptions> parseCommandLine(int argc, char** argv, const ExtraOptions& extra, std::string& error);

/// The usage text printed by --help, the game's own options (`extra`) at its end.
std::string usageText(const ExtraOptions& extra = {});

}  // namespace bc

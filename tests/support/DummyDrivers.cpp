// Every test program runs SDL with its dummy video and audio drivers unless the environment names others,
// so tests behave the same with or without a display or a sound card.
#include <cstdlib>

namespace {
const bool kDriversChosen = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

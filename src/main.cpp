// The executable: hands the application object to the engine's runner.
#include <random>
#include <string_view>

#include "app/BrightChoresApp.h"
#include "common/ParentGate.h"
#include "promotion/Promotion.h"

namespace {

// Headless runs and replayed scripts repeat exactly; anything else is a child playing.
bool isPlayedLive(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless" || arg == "--input") return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (isPlayedLive(argc, argv))
        ParentGate::seedQuestions((uint64_t(std::random_device{}()) << 32) | std::random_device{}());
    const bc::ExtraOptions extra = {
        // --promo-server URL: the promotion feeds' base address for this run (tests and demos).
        {"--promo-server", [](const std::string& url) { Promotion::setServer(url); }},
        // --parental-gate on|off: off opens links without the grown-ups' question.
        {"--parental-gate",
         {[](const std::string& value) { ParentGate::setEnabled(value == "on"); }, {"on", "off"}}}};
    return bc::runMain(
        argc, argv, [] { return BrightChoresApp::make(); }, extra);
}

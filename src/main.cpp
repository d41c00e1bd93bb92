// The executable: hands the application object to the engine's runner.
#include "app/BrightChoresApp.h"
#include "promotion/Promotion.h"

int main(int argc, char** argv) {
    // --promo-server URL: the promotion feeds' base address for this run (tests and demos).
    const bc::ExtraOptions extra = {
        {"--promo-server", [](const std::string& url) { Promotion::setServer(url); }}};
    return bc::runMain(
        argc, argv, [] { return BrightChoresApp::make(); }, extra);
}

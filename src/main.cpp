// The executable: hands the application object to the engine's runner.
#include "app/BrightChoresApp.h"
#include "common/ParentGate.h"
#include "promotion/Promotion.h"

int main(int argc, char** argv) {
    const bc::ExtraOptions extra = {
        // --promo-server URL: the promotion feeds' base address for this run (tests and demos).
        {"--promo-server", [](const std::string& url) { Promotion::setServer(url); }},
        // --parental-gate on|off: off opens links without the grown-ups' question.
        {"--parental-gate",
         {[](const std::string& value) { ParentGate::setEnabled(value == "on"); }, {"on", "off"}}}};
    return bc::runMain(
        argc, argv, [] { return BrightChoresApp::make(); }, extra);
}

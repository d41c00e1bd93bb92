// The executable: hands the application object to the engine's runner.
#include "app/BrightChoresApp.h"

int main(int argc, char** argv) {
    return bc::runMain(argc, argv, [] { return BrightChoresApp::make(); });
}

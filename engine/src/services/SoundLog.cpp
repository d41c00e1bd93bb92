#include "engine/Audio.h"
#include "engine/Log.h"

namespace bc {

void logSoundStart(const std::string& file, bool loop) {
    // Only for a reader of the echoed log: kept lines stay the diagnostics they were.
    if (LogConfig::echo()) log("play sound: %s%s", file.c_str(), loop ? " looped" : "");
}

}  // namespace bc

// The engine's debug log and strict mode.
//
// Every diagnostic line of the game and the engine goes through bc::log. Lines are kept quiet unless
// echoing is on (--log); a test can capture them. In strict mode, a missing file, child or
// animation is also recorded as a "miss" so a test or the headless demo can fail on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bc {

/// printf-style debug line, stamped with the simulated time when a clock is installed. Control bytes
/// in the line (whatever their source) are written escaped: "\n", "\r", "\t", others as "\xHH".
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Reports that `name` could not be found in `file` (a missing file passes an empty name).
/// Always logs one line; in strict mode the miss is also recorded.
void logMiss(const std::string& file, const std::string& name, const char* what);

/// Process-wide switches of the log: echo, clock, strict mode and the kept lines.
struct LogConfig {
    /// Echo lines to stderr as they are written.
    static void setEcho(bool on);
    /// True while lines are echoed (--log): lines written only for a reader of the log test it.
    static bool echo();
    /// Supplies the simulated time printed in front of each echoed line.
    static void setClock(std::function<double()> now);
    /// Strict mode: record misses (see misses()).
    static void setStrict(bool on);
    /// True in strict mode.
    static bool strict();
    /// Every recorded miss, as "what: file: name".
    static std::vector<std::string> misses();
    /// Forgets the recorded misses.
    static void clearMisses();
    /// Keeps the last lines written (for tests); lines() returns them oldest first.
    static std::vector<std::string> lines();
    /// Forgets the kept lines.
    static void clearLines();
};

}  // namespace bc

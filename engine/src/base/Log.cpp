#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace bc {
namespace {

// Log state is process-wide; the mutex only matters for worker threads that log (HTTP, downloads).
struct LogState {
    std::mutex mutex;
    bool echo = false;
    bool strict = false;
    std::function<double()> clock;
    std::vector<std::string> misses;
    std::deque<std::string> lines;
};

LogState& state() {
    static LogState s;
    return s;
}

constexpr size_t kKeptLines = 4096;

// A line carries text from outside (addresses from the feeds, file names): a line break or another
// control byte in it must not start what looks like a line of our own, or steer the terminal.
std::string escapeControls(const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F) {
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// Every line reaches the log through here, escaped exactly once.
void write(const std::string& raw) {
    std::string line = escapeControls(raw);
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        if (s.clock)
            std::fprintf(stderr, "[%9.3f] %s\n", s.clock(), line.c_str());
        else
            std::fprintf(stderr, "%s\n", line.c_str());
    }
    s.lines.push_back(std::move(line));
    if (s.lines.size() > kKeptLines) s.lines.pop_front();
}

}  // namespace

void log(const char* format, ...) {
    char buffer[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    write(buffer);
}

void logMiss(const std::string& file, const std::string& name, const char* what) {
    std::string line = std::string(what) + ": " + file + (name.empty() ? "" : ": " + name);
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        // The recorded miss is printed at the end of a strict run: escaped like the line itself.
        if (s.strict) s.misses.push_back(escapeControls(line));
    }
    write("missing " + line);
}

void LogConfig::setEcho(bool on) { std::lock_guard l(state().mutex); state().echo = on; }
bool LogConfig::echo() { std::lock_guard l(state().mutex); return state().echo; }
void LogConfig::setClock(std::function<double()> now) { std::lock_guard l(state().mutex); state().clock = std::move(now); }
void LogConfig::setStrict(bool on) { std::lock_guard l(state().mutex); state().strict = on; }
bool LogConfig::strict() { std::lock_guard l(state().mutex); return state().strict; }
std::vector<std::string> LogConfig::misses() { std::lock_guard l(state().mutex); return state().misses; }
void LogConfig::clearMisses() { std::lock_guard l(state().mutex); state().misses.clear(); }
std::vector<std::string> LogConfig::lines() {
    std::lock_guard l(state().mutex);
    return {state().lines.begin(), state().lines.end()};
}
void LogConfig::clearLines() { std::lock_guard l(state().mutex); state().lines.clear(); }

}  // namespace bc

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

void write(std::string line) {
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
        if (s.strict) s.misses.push_back(line);
    }
    write("missing " + line);
}

void LogConfig::setEcho(bool on) { std::lock_guard l(state().mutex); state().echo = on; }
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

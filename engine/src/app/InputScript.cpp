/*
 * Reads and writes the line-based text format for touches and the back key. Reading loads the
 * whole file, takes it apart line by line and stops at the first malformed line, so a script is
 * accepted whole or not at all. formatInputEvent() writes the same word order the parser expects,
 * and the two must change together.
 */
#include "InputScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "NamedFiles.h"

namespace bc {

std::optional<std::vector<InputEvent>> readInputScript(const std::string& path, std::string& error) {
    std::string text;
    if (!readRegularFile(path, kMaxInputScriptBytes, text, error)) {
        // error already holds the reason from readRegularFile() and is reused as the tail of the
        // longer message.
        error = "cannot read input script: " + error;
        return std::nullopt;
    }
    return parseInputScript(text, error);
}

std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error) {
    std::vector<InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Comments are cut off before any parsing, so "1.5 key back # leave" is an ordinary event
        // and a line holding only a comment becomes blank.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        InputEvent event;
        std::string verb;
        if (!(words >> event.time)) {
            // Reading the time fails both on a blank line and on a word that is no number. Only
            // the blank one is skipped; '\r' counts as blank so that files with CRLF line ends
            // work.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = "line " + std::to_string(number) + ": expected a time";
            return std::nullopt;
        }
        if (!std::isfinite(event.time) || event.time < 0 || !(words >> verb)) {
            error = "line " + std::to_string(number) + ": expected a time and an event";
            return std::nullopt;
        }
        if (verb == "key") {
            std::string key;
            if (!(words >> key) || key != "back") {
                error = "line " + std::to_string(number) + ": only 'key back' is known";
                return std::nullopt;
            }
            event.kind = InputEvent::Kind::KeyBack;
        } else {
            if (verb == "down") event.kind = InputEvent::Kind::Down;
            else if (verb == "move") event.kind = InputEvent::Kind::Move;
            else if (verb == "up") event.kind = InputEvent::Kind::Up;
            else {
                error = "line " + std::to_string(number) + ": unknown event '" + verb + "'";
                return std::nullopt;
            }
            // An event needs all three numbers, and a negative ID is refused.
            if (!(words >> event.id >> event.point.x >> event.point.y) || event.id < 0 ||
                !std::isfinite(event.point.x) || !std::isfinite(event.point.y)) {
                error = "line " + std::to_string(number) + ": expected ID X Y after '" + verb + "'";
                return std::nullopt;
            }
        }
        std::string extra;
        // Anything left over is an error: "1 down 0 10 20 30" is reported for its '30'.
        if (words >> extra) {
            error = "line " + std::to_string(number) + ": unexpected '" + extra + "'";
            return std::nullopt;
        }
        events.push_back(event);
    }
    // Lines may be written in any order. Stability matters for a "down" and an "up" at the same
    // time, which would otherwise be free to swap.
    std::stable_sort(events.begin(), events.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    return events;
}

// Times are rounded to four decimals and coordinates to two, so 1.23456 is written as 1.2346 and
// an event read back may differ slightly from the one formatted.
std::string formatInputEvent(const InputEvent& event) {
    char buffer[128];
    if (event.kind == InputEvent::Kind::KeyBack) {
        std::snprintf(buffer, sizeof buffer, "%.4f key back", event.time);
    } else {
        const char* verb = event.kind == InputEvent::Kind::Down ? "down"
                           : event.kind == InputEvent::Kind::Move ? "move"
                                                                   : "up";
        std::snprintf(buffer, sizeof buffer, "%.4f %s %d %.2f %.2f", event.time, verb, event.id, event.point.x,
                      event.point.y);
    }
    return buffer;
}

}  // namespace bc

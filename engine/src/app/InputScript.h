// Scripted input: the text format of --input and --record.
//
// One event a line: "T down ID X Y", "T move ID X Y", "T up ID X Y" or "T key back", with T in
// simulated seconds and X, Y in design units (origin bottom left). '#' starts a comment.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace bc {

struct InputEvent {
    enum class Kind { Down, Move, Up, KeyBack };
    double time = 0;
    Kind kind = Kind::Down;
    int id = 0;
    Vec2 point;
    bool operator==(const InputEvent&) const = default;
};

/// Parses a whole script. On a malformed line returns nullopt and sets `error` to "line N: ...".
/// Events come back sorted by time; events with equal times keep their order.
std::optional<std::vector<InputEvent>> parseInputScript(const std::string& text, std::string& error);

/// The largest input script read: a recorded session of several hours stays well below it.
inline constexpr size_t kMaxInputScriptBytes = 64u << 20;

/// Reads and parses the script file at `path`. A file that is missing, is not a regular file (a
/// folder, a FIFO, a device), is larger than kMaxInputScriptBytes or cannot be read is an error like
/// a malformed line: nullopt with `error` saying why.
std::optional<std::vector<InputEvent>> readInputScript(const std::string& path, std::string& error);

/// One line of the script format for `event` (without the newline).
std::string formatInputEvent(const InputEvent& event);

}  // namespace bc

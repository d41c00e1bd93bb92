/*
 * Turns argv into a RunOptions in one left-to-right pass and builds the matching usage text. The
 * first bad option ends the parse with nullopt and a message in error. Options from the caller's
 * table are checked in the same pass, but their handlers wait until the whole line has been
 * accepted. usageText() lists the built-in options from a fixed string that is separate from the
 * parser's chain of names, so a new option has to be added in both places.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace bc {
namespace {

// strtod stops at the first character it can't use, so end must sit on the terminator for the
// whole text to count as a number: "1e3" gives 1000, while "12s" is refused. The finite test turns
// away "inf" and "nan", which strtod accepts. out is written even when the result is false, so
// callers use it only after true.
bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out) && out >= 0;
}

// "T:FILE" with T a number of seconds; FILE may itself contain ':'.
bool parseTimed(const std::string& text, TimedOutput& out) {
    // Only the first colon splits, so "2.5:a:b.png" gives time 2.5 and file "a:b.png". "2.5:"
    // fails here for want of a file, and ":a.png" fails in parseNumber() because its number is
    // empty.
    auto colon = text.find(':');
    if (colon == std::string::npos || colon + 1 == text.size()) return false;
    out.file = text.substr(colon + 1);
    return parseNumber(text.substr(0, colon), out.time);
}

// The separator goes in only once text has content, so {"a", "b"} with " or " gives "a or b" and
// an empty list gives an empty string.
std::string joined(const std::vector<std::string>& words, const char* between) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : between) + word;
    return text;
}

}  // namespace

std::optional<RunOptions> parseCommandLine(int argc, char** argv, const ExtraOptions& extra, std::string& error) {
    RunOptions options;
    // Handlers are kept as pointers into extra's entries, which stay valid because extra is const
    // here and outlives the call.
    std::vector<std::pair<const std::function<void(const std::string&)>*, std::string>> extraValues;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // i is captured by reference, so taking a value also moves the loop past it. The next
        // argument is taken whatever it looks like: "--view --loop" makes "--loop" the file name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // An empty path would quietly mean "none" (for --data-dir: the player's own profile).
        auto nonEmptyValue = [&](std::string& out) {
            if (!value(out)) return false;
            if (!out.empty()) return true;
            error = arg + " needs a value, not an empty one";
            return false;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--loop") {
            options.loop = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg == "--data-dir") {
            if (!nonEmptyValue(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(options.assetRoot)) return std::nullopt;
        } else if (arg == "--input") {
            if (!nonEmptyValue(options.inputFile)) return std::nullopt;
        } else if (arg == "--record") {
            if (!value(options.recordFile)) return std::nullopt;
        } else if (arg == "--first-present") {
            if (!nonEmptyValue(options.firstPresentFile)) return std::nullopt;
        } else if (arg == "--view") {
            if (!value(options.viewFile)) return std::nullopt;
        } else if (arg == "--play") {
            if (!value(options.playAnimation)) return std::nullopt;
        } else if (arg == "--seconds") {
            double s;
            if (!value(text)) return std::nullopt;
            if (!parseNumber(text, s)) {
                error = "--seconds takes a number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            // Zero is a valid value and differs from an unset optional, which means no time was
            // given.
            options.seconds = s;
        } else if (arg == "--seed") {
            double s;
            if (!value(text)) return std::nullopt;
            // The range is checked before the cast because converting a double that doesn't fit
            // into an unsigned is undefined. With 32 bits 4294967295 still passes; 1.5 fails the
            // floor comparison.
            if (!parseNumber(text, s) || s != std::floor(s) || s > 4294967295.0) {
                error = "--seed takes a whole number, not '" + text + "'";
                return std::nullopt;
            }
            options.seed = static_cast<unsigned>(s);
        } else if (arg == "--renderer") {
            if (!value(text)) return std::nullopt;
            if (text == "sdl") {
                options.renderer = RendererBackend::Sdl;
            } else if (text == "gles") {
                options.renderer = RendererBackend::Gles;
            } else {
                error = "--renderer takes sdl or gles, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--shot" || arg == "--dump") {
            // Both options share this parse and append to their own list, so repeats add up in
            // command-line order.
            TimedOutput out;
            if (!value(text)) return std::nullopt;
            if (!parseTimed(text, out)) {
                error = arg + " takes T:FILE, not '" + text + "'";
                return std::nullopt;
            }
            (arg == "--shot" ? options.shots : options.dumps).push_back(out);
        } else if (auto it = extra.find(arg); it != extra.end()) {
            if (!value(text)) return std::nullopt;
            // An empty list accepts any text. Built-in names are compared earlier in the chain, so
            // an extra option with the same name would not get here.
            const std::vector<std::string>& accepted = it->second.values;
            if (!accepted.empty() && std::find(accepted.begin(), accepted.end(), text) == accepted.end()) {
                error = arg + " takes " + joined(accepted, " or ") + ", not '" + text + "'";
                return std::nullopt;
            }
            extraValues.emplace_back(&it->second.apply, text);
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
    }
    // Tested after the loop so that --play may come before or after --view.
    if (!options.playAnimation.empty() && options.viewFile.empty()) {
        error = "--play goes with --view";
        return std::nullopt;
    }
    // Handlers run in command-line order, once for each time their option was given, and also when
    // --help is set. An error anywhere on the line returns earlier, so a refused command line has
    // run none of them.
    for (auto& [handler, v] : extraValues) (*handler)(v);
    return options;
}

std::string usageText(const ExtraOptions& extra) {
    std::string text = "usage: brightchores [options]\n"
           "  --data-dir DIR        writable directory (store, downloads, photo)\n"
           "  --headless            no window, no audio device, fixed clock as fast as possible\n"
           "  --seconds S           stop after S simulated seconds\n"
           "  --shot T:FILE         write a PNG of the frame at simulated time T (repeatable)\n"
           "  --dump T:FILE         write the running scene and the store as JSON at time T (repeatable)\n"
           "  --input FILE          replay scripted input (see docs/command-line.md)\n"
           "  --record FILE         record the window's input in the same format\n"
           "  --first-present FILE  write the steady clock (ns) at the window's first presented frame\n"
           "  --view FILE           show one scene file alone; with --play ANIMATION [--loop]\n"
           "  --log                 engine log lines on stderr with the simulated time\n"
           "  --strict              fail (exit status 3) when a file, child or animation is missing\n"
           "  --seed N              seed of the random source (default 1)\n"
           "  --assets DIR          resource root (default: the built asset folder)\n"
           "  --renderer sdl|gles   drawing backend: SDL's renderer (default) or OpenGL ES 2\n";
    // An option with a fixed set of values shows them as "a|b"; one that takes free text shows
    // VALUE.
    for (const auto& [name, option] : extra)
        text += "  " + name + " " + (option.values.empty() ? "VALUE" : joined(option.values, "|")) + "\n";
    return text;
}

}  // namespace bc

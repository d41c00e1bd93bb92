// The game's application object and the executable's entry point.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace bc {

/// Drawing-surface attributes the application asks for before the window exists.
struct SurfaceAttributes {
    /// Bits per colour channel, depth and stencil buffer.
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
    /// Samples per pixel for anti-aliasing (0: none).
    int multisampling = 0;
};

/// What the game implements; the runner calls it on the main thread.
class Application {
public:
    virtual ~Application() = default;
    /// Asked once, before the view is created.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// A resource name (looked up from the resource root) without which the game cannot start: the
    /// runner refuses to launch when it is missing. Empty: nothing is checked.
    virtual std::string requiredResource() const { return {}; }
    /// The engine is ready: set up the view and run the first scene. False aborts the run.
    virtual bool onLaunched() = 0;
    /// The application went to the background.
    virtual void onEnterBackground() {}
    /// The application came back to the foreground.
    virtual void onEnterForeground() {}
};

/// Makes the game's application object; runMain calls it once.
using AppFactory = std::function<std::unique_ptr<Application>()>;

/// One game-specific command-line option: its handler, and the values it takes (any when empty; a
/// value outside the list is a malformed command line).
struct ExtraOption {
    std::function<void(const std::string&)> apply;
    std::vector<std::string> values;

    /// An option taking any value (the handler alone converts, so a map can be written as pairs).
    template <class Handler, class = std::enable_if_t<std::is_invocable_v<Handler, const std::string&>>>
    ExtraOption(Handler handler) : apply(std::move(handler)) {}
    /// An option taking one of `accepted`.
    ExtraOption(std::function<void(const std::string&)> handler, std::vector<std::string> accepted)
        : apply(std::move(handler)), values(std::move(accepted)) {}
};

/// Game-specific command-line options: "--name" → its handler and accepted values.
using ExtraOptions = std::map<std::string, ExtraOption>;

/// Runs the executable: parses the command line (see docs/command-line.md), builds the services,
/// the window or the headless loop, launches the application and runs until the end.
/// Returns the process exit status.
int runMain(int argc, char** argv, const AppFactory& factory, const ExtraOptions& extra = {});

}  // namespace bc

// One running app: director, services, main-thread queue and, when drawn, a renderer.
//
// The runner (runMain) and the test harness both drive the game through a Runtime, so the window, the
// headless executable and the tests share one frame loop:
//   drain the main-thread queue → deliver due input → director tick (actions, fade, draw list,
//   frame-end hooks: store flush) → draw the frame when a renderer is attached and wanted.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "InputScript.h"
#include "engine/Director.h"
#include "engine/MainThread.h"
#include "engine/Renderer.h"
#include "engine/Services.h"

namespace bc {

class Application;
class Window;

class Runtime {
public:
    struct Config {
        std::string assetRoot;  ///< resource root; "" uses the build's runtime asset folder
        std::string dataDir;    ///< writable directory; "" uses the user's data directory
        bool headless = true;   ///< recording audio/links/host and an offscreen renderer
        bool drawEveryFrame = false;  ///< draw each frame (windowed runs, or headless captures)
        /// Record every tick's whole draw list even when the frame is not drawn (benchmarks that draw
        /// it themselves); otherwise a headless run that does not draw every frame records only the
        /// draw ranks and completes the list for the frames it draws or captures.
        bool drawListEveryTick = false;
        unsigned seed = 1;
        RendererBackend renderer = RendererBackend::Sdl;  ///< for the window and offscreen frames
        double frameInterval = 1.0 / 30.0;  ///< until the game sets its own
    };

    explicit Runtime(Config config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Director& director() { return *director_; }
    Services& services() { return services_; }
    MainThreadQueue& queue() { return queue_; }

    /// Opens the window when the game asks for its view (windowed runs only). Null when headless.
    Window* window() const { return window_.get(); }
    /// The renderer frames are drawn with: the window's, or an offscreen one made on first use.
    Renderer& renderer();

    /// Launches `app`: surface attributes, then onLaunched. False when the app refuses to start.
    bool launch(Application& app);
    /// Delivers the window's pending events to the director (touches, the back key, size changes,
    /// background and foreground); `onInput` sees each touch and back event as it is delivered.
    /// False when the window asked to quit.
    bool deliverWindowEvents(const std::function<void(const InputEvent&)>& onInput = {});
    /// Runs one frame; `draw` false leaves its drawing out (a frame that will never be shown, when a
    /// loop catches up several frames before the screen is next shown).
    void frame(bool draw = true);
    /// Draws the director's current draw list now (e.g. for a screenshot between frames).
    void drawNow();
    /// Writes a PNG of the current frame (drawn now from the draw list). A screenshot is a tool's output,
    /// not the player's: it is written whole but not waited onto the disk.
    bool screenshot(const std::string& path);
    /// The same, encoded and written on a worker; see savePngLater.
    std::shared_future<bool> screenshotLater(const std::string& path);

    /// Tells the app it went to the background / came back.
    void enterBackground();
    void enterForeground();

    /// The exit status asked for through the process service (0 when none was asked for).
    int exitStatus() const { return exitStatus_; }

    /// The build's runtime asset folder.
    static std::string defaultAssetRoot();

private:
    bool openView(const std::string& name);

    Config config_;
    MainThreadQueue queue_;
    std::unique_ptr<Director> director_;
    Services services_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> offscreen_;
    Application* app_ = nullptr;
    int exitStatus_ = 0;
};

}  // namespace bc

// The desktop window and its event pump: SDL events in, engine input out.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Renderer.h"
#include "engine/Types.h"

namespace bc {

/// One input or lifecycle event from the window, with touch points already in design space.
struct WindowEvent {
    /// The kinds of window event.
    enum class Kind {
        TouchDown,   ///< a finger (or the left mouse button, id 0) went down at `point`
        TouchMove,   ///< a pressed finger moved to `point`
        TouchUp,     ///< a finger lifted at `point`
        Back,        ///< the back key (escape or backspace on a desktop)
        Quit,        ///< the window was closed
        Resized,     ///< the window has a new size (`windowSize`); the exact-fit mapping changed
        Background,  ///< the application is going to the background: pause
        Foreground,  ///< the application is back in the foreground: resume
    };
    /// What happened.
    Kind kind = Kind::Quit;
    int touchId = 0;  ///< touch id of touch events (the mouse is 0)
    Vec2 point;       ///< design point (origin bottom left) of touch events
    Size windowSize;  ///< new window size (screen coordinates) of Resized
};

/// A resizable SDL window with a hardware (or fallback software) renderer.
class Window {
  public:
    /// How the window is opened.
    struct Options {
        std::string title = "thisGame";  ///< the view name
        int width = 960;                 ///< initial size in screen coordinates
        /// Initial height in screen coordinates.
        int height = 640;
        bool resizable = true;          ///< the user may resize (the mapping follows)
        bool hidden = false;            ///< create without showing (tests)
        bool vsync = false;             ///< wait for the display on present
        Size designSize = kDesignSize;  ///< stretched over the whole window
        /// SDL's renderer, or the OpenGL ES 2 renderer on a GL context (SDL's renderer when that fails).
        RendererBackend backend = RendererBackend::Sdl;
    };

    /// Opens the window; null (with one log line) when no display is available.
    static std::unique_ptr<Window> open(const Options& options);
    /// Closes the window and its renderer.
    ~Window();
    /// A window is not copied.
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The renderer that draws into this window.
    Renderer& renderer();
    /// Window size in screen coordinates (the space of mouse events).
    Size size() const;
    /// Renames the window.
    void setTitle(const std::string& title);
    /// Maps window points (screen coordinates, origin top left) to design points. The runner installs
    /// the director's exact-fit mapping; until then the design space is stretched over the window.
    void setPointMapping(std::function<Vec2(Vec2)> toDesign);
    /// Drains every pending SDL event and returns the engine events they produce, oldest first.
    std::vector<WindowEvent> pollEvents();

    /// The backend state (SDL handles, translator).
    struct Impl;

  private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc

// The browser backend of Window: the page's canvas with a WebGL context drawn by the GLES renderer,
// and its mouse, touch and key events turned into engine events.
//
// The canvas fills the page (the exact-fit policy stretches the design space over all of it); its
// drawing buffer follows the CSS size times the device pixel ratio. Events arrive from the
// browser between frames and wait in a list until the runner polls them.
//
// The game is away, paused as in the background, while the tab is hidden or the page is held
// upright (the page then shows its turn picture over the canvas); it resumes where it was when the
// tab is shown and held sideways again.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <map>
#include <set>

#include "../../../src/render/GlesRenderer.h"
#include "engine/Log.h"
#include "engine/Window.h"

namespace bc {
namespace {

constexpr const char* kCanvas = "#canvas";
constexpr int kMouseTouchId = 0;

}  // namespace

struct Window::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    std::unique_ptr<Renderer> renderer;
    std::function<Vec2(Vec2)> toDesign;
    Size design;
    Size cssSize;
    std::vector<WindowEvent> pending;
    bool mousePressed = false;
    std::map<long, int> fingers;  // browser touch identifier -> engine touch id
    bool hidden = false, upright = false, away = false;

    ~Impl() {
        renderer.reset();  // before its context
        if (context) emscripten_webgl_destroy_context(context);
    }

    Vec2 mapPoint(Vec2 p) const {
        if (toDesign) return toDesign(p);
        if (cssSize.width <= 0 || cssSize.height <= 0) return p;
        return {p.x * design.width / cssSize.width, (cssSize.height - p.y) * design.height / cssSize.height};
    }

    void touch(WindowEvent::Kind kind, int id, double x, double y) {
        WindowEvent e;
        e.kind = kind;
        e.touchId = id;
        e.point = mapPoint({float(x), float(y)});
        pending.push_back(e);
    }

    void simple(WindowEvent::Kind kind) {
        WindowEvent e;
        e.kind = kind;
        pending.push_back(e);
    }

    // Sends Background or Foreground when being hidden or upright starts or stops keeping the game
    // away.
    void followAway() {
        const bool nowAway = hidden || upright;
        if (nowAway == away) return;
        away = nowAway;
        simple(away ? WindowEvent::Kind::Background : WindowEvent::Kind::Foreground);
    }

    void checkUpright() {
        upright = EM_ASM_INT({ return Module.bcUpright() ? 1 : 0; }) != 0;
        followAway();
    }

    // The smallest id held neither by another finger nor by the pressed mouse, as on the desktop:
    // a lone finger is id 0, and ids are reused once released.
    int claimTouchId() const {
        std::set<int> used;
        if (mousePressed) used.insert(kMouseTouchId);
        for (const auto& entry : fingers) used.insert(entry.second);
        int id = 0;
        while (used.count(id)) ++id;
        return id;
    }

    // Matches the drawing buffer to the canvas's CSS size on a high-density screen; true when the
    // CSS size changed (the exact-fit mapping follows it).
    bool fitCanvas() {
        double w = 0, h = 0;
        emscripten_get_element_css_size(kCanvas, &w, &h);
        const double ratio = emscripten_get_device_pixel_ratio();
        const int pixelsWide = int(std::lround(w * ratio)), pixelsHigh = int(std::lround(h * ratio));
        int currentWide = 0, currentHigh = 0;
        emscripten_get_canvas_element_size(kCanvas, &currentWide, &currentHigh);
        if (pixelsWide != currentWide || pixelsHigh != currentHigh)
            emscripten_set_canvas_element_size(kCanvas, pixelsWide, pixelsHigh);
        const Size css{float(w), float(h)};
        const bool changed = css.width != cssSize.width || css.height != cssSize.height;
        cssSize = css;
        return changed;
    }
};

namespace {

Window::Impl& implOf(void* data) {
    return *static_cast<Window::Impl*>(data);
}

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    Window::Impl& impl = implOf(data);
    using Kind = WindowEvent::Kind;
    if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (impl.mousePressed) return EM_TRUE;
            impl.mousePressed = true;
            impl.touch(Kind::TouchDown, kMouseTouchId, e->clientX, e->clientY);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            if (!impl.mousePressed) return EM_FALSE;
            impl.touch(Kind::TouchMove, kMouseTouchId, e->clientX, e->clientY);
            return EM_TRUE;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (!impl.mousePressed) return EM_FALSE;
            impl.mousePressed = false;
            impl.touch(Kind::TouchUp, kMouseTouchId, e->clientX, e->clientY);
            return EM_TRUE;
    }
    return EM_FALSE;
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    Window::Impl& impl = implOf(data);
    using Kind = WindowEvent::Kind;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        auto it = impl.fingers.find(t.identifier);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (it != impl.fingers.end()) continue;
            const int id = impl.claimTouchId();
            impl.fingers[t.identifier] = id;
            impl.touch(Kind::TouchDown, id, t.clientX, t.clientY);
        } else if (it == impl.fingers.end()) {
            continue;
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            impl.touch(Kind::TouchMove, it->second, t.clientX, t.clientY);
        } else {  // end or cancel: the finger is gone either way
            const int id = it->second;
            impl.fingers.erase(it);
            impl.touch(Kind::TouchUp, id, t.clientX, t.clientY);
        }
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling or zooming of the page
}

EM_BOOL onKey(int, const EmscriptenKeyboardEvent* e, void* data) {
    if (e->repeat) return EM_FALSE;
    const std::string key = e->key;
    if (key != "Escape" && key != "Backspace" && key != "GoBack" && key != "BrowserBack") return EM_FALSE;
    implOf(data).simple(WindowEvent::Kind::Back);
    return EM_TRUE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
    Window::Impl& impl = implOf(data);
    impl.hidden = e->hidden;
    impl.followAway();
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
    Window::Impl& impl = implOf(data);
    impl.checkUpright();
    if (!impl.fitCanvas()) return EM_FALSE;
    WindowEvent e;
    e.kind = WindowEvent::Kind::Resized;
    e.windowSize = impl.cssSize;
    impl.pending.push_back(e);
    return EM_FALSE;
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() {
    emscripten_html5_remove_all_event_listeners();
}

std::unique_ptr<Window> Window::open(const Options& options) {
    auto impl = std::make_unique<Impl>();
    impl->design = options.designSize;
    impl->fitCanvas();

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    impl->context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (impl->context <= 0) {
        log("no WebGL context on the page");
        return nullptr;
    }
    emscripten_webgl_make_context_current(impl->context);
    GlesRenderer::Surface surface;
    surface.drawableSize = [] {
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        return Size{float(w), float(h)};
    };
    const auto context = impl->context;
    surface.makeCurrent = [context] { emscripten_webgl_make_context_current(context); };
    surface.present = [] {};  // the browser shows the canvas when the frame's callback returns
    impl->renderer = GlesRenderer::create(std::move(surface));
    if (!impl->renderer) return nullptr;
    impl->renderer->setDesignSize(options.designSize);
    emscripten_set_window_title(options.title.c_str());

    void* data = impl.get();
    emscripten_set_mousedown_callback(kCanvas, data, EM_TRUE, onMouse);
    // Moves and releases are followed outside the canvas too, so a drag that leaves it still ends.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onMouse);
    emscripten_set_touchstart_callback(kCanvas, data, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(kCanvas, data, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(kCanvas, data, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(kCanvas, data, EM_TRUE, onTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(data, EM_TRUE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onResize);
    impl->checkUpright();  // a page opened upright starts away
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Renderer& Window::renderer() {
    return *impl_->renderer;
}

Size Window::size() const {
    return impl_->cssSize;
}

void Window::setTitle(const std::string& title) {
    emscripten_set_window_title(title.c_str());
}

void Window::setPointMapping(std::function<Vec2(Vec2)> toDesign) {
    impl_->toDesign = std::move(toDesign);
}

std::vector<WindowEvent> Window::pollEvents() {
    std::vector<WindowEvent> out;
    out.swap(impl_->pending);
    return out;
}

}  // namespace bc

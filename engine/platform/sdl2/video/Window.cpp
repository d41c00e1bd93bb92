// The desktop backend: an SDL window, its renderer and the event pump.
#include "engine/Window.h"

#include <SDL.h>

#include <cstring>

#include "../../../src/render/GlesRenderer.h"
#include "../../../src/render/SdlRenderer.h"
#include "EventTranslator.h"
#include "WindowSurfaceRenderer.h"
#include "engine/Log.h"

namespace bc {

struct Window::Impl {
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    EventTranslator translator;
    std::function<Vec2(Vec2)> toDesign;
    Size design;

    ~Impl() {
        renderer.reset();  // before its window
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Size windowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        return {float(w), float(h)};
    }

    Vec2 mapPoint(Vec2 p) const {
        if (toDesign) return toDesign(p);
        const Size size = windowSize();
        if (size.width <= 0 || size.height <= 0) return p;
        return {p.x * design.width / size.width, (size.height - p.y) * design.height / size.height};
    }
};

namespace {

// The OpenGL ES 2 renderer on a GL context of the window; null (logged) when there is none.
std::unique_ptr<Renderer> openGlesRenderer(SDL_Window* window, bool vsync) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        log("no OpenGL ES 2 context, using SDL's renderer: %s", SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    GlesRenderer::Surface surface;
    surface.drawableSize = [window] {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        return Size{float(w), float(h)};
    };
    surface.makeCurrent = [window, context] { SDL_GL_MakeCurrent(window, context); };
    surface.present = [window] { SDL_GL_SwapWindow(window); };
    surface.release = [context] { SDL_GL_DeleteContext(context); };
    return GlesRenderer::create(std::move(surface));
}

// Whether SDL's renderer draws through a GL that rasterises on the CPU itself (a virtual display or a
// machine without a GPU): there our software path draws the same frame for a fraction of the CPU.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::strcmp(info.name, "software") == 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, software)) return true;
    return false;
}

// SDL's hardware renderer; where that draws on the CPU anyway (or there is none), our software path
// shown through the window's own surface; failing that, SDL's software renderer. Null (logged) when none
// can be made.
std::unique_ptr<Renderer> openSdlRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer || drawsOnTheCpu(renderer)) {
        if (renderer) SDL_DestroyRenderer(renderer);
        // The window's own pixels, shown by the display (X11 shared memory): SDL would otherwise back
        // them with a GL texture, on the very GL just turned down.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_GetWindowSurface(window)) return std::make_unique<WindowSurfaceRenderer>(window);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        log("renderer creation failed: %s", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(renderer, nullptr, SdlRenderer::Output::Window);
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("no display available: %s", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->design = options.designSize;
    Uint32 flags = options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const bool gles = options.backend == RendererBackend::Gles;
    if (gles) {
        flags |= SDL_WINDOW_OPENGL;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width > 0 ? options.width : 960,
                                    options.height > 0 ? options.height : 640, flags);
    if (!impl->window) {
        log("window creation failed: %s", SDL_GetError());
        return nullptr;
    }
    if (gles) impl->renderer = openGlesRenderer(impl->window, options.vsync);
    if (!impl->renderer) impl->renderer = openSdlRenderer(impl->window, options.vsync);
    if (!impl->renderer) return nullptr;
    impl->renderer->setDesignSize(options.designSize);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Renderer& Window::renderer() {
    return *impl_->renderer;
}

Size Window::size() const {
    return impl_->windowSize();
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(impl_->window, title.c_str());
}

void Window::setPointMapping(std::function<Vec2(Vec2)> toDesign) {
    impl_->toDesign = std::move(toDesign);
}

std::vector<WindowEvent> Window::pollEvents() {
    std::vector<WindowEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        auto translated = impl_->translator.translate(event, impl_->windowSize());
        if (!translated) continue;
        using Kind = WindowEvent::Kind;
        if (translated->kind == Kind::TouchDown || translated->kind == Kind::TouchMove ||
            translated->kind == Kind::TouchUp)
            translated->point = impl_->mapPoint(translated->point);
        out.push_back(*translated);
    }
    return out;
}

}  // namespace bc

// The GLES 2 backend without a display: an EGL context with no surface (Mesa's surfaceless
// platform, else the default display), drawing only into the renderer's own frame texture.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "../../../src/render/GlesRenderer.h"
#include "engine/Log.h"

namespace bc {
namespace {

// Returns a display that is already initialised, or EGL_NO_DISPLAY when both the surfaceless
// platform and the default display fail.
EGLDisplay openDisplay() {
    // An extension entry point, so it is looked up at run time; null skips straight to the default
    // display.
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    return EGL_NO_DISPLAY;
}

}  // namespace

std::unique_ptr<Renderer> createOffscreenGlesRenderer(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        log("gles: no EGL display");
        return nullptr;
    }
    // EGL asks for window support when no surface type is given, which a display without windows
    // may not offer, so pbuffer is requested explicitly.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = EGL_NO_CONTEXT;
    // eglChooseConfig can succeed with zero matches, hence the separate count check. The API is
    // bound first because eglCreateContext makes a context for the bound one.
    if (eglBindAPI(EGL_OPENGL_ES_API) && eglChooseConfig(display, configAttributes, &config, 1, &configs) &&
        configs > 0)
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The error is read before the context is destroyed, since each EGL call replaces the last
        // error code.
        log("gles: no surfaceless GLES 2 context (EGL error 0x%x)", unsigned(eglGetError()));
        if (context != EGL_NO_CONTEXT) eglDestroyContext(display, context);
        return nullptr;
    }
    GlesRenderer::Surface surface;
    surface.drawableSize = [width, height] { return Size{float(width), float(height)}; };
    surface.makeCurrent = [display, context] { eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); };
    // Unbinding comes first: EGL puts off destroying a context for as long as it is current.
    surface.release = [display, context] {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);  // the display stays up: other contexts may share it
    };
    return GlesRenderer::create(std::move(surface));
}

}  // namespace bc

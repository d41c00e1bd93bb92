// The drawing backend: turns a frame's DrawList into pixels.
//
// Backends implement this narrow interface: SDL's renderer (window or offscreen software surface) and
// the OpenGL ES 2 renderer (a GL window, an offscreen EGL context, WebGL in the browser). The design space is stretched over the whole output,
// independently along x and y (exact fit).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Image.h"
#include "engine/Types.h"

namespace bc {

class DrawList;

/// Draws frames of textured triangles and reads them back.
class Renderer {
  public:
    /// Releases the backend and its uploaded textures.
    virtual ~Renderer() = default;

    /// Size of the output in pixels.
    virtual Size outputSize() const = 0;
    /// Clears to black, draws `list` (in design units) over the whole output and shows the frame.
    void drawFrame(const DrawList& list);
    /// The last drawn frame as RGBA, rows from the top (empty before the first frame).
    virtual Image readFrame() = 0;
    /// The same frame with its bytes in whichever order the backend keeps them, told in `order`: a
    /// reader that takes either (the PNG writer) saves a pass over the pixels.
    virtual Image readFrameAsKept(PixelOrder& order) {
        order = PixelOrder::Rgba;
        return readFrame();
    }
    /// Textures currently uploaded to the backend (for tests and statistics).
    virtual size_t residentTextureCount() const = 0;

    /// The design resolution that is stretched over the output (default 960 x 640).
    void setDesignSize(Size design) { design_ = design; }
    /// The design resolution in use.
    Size designSize() const { return design_; }
    /// Frames drawn so far.
    uint64_t framesDrawn() const { return frames_; }

  protected:
    /// Backend part of drawFrame: clear, draw and show.
    virtual void render(const DrawList& list) = 0;

  private:
    Size design_ = kDesignSize;
    uint64_t frames_ = 0;
};

/// The drawing code behind a window or an offscreen run.
enum class RendererBackend {
    Sdl,   ///< SDL's renderer (the window's hardware one, SDL's software rasteriser offscreen)
    Gles,  ///< our OpenGL ES 2 renderer (the one the browser build uses through WebGL)
};

/// A renderer drawing into an offscreen surface with SDL's software rasteriser; needs no video driver.
/// Null when the surface cannot be made (e.g. a zero size).
std::unique_ptr<Renderer> createOffscreenRenderer(int width = 960, int height = 640);

/// The OpenGL ES 2 renderer on a context without a display (EGL, surfaceless). Null (with a log
/// line) when no such context can be made.
std::unique_ptr<Renderer> createOffscreenGlesRenderer(int width = 960, int height = 640);

}  // namespace bc

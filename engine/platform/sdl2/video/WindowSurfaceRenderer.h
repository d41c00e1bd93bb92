// Frames for a window drawn by our software path into an offscreen surface, then copied onto the
// window's own surface. Used where the display's GL would itself rasterise on the CPU (a virtual
// display, a machine without a GPU): there drawing every quad through GL costs many times the CPU of
// drawing it here and copying the frame once.
#pragma once

#include <SDL.h>

#include <memory>

#include "../../../src/render/SdlRenderer.h"
#include "engine/Renderer.h"

namespace bc {

class WindowSurfaceRenderer final : public Renderer {
  public:
    /// Draws for `window`, which must have no renderer of SDL's attached; the window outlives this.
    explicit WindowSurfaceRenderer(SDL_Window* window) : window_(window) {}

    Size outputSize() const override;
    Image readFrame() override;
    Image readFrameAsKept(PixelOrder& order) override;
    size_t residentTextureCount() const override;

  protected:
    void render(const DrawList& list) override;

  private:
    SDL_Window* window_;
    std::unique_ptr<SdlRenderer> frames_;  // remade at the window surface's size when that changes
    bool failureLogged_ = false;
};

}  // namespace bc

// The page draws only into its canvas: an offscreen renderer, asked for before the view exists,
// draws nothing and reads back nothing.
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace bc {
namespace {

class BlankRenderer final : public Renderer {
  public:
    BlankRenderer(int width, int height) : size_{float(width), float(height)} {}
    Size outputSize() const override { return size_; }
    Image readFrame() override { return {}; }
    size_t residentTextureCount() const override { return 0; }

  protected:
    void render(const DrawList&) override {}

  private:
    Size size_;
};

}  // namespace

std::unique_ptr<Renderer> createOffscreenRenderer(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    log("offscreen drawing is not available in the browser: frames before the view are blank");
    return std::make_unique<BlankRenderer>(width, height);
}

std::unique_ptr<Renderer> createOffscreenGlesRenderer(int width, int height) {
    return createOffscreenRenderer(width, height);
}

}  // namespace bc

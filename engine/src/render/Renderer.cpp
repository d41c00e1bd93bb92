#include "engine/Renderer.h"

namespace bc {

void Renderer::drawFrame(const DrawList& list) {
    render(list);
    ++frames_;
    if (frameCallbacks_.empty()) return;
    // Callbacks may ask for the frame after this one; those wait for it.
    std::vector<std::function<void(const Image&)>> due;
    due.swap(frameCallbacks_);
    const Image frame = readFrame();
    for (auto& fn : due) fn(frame);
}

}  // namespace bc

/*
 * Passes each draw list to render(), then counts the frame.
 */
#include "engine/Renderer.h"

namespace bc {

void Renderer::drawFrame(const DrawList& list) {
    render(list);
    ++frames_;
}

}  // namespace bc

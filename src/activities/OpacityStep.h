// One step of a fading or filling layer (dirt rubbed away, colour or a pressed look coming in).
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/Node.h"

/// `layer`'s opacity moves by `delta` and stops at 0 and 255, so a layer that starts nearer the end
/// than its stage expects never wraps round to the other end mid-rub. A null layer is left alone.
inline void stepOpacity(bc::Node* layer, int delta) {
    if (!layer) return;
    layer->setOpacity(static_cast<uint8_t>(std::clamp(int{layer->opacity()} + delta, 0, 255)));
}

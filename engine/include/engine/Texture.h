// A picture the renderer can draw: the backend (window or offscreen) implements it.
#pragma once

#include "engine/Types.h"

namespace bc {

/// An abstract picture with a pixel size; draw commands refer to it and the backend samples it.
class Texture {
  public:
    virtual ~Texture() = default;
    /// Width in pixels.
    virtual int width() const = 0;
    /// Height in pixels.
    virtual int height() const = 0;
    /// The pixel size as a Size.
    Size size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
};

}  // namespace bc

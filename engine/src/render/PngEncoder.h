// A PNG encoder tuned for screen captures: one cheap row filter, a match search that looks one pixel
// and one row back, deflate's fixed codes, strips of the picture compressed side by side.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Image.h"

namespace bc {

/// The PNG file of `image` (8-bit pixels whose bytes come in `order`), RGB when every pixel is opaque,
/// RGBA otherwise. The same pixels always give the same bytes. Empty when the image is empty or its
/// buffer does not match its size.
std::vector<uint8_t> encodePng(const Image& image, PixelOrder order = PixelOrder::Rgba);

}  // namespace bc

// Showing a downloaded promotion picture on a sprite of a scene file.
#pragma once

#include <cstdint>
#include <string>

namespace bc {
class Sprite;
}

/// The largest picture, in pixels a side, that any downloaded picture may be: well beyond what the
/// largest slot (the banner's, 620 x 330 design units) shows on the sharpest screen. A picture whose
/// header says more is refused before decoding: a few kilobytes of PNG can claim gigabytes of pixels.
inline constexpr uint32_t kMaxDownloadedPictureSide = 2048;

/// Shows the picture file at `path` on `slot`, stretched over the slot's current box. The file is read
/// and decoded (once) a few frames later, `order` frames apart for the pictures of one layer, never in
/// the frame that builds the layer (the frame of the child's tap). A missing, empty, oversized or
/// undecodable file leaves the slot's own (placeholder) picture, with a log line rather than a
/// recorded miss (the file came from the network, not with the game).
void showDownloadedPicture(bc::Sprite* slot, const std::string& path, int order = 0);

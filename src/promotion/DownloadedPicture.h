// Showing a downloaded promotion picture on a sprite of a scene file.
#pragma once

#include <string>

namespace bc {
class Sprite;
}

/// Shows the picture file at `path` on `slot`, stretched over the slot's current box, and returns true.
/// A missing, empty or undecodable file leaves the slot's own (placeholder) picture and returns false,
/// with a log line rather than a recorded miss (the file came from the network, not with the game).
bool showDownloadedPicture(bc::Sprite* slot, const std::string& path);

// What the offscreen renderer learns about a decoded picture the first time it draws it: whether it is
// opaque or a single colour, and an opaque picture's pixels in the frame's byte order. Decoded pictures
// are shared by the textures of every screen that shows them, and a screen entered again makes new
// textures of the same pixels; kept per picture, the scan and the conversion are done once, not once per
// texture. Conversions are kept within a byte budget, the least recently used let go.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/Image.h"

namespace bc {

class PictureFacts {
  public:
    struct Facts {
        bool opaque = false;  // every pixel has alpha 255
        bool solid = false;   // every pixel is `colour`
        Rgba colour;
    };

    /// Keeps at most `budgetBytes` of frame-order pixels, or the newest conversion alone when it is larger;
    /// one let go stays alive as long as a caller still holds it.
    explicit PictureFacts(size_t budgetBytes) : budget_(budgetBytes) {}

    /// The facts of `image`, scanned now unless known.
    Facts of(const std::shared_ptr<const Image>& image);
    /// The pixels of an opaque `image` as the frame's ARGB words (little-endian), converted now unless kept.
    std::shared_ptr<const uint8_t[]> inFrameOrder(const std::shared_ptr<const Image>& image);
    /// Forgets the pictures no one holds any more.
    void forgetReleased();

    /// Frame-order bytes kept (for tests).
    size_t keptBytes() const { return keptBytes_; }

  private:
    struct Entry {
        // Weak, so the picture goes when its last texture does. It also pins the picture's address (made
        // by make_shared, whose block lives until the last weak reference goes): no other picture can
        // take this key while the entry lasts.
        std::weak_ptr<const Image> image;
        Facts facts;
        bool scanned = false;
        std::shared_ptr<const uint8_t[]> inFrameOrder;
        size_t inFrameBytes = 0;  // of inFrameOrder
        uint64_t lastUse = 0;
    };
    Entry& entryOf(const std::shared_ptr<const Image>& image);
    void keepWithinBudget(const Entry& newest);

    size_t budget_;
    size_t keptBytes_ = 0;
    uint64_t uses_ = 0;
    std::unordered_map<const Image*, Entry> entries_;
};

/// RGBA pixels into the frame's ARGB words as a little-endian machine stores them, or back: either way
/// red and blue change places. An opaque picture is copied this way, and a frame read back.
void swapRedAndBlue(const uint8_t* from, uint8_t* to, size_t count);

/// Scans `image` for the facts (used by PictureFacts::of; exposed for tests).
PictureFacts::Facts classifyPicture(const Image& image);

}  // namespace bc

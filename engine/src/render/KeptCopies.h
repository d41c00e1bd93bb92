// Scaled, turned and mirrored copies of pictures kept from one frame to the next: a sprite drawn at the same
// size and turn frame after frame is stretched and turned once, not every frame. Bounded in bytes, the
// least recently used copy goes first, and a picture's copies go with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace bc {

class KeptCopies {
  public:
    /// What a copy is made from and how.
    struct Key {
        uint64_t picture = 0;  // the picture's id (ImageTexture::id)
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;  // the part of it
        int width = 0, height = 0;  // stretched to this size
        int turns = 0;              // then turned this many quarters clockwise
        int flip = 0;               // and mirrored (SDL_RendererFlip bits)
        bool operator==(const Key& other) const;
    };
    /// A copy: bytes R G B A, rows packed.
    struct Copy {
        std::vector<uint8_t> pixels;
        int width = 0, height = 0;
    };

    /// Keeps at most `budgetBytes` of pixels.
    explicit KeptCopies(size_t budgetBytes);

    /// The copy kept for `key`, now the most recently used; null when there is none.
    const Copy* find(const Key& key);
    /// Room for a new copy of `key` of width x height pixels, which the caller fills. It is kept only when
    /// the same copy was made before, not long ago, and fits the budget (the least recently used copies
    /// go to make room): a sprite scaling in is made at a new size every frame, and keeping each of those
    /// would cost fresh memory every frame. Room not kept lasts until the next call.
    Copy& make(const Key& key, int width, int height);
    /// Drops every copy of `picture`.
    void forget(uint64_t picture);
    /// Bytes of pixels kept.
    size_t bytes() const { return bytes_; }
    /// Working pixels that last until the next call (for the steps between the picture and a copy).
    std::vector<uint8_t>& scratch(size_t bytes);

  private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        Copy copy;
    };
    // Removes the entry; its pixels are returned for another copy to use.
    std::vector<uint8_t> drop(std::list<Entry>::iterator entry);

    size_t budget_;
    size_t bytes_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
    std::unordered_set<Key, KeyHash> madeOnce_;  // copies made and not kept, forgotten now and then
    Copy unkept_;
    std::vector<uint8_t> scratch_;
};

}  // namespace bc

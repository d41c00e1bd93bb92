#include "KeptCopies.h"

#include <functional>

namespace bc {

namespace {
// Copies made once that are remembered; more than a screen's sprites, few enough to look up at once.
constexpr size_t kRemembered = 512;
}  // namespace

bool KeptCopies::Key::operator==(const Key& other) const {
    return picture == other.picture && sourceX == other.sourceX && sourceY == other.sourceY &&
           sourceWidth == other.sourceWidth && sourceHeight == other.sourceHeight && width == other.width &&
           height == other.height && turns == other.turns && flip == other.flip;
}

size_t KeptCopies::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint64_t>()(key.picture);
    for (int value : {key.sourceX, key.sourceY, key.sourceWidth, key.sourceHeight, key.width, key.height,
                      key.turns * 4 + key.flip})
        hash = hash * 1000003u ^ std::hash<int>()(value);
    return hash;
}

KeptCopies::KeptCopies(size_t budgetBytes) : budget_(budgetBytes) {}

const KeptCopies::Copy* KeptCopies::find(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, it->second);
    return &it->second->copy;
}

KeptCopies::Copy& KeptCopies::make(const Key& key, int width, int height) {
    const size_t size = size_t(width) * size_t(height) * 4;
    if (auto it = index_.find(key); it != index_.end()) drop(it->second);
    // Kept the second time it is made; a copy made once may well never come again.
    const bool keep = size <= budget_ && madeOnce_.erase(key) != 0;
    if (!keep && size <= budget_) {
        if (madeOnce_.size() >= kRemembered) madeOnce_.clear();
        madeOnce_.insert(key);
    }
    std::vector<uint8_t> storage;
    if (!keep) {
        storage = std::move(unkept_.pixels);
    } else {
        // The oldest copies go; the storage of one of them serves again when it is large enough, which
        // spares the page faults of fresh memory.
        while (bytes_ + size > budget_) {
            std::vector<uint8_t> freed = drop(std::prev(entries_.end()));
            if (freed.capacity() >= size) storage = std::move(freed);
        }
    }
    storage.resize(size);
    Copy copy{std::move(storage), width, height};
    if (!keep) {
        unkept_ = std::move(copy);
        return unkept_;
    }
    bytes_ += size;
    entries_.push_front({key, std::move(copy)});
    index_[key] = entries_.begin();
    return entries_.front().copy;
}

void KeptCopies::forget(uint64_t picture) {
    for (auto it = madeOnce_.begin(); it != madeOnce_.end();)
        it = it->picture == picture ? madeOnce_.erase(it) : std::next(it);
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->key.picture == picture) drop(it);
        it = next;
    }
}

std::vector<uint8_t>& KeptCopies::scratch(size_t bytes) {
    scratch_.resize(bytes);
    return scratch_;
}

std::vector<uint8_t> KeptCopies::drop(std::list<Entry>::iterator entry) {
    std::vector<uint8_t> pixels = std::move(entry->copy.pixels);
    bytes_ -= pixels.size();
    index_.erase(entry->key);
    entries_.erase(entry);
    return pixels;
}

}  // namespace bc

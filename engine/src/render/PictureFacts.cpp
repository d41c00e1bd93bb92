#include "PictureFacts.h"

#include <bit>
#include <cstring>

#include "PixelLoop.h"

namespace bc {

namespace {

// Where an RGBA pixel read as one word holds its alpha.
constexpr uint32_t kAlphaBits = std::endian::native == std::endian::little ? 0xff000000u : 0x000000ffu;

// Ands the alphas of `count` pixels, and ors their differences from `first`, a block at a time so that
// the loop stays a few vector instructions per block and stops soon once both answers are known.
BC_PIXEL_LOOP void scanPixels(const uint8_t* p, size_t count, uint32_t first, bool& opaque, bool& solid) {
    constexpr size_t kBlock = 64;
    uint32_t alphas = ~0u, differs = 0;
    auto scan = [&](size_t from, size_t to) {
        for (size_t k = from; k < to; ++k) {
            uint32_t word;
            std::memcpy(&word, p + k * 4, 4);
            alphas &= word | ~kAlphaBits;
            differs |= word ^ first;
        }
    };
    size_t i = 0;
    for (; i + kBlock <= count && (alphas == ~0u || differs == 0); i += kBlock) scan(i, i + kBlock);
    if (alphas == ~0u || differs == 0) scan(i, count);
    opaque = alphas == ~0u;
    solid = differs == 0;
}

}  // namespace

BC_PIXEL_LOOP void swapRedAndBlue(const uint8_t* __restrict from, uint8_t* __restrict to, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        uint32_t p;
        std::memcpy(&p, from + i * 4, 4);
        p = (p & 0xff00ff00u) | (p & 0xffu) << 16 | (p >> 16 & 0xffu);
        std::memcpy(to + i * 4, &p, 4);
    }
}

PictureFacts::Facts classifyPicture(const Image& image) {
    PictureFacts::Facts facts;
    const size_t count = image.pixels.size() / 4;
    if (count == 0) {
        facts.opaque = facts.solid = true;
        return facts;
    }
    uint32_t first;
    std::memcpy(&first, image.pixels.data(), 4);
    scanPixels(image.pixels.data(), count, first, facts.opaque, facts.solid);
    if (facts.solid) facts.colour = image.at(0, 0);
    return facts;
}

PictureFacts::Entry& PictureFacts::entryOf(const std::shared_ptr<const Image>& image) {
    Entry& entry = entries_[image.get()];
    if (entry.image.expired()) {  // new, or a picture let go whose sweep is still due
        keptBytes_ -= entry.inFrameBytes;
        entry = Entry{};
        entry.image = image;
    }
    entry.lastUse = ++uses_;
    return entry;
}

PictureFacts::Facts PictureFacts::of(const std::shared_ptr<const Image>& image) {
    Entry& entry = entryOf(image);
    if (!entry.scanned) {
        entry.facts = classifyPicture(*image);
        entry.scanned = true;
    }
    return entry.facts;
}

std::shared_ptr<const uint8_t[]> PictureFacts::inFrameOrder(const std::shared_ptr<const Image>& image) {
    Entry& entry = entryOf(image);
    if (!entry.inFrameOrder) {
        const size_t size = image->pixels.size();
        std::shared_ptr<uint8_t[]> pixels(new uint8_t[size]);  // left uninitialised: every byte is written next
        swapRedAndBlue(image->pixels.data(), pixels.get(), size / 4);
        entry.inFrameOrder = std::move(pixels);
        entry.inFrameBytes = size;
        keptBytes_ += size;
        keepWithinBudget(entry);
    }
    return entry.inFrameOrder;
}

void PictureFacts::keepWithinBudget(const Entry& newest) {
    while (keptBytes_ > budget_) {
        Entry* oldest = nullptr;
        for (auto& [key, entry] : entries_)
            if (entry.inFrameOrder && &entry != &newest && (!oldest || entry.lastUse < oldest->lastUse))
                oldest = &entry;
        if (!oldest) return;  // only the newest is kept, however large
        keptBytes_ -= oldest->inFrameBytes;
        oldest->inFrameBytes = 0;
        oldest->inFrameOrder.reset();
    }
}

void PictureFacts::forgetReleased() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.image.expired()) {
            keptBytes_ -= it->second.inFrameBytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bc

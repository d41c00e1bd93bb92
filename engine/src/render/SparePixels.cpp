#include "SparePixels.h"

#include <mutex>

namespace bc {
namespace {

// As many as the headless run lets wait for the writer (four) and one being read: a buffer taken fresh
// is a few hundred page faults.
constexpr size_t kKept = 5;

struct Spares {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> buffers;
};

Spares& spares() {
    static Spares* kept = new Spares;  // never destroyed: the writer may hand back buffers at exit
    return *kept;
}

}  // namespace

std::vector<uint8_t> takeSparePixels(size_t size) {
    std::vector<uint8_t> pixels;
    {
        Spares& s = spares();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (auto it = s.buffers.begin(); it != s.buffers.end(); ++it)
            if (it->capacity() >= size) {
                pixels = std::move(*it);
                s.buffers.erase(it);
                break;
            }
    }
    // A spare found above already has the capacity, so this does not reallocate; only bytes past
    // its old length are zeroed.
    pixels.resize(size);
    return pixels;
}

void giveBackPixels(std::vector<uint8_t>&& pixels) {
    if (pixels.capacity() == 0) return;
    Spares& s = spares();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.buffers.size() < kKept) s.buffers.push_back(std::move(pixels));
}

}  // namespace bc

/*
 * Reads the file on every request and compares it whole with the bytes kept beside the pixels, so
 * a hit saves the decoding but not the reading. A miss checks the size in the header, decodes, and
 * passes the result to keep, which makes room by scanning for the smallest use stamp. Callers
 * share ownership, so a picture let go here lives on while one of them holds it.
 */
#include "DecodedPictures.h"

#include "PictureHeap.h"

#include <cstdio>
#include <optional>

namespace bc {
namespace {

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t chunk[64 * 1024];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

size_t bytesOf(const Image& image) {
    return image.pixels.size();
}

}  // namespace

std::shared_ptr<const Image> DecodedPictures::load(const std::string& path, std::string* refusal) {
    std::optional<std::vector<uint8_t>> file = readFile(path);
    if (!file) return nullptr;
    if (auto it = entries_.find(path); it != entries_.end()) {
        if (it->second.file == *file) {
            it->second.lastUse = ++uses_;
            return it->second.pixels;
        }
        // Subtract before the erase, while the pixels can still be measured. The stale entry must
        // go, since emplace in keep would not replace it.
        used_ -= bytesOf(*it->second.pixels);
        entries_.erase(it);
    }
    if (std::string problem = pictureSizeProblem(file->data(), file->size()); !problem.empty()) {
        if (refusal) *refusal = std::move(problem);
        return nullptr;
    }
    preparePictureHeap();  // before the picture's rows are written
    std::optional<Image> decoded = decodeImage(file->data(), file->size());
    preparePictureHeap();  // for the next one
    if (!decoded) return nullptr;
    auto pixels = std::make_shared<const Image>(std::move(*decoded));
    keep(path, {std::move(*file), pixels, ++uses_});
    return pixels;
}

void DecodedPictures::keep(const std::string& path, Entry entry) {
    const size_t size = bytesOf(*entry.pixels);
    if (size > budget_) return;
    // An entry is left whenever this runs: size alone fits the budget, so exceeding it means used_
    // is above 0.
    while (used_ + size > budget_) {
        auto oldest = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        used_ -= bytesOf(*oldest->second.pixels);
        entries_.erase(oldest);
    }
    used_ += size;
    entries_.emplace(path, std::move(entry));
}

}  // namespace bc

// Decoded pictures kept across texture-cache clears, so a screen entered again does not decode its
// files once more. A picture is reused only when its file still holds the very bytes it was decoded
// from; the least recently asked-for pictures are let go beyond a memory budget.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Image.h"

namespace bc {

class DecodedPictures {
  public:
    /// Keeps at most `budgetBytes` of decoded pixels (a picture larger than that is not kept).
    explicit DecodedPictures(size_t budgetBytes) : budget_(budgetBytes) {}

    /// The pixels of the file at `path`: the kept ones when the file is unchanged, else decoded now.
    /// Null when the file cannot be read, is not a picture or is too large; for the last, `refusal`
    /// (when given) says so (pictureSizeProblem).
    std::shared_ptr<const Image> load(const std::string& path, std::string* refusal = nullptr);

  private:
    struct Entry {
        std::vector<uint8_t> file;  // the bytes the pixels were decoded from
        std::shared_ptr<const Image> pixels;
        uint64_t lastUse = 0;
    };
    void keep(const std::string& path, Entry entry);

    size_t budget_;
    size_t used_ = 0;
    uint64_t uses_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace bc

// How far two renderings of one frame are apart: the OpenGL ES 2 renderer and SDL's software raster
// agree within kFrameTolerance (edges and filtering may differ by a few pixels, colours by a little).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "engine/Image.h"

namespace bc::test {

/// Differences between two pictures of the same size (largest channel difference per pixel).
struct FrameDiff {
    bool sameSize = false;
    double meanDifference = 0;    ///< mean over all pixels, 0..255
    double mismatchedShare = 0;   ///< share of pixels whose difference exceeds kMismatch
    int largestDifference = 0;    ///< 0..255
    static constexpr int kMismatch = 48;
};

/// The agreed tolerance: a mean difference of at most 3 (of 255), and at most 2.5% of the pixels
/// visibly apart. Those are edges of turned or scaled pictures, which the software raster samples
/// nearest where the GLES renderer filters; a misplaced, flipped or wrongly blended picture is far over.
struct FrameTolerance {
    double meanDifference = 3.0;
    double mismatchedShare = 0.025;
};
inline constexpr FrameTolerance kFrameTolerance{};

inline FrameDiff diffFrames(const Image& a, const Image& b) {
    FrameDiff diff;
    diff.sameSize = a.width == b.width && a.height == b.height && !a.empty();
    if (!diff.sameSize) return diff;
    double total = 0;
    size_t mismatched = 0;
    for (size_t i = 0; i < a.pixels.size(); i += 4) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])));
        total += largest;
        mismatched += largest > FrameDiff::kMismatch ? 1 : 0;
        diff.largestDifference = std::max(diff.largestDifference, largest);
    }
    const double pixels = double(a.pixels.size() / 4);
    diff.meanDifference = total / pixels;
    diff.mismatchedShare = double(mismatched) / pixels;
    return diff;
}

inline bool withinTolerance(const FrameDiff& diff, FrameTolerance tolerance = kFrameTolerance) {
    return diff.sameSize && diff.meanDifference <= tolerance.meanDifference &&
           diff.mismatchedShare <= tolerance.mismatchedShare;
}

inline std::ostream& operator<<(std::ostream& out, const FrameDiff& diff) {
    if (!diff.sameSize) return out << "frames of different sizes";
    return out << "mean difference " << diff.meanDifference << ", " << diff.mismatchedShare * 100
               << "% of pixels apart by more than " << FrameDiff::kMismatch << ", largest " << diff.largestDifference;
}

}  // namespace bc::test

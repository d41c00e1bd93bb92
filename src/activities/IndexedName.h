// Names that take an object's index: the stage files number their nodes and animations
// ("itemAni" + 2 is "itemAni2").
#pragma once

#include <string>

/// `base` followed by `i` in decimal.
inline std::string indexed(const char* base, int i) {
    return base + std::to_string(i);
}

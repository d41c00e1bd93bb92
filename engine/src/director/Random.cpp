// xoroshiro128** seeded through splitmix64: small, fast and identical on every platform, unlike the
// standard library's distributions.
#include "engine/Random.h"

namespace bc {
namespace {

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::reseed(uint64_t seed) {
    uint64_t x = seed;
    state_[0] = splitmix(x);
    state_[1] = splitmix(x);
}

uint32_t Random::next() {
    uint64_t s0 = state_[0], s1 = state_[1];
    uint64_t result = rotl(s0 * 5, 7) * 9;
    s1 ^= s0;
    state_[0] = rotl(s0, 24) ^ s1 ^ (s1 << 16);
    state_[1] = rotl(s1, 37);
    return static_cast<uint32_t>(result >> 32);
}

uint32_t Random::below(uint32_t bound) {
    if (bound == 0) return 0;
    // Reject the low values that would make some residues more likely than others.
    uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    for (;;) {
        uint32_t r = next();
        if (r >= threshold) return r % bound;
    }
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    auto span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
    if (span > 0xffffffffull) return static_cast<int>(lo + static_cast<int64_t>(next()));
    return static_cast<int>(lo + static_cast<int64_t>(below(static_cast<uint32_t>(span))));
}

double Random::unit() {
    uint64_t hi = next(), lo = next();
    return static_cast<double>(((hi << 32) | lo) >> 11) * 0x1.0p-53;
}

}  // namespace bc

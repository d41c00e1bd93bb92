// The engine's one seeded random source: the same seed gives the same run.
#pragma once

#include <cstdint>

namespace bc {

/// A small, fast, portable pseudo-random generator (the same numbers on every platform).
class Random {
  public:
    /// A generator starting the sequence of `seed`.
    explicit Random(uint64_t seed = 1) { reseed(seed); }
    /// Restarts the sequence from `seed`.
    void reseed(uint64_t seed);
    /// A uniform 32-bit value.
    uint32_t next();
    /// A uniform integer in [0, bound); 0 when bound is 0.
    uint32_t below(uint32_t bound);
    /// A uniform integer in [lo, hi] (both inclusive; hi < lo gives lo).
    int range(int lo, int hi);
    /// A uniform double in [0, 1).
    double unit();
    /// A uniform float in [lo, hi).
    float uniform(float lo, float hi) { return lo + static_cast<float>(unit()) * (hi - lo); }
    /// A uniform float in [-1, 1) (for "± variance" terms).
    float signedUnit() { return uniform(-1.0f, 1.0f); }

  private:
    uint64_t state_[2] = {0, 0};
};

}  // namespace bc

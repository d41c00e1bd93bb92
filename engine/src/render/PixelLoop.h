// Marks the hot pixel loops: on x86-64 each is built twice, for AVX2 and for the baseline, and the loader
// picks the one the processor runs; elsewhere (the browser build among them) once, for whatever the
// target has. Helpers such a loop calls must be inlined into it to share its instruction set.
#pragma once

#if defined(__x86_64__) && defined(__GNUC__)
#define BC_PIXEL_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define BC_PIXEL_LOOP
#endif
#define BC_PIXEL_INLINE inline __attribute__((always_inline))

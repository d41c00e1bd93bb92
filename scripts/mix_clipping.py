#!/usr/bin/env python3
"""Clipped samples and peak level of the game's sound over the whole playthrough, as a player hears it.

    scripts/mix_clipping.py [BUILD_DIR]       (default build/release)

Plays tests/e2e/playthrough/WholeGame.input in a window (SDL's dummy video driver, so no display is
needed) with SDL's disk audio driver, which writes the mixed output (44.1 kHz, 16-bit, stereo) to a
file, then counts the samples at full scale (a sum the mixer cut off) and prints them by second with
the peak level. The window paces the game in real time: the run takes as long as the playthrough,
about 11 minutes.
"""
import array
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FRAME_SAMPLES = 2  # stereo
RATE = 44100


def db(level):
    return 20 * math.log10(max(level, 1) / 32768)


def measure(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    second = RATE * FRAME_SAMPLES
    clipped, peak = {}, 0
    for start in range(0, len(samples), second):
        chunk = samples[start:start + second]
        high, low = max(chunk, default=0), min(chunk, default=0)
        peak = max(peak, high, -low)
        if high >= 32767 or low <= -32768:
            clipped[start // second] = sum(1 for s in chunk if s >= 32767 or s <= -32768)
    return len(samples) / second, clipped, peak


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "release")
    game = os.path.join(build, "src", "brightchores")
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "mix.raw")
        env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=out, SDL_VIDEODRIVER="dummy")
        subprocess.run([game, "--data-dir", os.path.join(work, "data"), "--input",
                        os.path.join(ROOT, "tests", "e2e", "playthrough", "WholeGame.input")],
                       env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seconds, clipped, peak = measure(out)
    print(f"{seconds:.0f} s of sound, clipped samples: {sum(clipped.values())}, peak {db(peak):.2f} dBFS")
    for at, count in sorted(clipped.items()):
        print(f"  {at:4d} s: {count}")


if __name__ == "__main__":
    main()

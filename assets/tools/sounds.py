"""Sound recipes (sounds/recipes.json) turned into tool commands.

Every sound is made in a scratch folder: synthesised or spoken into WAV files, shaped with sox, then
encoded to the type its name asks for. sox runs in repeatable mode (-R: fixed dither seed) and lame
writes no ID3 tag and no replay gain, so the same recipe always gives the same bytes. lame does write
its header frame with the encoder delay and padding: decoders that read it trim the silence the
encoder adds at both ends, so "bg.mp3" loops without a gap and a voice starts on its first syllable.

Recipe kinds:
- "say": a spoken line (espeak-ng), with the voice settings of the file's "voice" block.
- "sox": sox effect arguments applied to silence (`sox -n out.wav <args>`), for one-shot effects.
- "notes": a sequence of short notes, each a wave, a note name and a length, then shared effects.
- "music": the background loop, composed in `music()` below.
"""

RATE = "44100"
# Peak levels in dBFS. Every recipe peaks at -3 dBFS at most (the loudest, the voices, at -3), so that
# the encoder's overshoot stays under full scale; the music sits well below the voices.
VOICE_PEAK_DB = -3
MUSIC_PEAK_DB = -14
SOX = ["sox", "-R", "-V1"]
WAV = ["-r", RATE, "-c", "1", "-b", "16"]


def encode(name, bitrate):
    """The last step: out.wav to out.<ext>."""
    if name.endswith(".wav"):
        return [SOX + ["mix.wav"] + WAV + ["out.wav"]]
    return [SOX + ["mix.wav"] + WAV + ["mix16.wav"],
            ["lame", "--quiet", "--noreplaygain", "-m", "m", "--cbr", "-b", str(bitrate), "mix16.wav",
             "out.mp3"]]


def say(text, voice):
    speak = ["espeak-ng", "-v", voice["voice"], "-p", str(voice["pitch"]), "-s", str(voice["speed"]),
             "-a", str(voice.get("amplitude", 150)), "-w", "speech.wav", text]
    # A little brightness and room make the synthetic voice warmer; padding keeps the first
    # syllable from being clipped by players that open the device late.
    shape = SOX + ["speech.wav"] + WAV + ["mix.wav", "highpass", "90", "lowpass", "7500", "treble", "2",
                                          "reverb", "12", "50", "40", "pad", "0.04", "0.15", "gain", "-n",
                                          str(VOICE_PEAK_DB)]
    return [speak, shape]


def notes(recipe):
    chain = []
    for i, (wave, note, length) in enumerate(recipe["seq"]):
        if i:
            chain.append(":")
        if note == "rest":
            chain += ["synth", str(length), "sine", "0", "vol", "0"]
        else:
            decay = str(recipe.get("decay", length))
            chain += ["synth", str(length), wave, note, "fade", "q", "0.004", str(length), decay]
    return [SOX + ["-n"] + WAV + ["raw.wav"] + chain,
            SOX + ["raw.wav"] + WAV + ["mix.wav"] + recipe.get("effects", []) + ["gain", "-n",
                                                                                  str(recipe.get("gain", -3))]]


# The background loop: eight bars at 92 BPM (20.87 s), a soft pad of three sine voices per chord under a
# plucked melody. Chords overlap by their fades, and the last bar hands over to the first, so the file
# loops without a seam.
BEAT = 0.652
BAR = 4 * BEAT
CHORDS = [("C3", "E3", "G3"), ("G2", "D3", "B3"), ("A2", "E3", "C4"), ("F2", "C3", "A3"),
          ("C3", "E3", "G3"), ("A2", "E3", "C4"), ("F2", "C3", "A3"), ("G2", "D3", "B3")]
# One bar = eight eighth notes; "-" holds the previous note, "." is a rest.
MELODY = ["E5 - G5 - C6 - G5 -", "D5 - G5 - B5 - G5 -", "C5 - E5 - A5 - G5 E5", "F5 - A5 - C6 - A5 -",
          "E5 - G5 - C6 - E6 -", "C6 - A5 - E5 - C5 -", "A4 - C5 - F5 - A5 -", "G5 - F5 - D5 - B4 -"]


def music():
    steps = []
    mix = []
    for i, chord in enumerate(CHORDS):
        start = i * BAR
        length = BAR + 0.4
        synth = ["synth", f"{length:.3f}", "sine", chord[0]]
        for n in chord[1:]:
            synth += ["synth", f"{length:.3f}", "sine", "mix", n]
        name = f"pad{i}.wav"
        pad_head = f"{start - 0.2:.3f}" if i else "0"
        steps.append(SOX + ["-n"] + WAV + [name] + synth +
                     ["tremolo", "3", "20", "fade", "h", "0.4", f"{length:.3f}", "0.4", "vol", "0.22",
                      "pad", pad_head])
        mix.append(name)
    # The first chord's fade-in overlaps the last chord's fade-out once the file loops: the 0.2 s that
    # the last pad runs past the end is folded onto the start below.
    total = len(CHORDS) * BAR
    chain = []
    for bar in MELODY:
        tokens = bar.split()
        j = 0
        while j < len(tokens):
            held = 1
            while j + held < len(tokens) and tokens[j + held] == "-":
                held += 1
            length = held * BEAT / 2
            if chain:
                chain.append(":")
            if tokens[j] == ".":
                chain += ["synth", f"{length:.4f}", "sine", "0", "vol", "0"]
            else:
                chain += ["synth", f"{length:.4f}", "pluck", tokens[j], "fade", "q", "0.005", f"{length:.4f}",
                          "0.08", "vol", "0.5"]
            j += held
    steps.append(SOX + ["-n"] + WAV + ["melody.wav"] + chain)
    steps.append(SOX + ["melody.wav"] + WAV + ["melody2.wav", "lowpass", "4000", "reverb", "30", "50", "60"])
    steps.append(SOX + ["-m"] + mix + ["melody2.wav"] + WAV + ["long.wav", "pad", "0", "1"])
    # Fold the tail past the loop point back onto the start, then cut at exactly eight bars.
    steps.append(SOX + ["long.wav"] + WAV + ["tail.wav", "trim", f"{total:.4f}"])
    steps.append(SOX + ["long.wav"] + WAV + ["body.wav", "trim", "0", f"{total:.4f}"])
    # Quiet enough to sit under the voices and effects, which play at full gain.
    steps.append(SOX + ["-m", "body.wav", "tail.wav"] + WAV + ["mix.wav", "trim", "0", f"{total:.4f}", "gain", "-n",
                                                               str(MUSIC_PEAK_DB)])
    return steps


def generate(recipes):
    voice = recipes["voice"]
    jobs = {}
    for name, r in recipes["sounds"].items():
        if "say" in r:
            steps = say(r["say"], dict(voice, **r.get("voice", {})))
        elif "sox" in r:
            steps = [SOX + ["-n"] + WAV + ["mix.wav"] + r["sox"]]
        elif "notes" in r:
            steps = notes(r["notes"])
        elif r.get("music") == "loop":
            steps = music()
        else:
            raise ValueError(f"{name}: unknown recipe {sorted(r)}")
        jobs[name] = steps + encode(name, r.get("bitrate", 64))
    return jobs

// Audio: one background track and any number of sound effects.
//
// Names are resolved through the search paths. A missing or undecodable file logs one line and
// plays nothing. Backends: SDL2_mixer for the desktop, a recorder for tests and headless runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileUtils.h"

namespace bc {

/// What every backend scales each source (the music and every effect, after its own gain) by before
/// they are summed: 6 dB of headroom, so that two sources at full scale, or several at the -3 dBFS the
/// sound recipes peak at (praise voices on quick drops overlap), add up without clipping.
inline constexpr float kMixHeadroom = 0.5f;

/// The id playEffect returns when nothing plays (missing file, no device).
inline constexpr unsigned kNoEffect = 0;

/// Background music and sound effects.
class AudioEngine {
  public:
    virtual ~AudioEngine() = default;

    /// Starts `file` as the background track from its beginning, replacing the current one (which
    /// stops also when `file` cannot play).
    virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
    /// Stops the background track.
    virtual void stopBackgroundMusic() = 0;
    /// Sets the background volume (clamped to 0.0 to 1.0); the track keeps playing where it is.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    /// The background volume last set (1.0 initially).
    virtual float backgroundMusicVolume() const = 0;

    /// Plays an effect; pitch 1.0 is the recorded pitch, pan -1 left to 1 right, gain 0 to 1.
    /// Returns a fresh id, or kNoEffect when nothing plays.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                                float pan = 0.0f, float gain = 1.0f) = 0;
    /// Stops one effect (nothing when it has ended already).
    virtual void stopEffect(unsigned id) = 0;
    /// Stops every playing effect, looping ones included.
    virtual void stopAllEffects() = 0;
};

/// One call made to a RecordingAudio.
struct AudioCall {
    double time = 0;     ///< clock value when the call was made
    std::string what;    ///< "music", "stopMusic", "volume", "effect", "stopEffect", "stopEffects"
    std::string file;    ///< the name as given (music and effect)
    bool found = false;  ///< the name resolved to a file (music and effect)
    /// Whether the music or effect was asked to loop.
    bool loop = false;
    float volume = 0;  ///< "volume": the clamped volume
    /// "effect": the pitch, pan and gain given.
    float pitch = 1, pan = 0, gain = 1;
    unsigned id = kNoEffect;  ///< "effect": the id returned; "stopEffect": the id given
};

/// Plays nothing and records every call with the clock's time.
class RecordingAudio : public AudioEngine {
  public:
    /// `resolve` finds the files (a missing one is logged as a miss); `clock` stamps the calls.
    RecordingAudio(PathResolver resolve, std::function<double()> clock);

    void playBackgroundMusic(const std::string& file, bool loop = true) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    float backgroundMusicVolume() const override { return volume_; }
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    /// Every call so far, oldest first.
    const std::vector<AudioCall>& calls() const { return calls_; }
    /// Forgets the recorded calls (ids keep counting).
    void clearCalls() { calls_.clear(); }
    /// The background track now playing ("" when none).
    const std::string& currentMusic() const { return music_; }

  private:
    AudioCall stamp(const char* what) const;

    PathResolver resolve_;
    std::function<double()> clock_;
    std::vector<AudioCall> calls_;
    std::string music_;
    float volume_ = 1.0f;
    unsigned nextId_ = 1;
};

/// While the log is echoed (--log), writes the line every backend writes when a sound is asked to
/// start: "play sound: FILE", with " looped" after it for a looping sound. Written whether or not the
/// file plays, so a log reads the same in a window, headless and in the browser.
void logSoundStart(const std::string& file, bool loop);

/// The SDL2_mixer backend. Opens the audio device itself; without a device it logs once and stays
/// silent. Pitch is approximated by resampling the effect (speed changes with pitch).
std::unique_ptr<AudioEngine> createMixerAudio(PathResolver resolve);

}  // namespace bc

// The SDL2_mixer audio backend: the background track is mixer "music", effects are chunks on
// mixer channels. The mixer adds channels with no headroom of its own (a sum past full scale is cut
// off), so every source plays at kMixHeadroom of its level. Decoded chunks are cached per file. Pitch
// is approximated by resampling a copy of the decoded chunk (linear interpolation), so a higher pitch
// also plays faster, like a tape.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace bc {
namespace {

// Also the length of channelIds_, which is indexed by mixer channel number, so both must stay
// equal.
constexpr int kChannels = 32;

class MixerAudio : public AudioEngine {
  public:
    // Failure to get a device is not fatal: the object stays usable, open_ stays false and the
    // methods below skip the mixer.
    explicit MixerAudio(PathResolver resolve) : resolve_(std::move(resolve)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log("audio: no audio device (%s); sounds are off", SDL_GetError());
            return;
        }
        // Set before the device is opened, so the destructor shuts the subsystem down even when
        // Mix_OpenAudio fails.
        sdlAudio_ = true;
        Mix_Init(MIX_INIT_MP3);
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            log("audio: cannot open the audio device (%s); sounds are off", Mix_GetError());
            return;
        }
        open_ = true;
        Mix_AllocateChannels(kChannels);
        channelIds_.assign(kChannels, kNoEffect);
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may have been opened with other settings than those asked for. Loaded chunks
        // are in the device's format, and resample reads them as 16-bit samples, so any other
        // format turns pitch changes off.
        Mix_QuerySpec(&frequency, &format, &channels);
        deviceChannels_ = channels;
        canResample_ = format == AUDIO_S16SYS && channels > 0;
    }

    // Playback halts before anything is freed, and music and chunks are freed while the mixer is
    // still open. chunks_ can hold null for failed decodes; pitched_ never does.
    ~MixerAudio() override {
        if (open_) {
            Mix_HaltChannel(-1);
            Mix_HaltMusic();
            if (music_) Mix_FreeMusic(music_);
            for (auto& [key, chunk] : chunks_)
                if (chunk) Mix_FreeChunk(chunk);
            for (auto& [key, chunk] : pitched_) Mix_FreeChunk(chunk);
            Mix_CloseAudio();
        }
        if (sdlAudio_) {
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    void playBackgroundMusic(const std::string& file, bool loop) override {
        logSoundStart(file, loop);
        // Looked up before the open_ check, so a missing file is logged even on a machine without
        // sound.
        std::string path = find(file);
        if (!open_) return;
        // The new track replaces the old one even when it cannot play: the old one stops either way.
        Mix_HaltMusic();
        if (path.empty()) return;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (!music) {
            log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
            return;
        }
        // The halted old track is kept until a new one has loaded; after a failed load music_
        // still owns it and the destructor frees it.
        if (music_) Mix_FreeMusic(music_);
        music_ = music;
        Mix_VolumeMusic(mixerVolume(volume_ * kMixHeadroom));
        // Mix_PlayMusic takes 1 for a single play, while Mix_PlayChannel counts repeats and takes
        // 0 for the same.
        if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
            log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
    }

    void stopBackgroundMusic() override {
        if (open_) Mix_HaltMusic();
    }

    void setBackgroundMusicVolume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        // Changes the level only; the track plays on.
        if (open_) Mix_VolumeMusic(mixerVolume(volume_ * kMixHeadroom));
    }

    float backgroundMusicVolume() const override { return volume_; }

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        logSoundStart(file, loop);
        std::string path = find(file);
        if (path.empty() || !open_) return kNoEffect;
        Mix_Chunk* chunk = chunkFor(path, pitch);
        if (!chunk) return kNoEffect;
        // Picks an idle channel; with none free the new effect is dropped rather than cutting off
        // one that is sounding.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) {
            log("audio: all %d channels busy, %s not played", kChannels, file.c_str());
            return kNoEffect;
        }
        // Volume and panning belong to the channel and outlast the effect, so both are set anew
        // before each play.
        Mix_Volume(channel, mixerVolume(std::clamp(gain, 0.0f, 1.0f) * kMixHeadroom));
        // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan 0 gives 255
        // on both.
        pan = std::clamp(pan, -1.0f, 1.0f);
        auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1)));
        auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1)));
        Mix_SetPanning(channel, left, right);  // 255/255 removes the panning effect again
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            log("audio: cannot play %s: %s", path.c_str(), Mix_GetError());
            return kNoEffect;
        }
        unsigned id = nextId_++;
        // When the counter wraps round to kNoEffect it skips on to 1, so a playing effect is not
        // given the id that means failure.
        if (nextId_ == kNoEffect) nextId_ = 1;
        // Overwrites the id of the effect that last used this channel, so a late stopEffect with
        // that old id finds no match and cannot silence the new sound.
        channelIds_[channel] = id;
        return id;
    }

    // Entries are not cleared when an effect ends by itself; halting its idle channel then changes
    // nothing.
    void stopEffect(unsigned id) override {
        if (!open_ || id == kNoEffect) return;
        for (int channel = 0; channel < kChannels; ++channel)
            if (channelIds_[channel] == id) {
                Mix_HaltChannel(channel);
                channelIds_[channel] = kNoEffect;
            }
    }

    void stopAllEffects() override {
        if (!open_) return;
        // Channel -1 means all effect channels; the music is separate and plays on.
        Mix_HaltChannel(-1);
        std::fill(channelIds_.begin(), channelIds_.end(), kNoEffect);
    }

  private:
    // Expects 0 to 1 and scales to the mixer's 0 to 128, so 0.5 becomes 64.
    static int mixerVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

    // Returns an empty path, after logging the miss, when there is no resolver or it does not know
    // the file.
    std::string find(const std::string& file) {
        std::string path = resolve_ ? resolve_(file) : "";
        if (path.empty()) logMiss(file, "", "sound");
        return path;
    }

    // Decodes a file once, then derives pitched copies from it. The caches own the returned chunk,
    // so callers must not free it.
    Mix_Chunk* chunkFor(const std::string& path, float pitch) {
        auto it = chunks_.find(path);
        if (it == chunks_.end()) {
            Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
            // A failed decode is remembered as null so the file is not decoded again and again.
            it = chunks_.emplace(path, chunk).first;
            if (!chunk) {
                log("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
                return nullptr;
            }
        }
        if (!it->second) {
            log("audio: cannot decode %s", path.c_str());
            return nullptr;
        }
        // An unusable pitch, or one within half a percent of normal such as 1.004, plays the
        // decoded chunk as it is.
        if (!std::isfinite(pitch) || pitch <= 0 || std::fabs(pitch - 1.0f) < 0.005f || !canResample_)
            return it->second;
        // Rounding lets near pitches share one copy: 1.249 and 1.251 both become 125. The limits
        // keep copies between a quarter and four times the speed, so pitch 5 plays as 400.
        int hundredths = std::clamp(static_cast<int>(std::lround(pitch * 100)), 25, 400);
        auto key = std::make_pair(path, hundredths);
        auto p = pitched_.find(key);
        if (p != pitched_.end()) return p->second;
        Mix_Chunk* copy = resample(it->second, hundredths / 100.0);
        if (copy) pitched_.emplace(key, copy);
        // If no copy could be made the effect plays at its normal pitch; the failure is not
        // cached, so the next call tries again.
        return copy ? copy : it->second;
    }

    // Plays `source` `rate` times as fast: frame i of the copy is frame i * rate of the source.
    Mix_Chunk* resample(const Mix_Chunk* source, double rate) const {
        const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
        // A frame is one sample per channel: 176400 bytes of stereo are 44100 frames, and rate 2
        // leaves 22050. Interpolation needs two neighbouring frames, hence the minimum below.
        size_t inFrames = source->alen / (sizeof(Sint16) * deviceChannels_);
        size_t outFrames = static_cast<size_t>(inFrames / rate);
        if (inFrames < 2 || outFrames == 0) return nullptr;
        size_t bytes = outFrames * deviceChannels_ * sizeof(Sint16);
        auto* out = static_cast<Sint16*>(SDL_malloc(bytes));
        auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (!out || !chunk) {
            SDL_free(out);
            SDL_free(chunk);
            return nullptr;
        }
        for (size_t i = 0; i < outFrames; ++i) {
            double at = i * rate;
            // Stops at the last pair so that j + 1 stays inside the source. With 4 frames at rate
            // 0.5, output frame 7 lies at 3.5: j becomes 2 and t is capped at 1, which repeats the
            // last frame.
            size_t j = std::min(static_cast<size_t>(at), inFrames - 2);
            double t = std::min(1.0, at - j);
            for (int c = 0; c < deviceChannels_; ++c) {
                double a = in[j * deviceChannels_ + c], b = in[(j + 1) * deviceChannels_ + c];
                out[i * deviceChannels_ + c] = static_cast<Sint16>(std::lround(a + (b - a) * t));
            }
        }
        chunk->allocated = 1;  // Mix_FreeChunk then releases both with SDL_free
        chunk->abuf = reinterpret_cast<Uint8*>(out);
        chunk->alen = static_cast<Uint32>(bytes);
        chunk->volume = source->volume;
        return chunk;
    }

    PathResolver resolve_;
    // Kept apart from open_ because the subsystem can be running while the mixer device failed to
    // open.
    bool sdlAudio_ = false;
    bool open_ = false;
    bool canResample_ = false;
    int deviceChannels_ = 2;
    float volume_ = 1.0f;
    // The last track loaded, owned here, whether or not it is playing.
    Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> chunks_;
    // Keyed by path and pitch in hundredths; entries stay until the engine is destroyed, since a
    // channel may still be playing one.
    std::map<std::pair<std::string, int>, Mix_Chunk*> pitched_;
    // The id of the effect last started on each channel; empty when the device did not open, so
    // check open_ before indexing.
    std::vector<unsigned> channelIds_;
    unsigned nextId_ = 1;
};

}  // namespace

// Returns an engine even when no device opens; it then logs and stays silent.
std::unique_ptr<AudioEngine> createMixerAudio(PathResolver resolve) {
    return std::make_unique<MixerAudio>(std::move(resolve));
}

}  // namespace bc

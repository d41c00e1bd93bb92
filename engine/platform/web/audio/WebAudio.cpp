// Audio in the browser: Web Audio plays the music and effects from the page's files.
//
// Browsers let an audio context run only after the person first touches, clicks or presses a key,
// and warn about one made earlier; so the context is made by that first gesture. Music asked for
// before then starts with it; effects asked for before then are skipped (a burst of queued sounds on
// the first tap would be wrong). Files are decoded once on first use and kept. The context is
// suspended while the page is away (hidden, or held upright), and closed when the game ends.
#include <emscripten/emscripten.h>

#include <algorithm>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace bc {
namespace {

// clang-format off
EM_JS(void, bc_audio_init, (), {
    if (Module.bcAudio !== undefined) return;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) { Module.bcAudio = null; return; }
    var audio = {context: null, buffers: {}, effects: {}, music: null, musicFile: "", musicLoop: false,
                 musicVolume: 1, musicGain: null, ended: false};
    var away = function() { return document.visibilityState === "hidden" || Module.bcUpright(); };
    var follow = function() {
        if (!audio.context || audio.ended) return;
        if (away()) audio.context.suspend();
        else audio.context.resume();
    };
    // The events that let a page start sound (a finger's lift, not its touch; not every key).
    var gestures = ["touchend", "pointerup", "mousedown", "keydown"];
    var unlock = function() {
        if (audio.ended || (navigator.userActivation && !navigator.userActivation.isActive)) return;
        if (!audio.context) {
            audio.context = new Context();
            audio.musicGain = audio.context.createGain();
            audio.musicGain.gain.value = audio.musicVolume;
            audio.musicGain.connect(audio.context.destination);
            if (audio.musicFile) audio.startMusic(audio.musicFile, audio.musicLoop);
        }
        follow();
        if (audio.context.state === "running") {
            gestures.forEach(function(kind) { window.removeEventListener(kind, unlock, {capture: true}); });
        }
    };
    gestures.forEach(function(kind) {
        window.addEventListener(kind, unlock, {capture: true, passive: true});
    });
    document.addEventListener("visibilitychange", follow);
    var upright = matchMedia("(orientation: portrait)");
    if (upright.addEventListener) upright.addEventListener("change", follow);
    else upright.addListener(follow);  // older Safari
    audio.decoded = function(path) {
        if (!audio.buffers[path]) {
            var bytes = FS.readFile(path);
            audio.buffers[path] = audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
                .catch(function(error) { console.warn("audio: cannot decode " + path + ": " + error); return null; });
        }
        return audio.buffers[path];
    };
    audio.stopMusic = function() {
        if (audio.music) { try { audio.music.stop(); } catch (e) {} audio.music = null; }
    };
    audio.startMusic = function(path, loop) {
        audio.decoded(path).then(function(buffer) {
            if (!buffer || audio.ended || audio.musicFile !== path || audio.music) return;  // replaced meanwhile
            var source = audio.context.createBufferSource();
            source.buffer = buffer;
            source.loop = loop;
            source.connect(audio.musicGain);
            source.start();
            audio.music = source;
            source.onended = function() { if (audio.music === source) audio.music = null; };
        });
    };
    // The game is over: every sound stops and the context is let go; nothing starts again.
    audio.end = function() {
        audio.ended = true;
        audio.stopMusic();
        Object.keys(audio.effects).forEach(function(id) {
            var effect = audio.effects[id];
            effect.stopped = true;
            if (effect.source) { try { effect.source.stop(); } catch (e) {} }
        });
        audio.effects = {};
        gestures.forEach(function(kind) { window.removeEventListener(kind, unlock, {capture: true}); });
        if (audio.context) return audio.context.close();
        return Promise.resolve();
    };
    Module.bcAudio = audio;
});

EM_JS(void, bc_audio_play_music, (const char* pathText, int loop, float volume), {
    var audio = Module.bcAudio;
    if (!audio || audio.ended) return;
    audio.stopMusic();
    var path = UTF8ToString(pathText);
    audio.musicFile = path;
    audio.musicLoop = !!loop;
    audio.musicVolume = volume;
    if (!audio.context) return;  // starts with the first gesture
    audio.musicGain.gain.value = volume;
    if (path) audio.startMusic(path, !!loop);
});

EM_JS(void, bc_audio_music_volume, (float volume), {
    var audio = Module.bcAudio;
    if (!audio) return;
    audio.musicVolume = volume;
    if (audio.musicGain) audio.musicGain.gain.value = volume;
});

EM_JS(int, bc_audio_play_effect, (const char* pathText, unsigned id, int loop, float pitch, float pan, float gain), {
    var audio = Module.bcAudio;
    if (!audio || !audio.context || audio.context.state !== "running") return 0;
    var path = UTF8ToString(pathText);
    audio.effects[id] = {source: null, stopped: false};
    audio.decoded(path).then(function(buffer) {
        var effect = audio.effects[id];
        if (!buffer || !effect || effect.stopped) { delete audio.effects[id]; return; }
        var source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = !!loop;
        source.playbackRate.value = pitch;
        var level = audio.context.createGain();
        level.gain.value = gain;
        var node = source;
        if (audio.context.createStereoPanner) {
            var panner = audio.context.createStereoPanner();
            panner.pan.value = pan;
            source.connect(panner);
            node = panner;
        }
        node.connect(level);
        level.connect(audio.context.destination);
        effect.source = source;
        source.onended = function() { delete audio.effects[id]; };
        source.start();
    });
    return 1;
});

EM_JS(void, bc_audio_stop_effect, (unsigned id), {
    var audio = Module.bcAudio;
    var effect = audio && audio.effects[id];
    if (!effect) return;
    effect.stopped = true;
    if (effect.source) { try { effect.source.stop(); } catch (e) {} }
    delete audio.effects[id];
});

EM_JS(void, bc_audio_stop_all_effects, (), {
    var audio = Module.bcAudio;
    if (!audio) return;
    Object.keys(audio.effects).forEach(function(id) {
        var effect = audio.effects[id];
        effect.stopped = true;
        if (effect.source) { try { effect.source.stop(); } catch (e) {} }
    });
    audio.effects = {};
});
// clang-format on

class WebAudio final : public AudioEngine {
  public:
    explicit WebAudio(PathResolver resolve) : resolve_(std::move(resolve)) { bc_audio_init(); }
    // Silences the page but leaves its context and decoded files in Module.bcAudio, where a later
    // WebAudio finds and reuses them.
    ~WebAudio() override {
        bc_audio_play_music("", 0, volume_);
        bc_audio_stop_all_effects();
    }

    void playBackgroundMusic(const std::string& file, bool loop) override {
        logSoundStart(file, loop);
        // The new track replaces the old one even when it cannot play: the old one stops either way.
        bc_audio_play_music(find(file).c_str(), loop ? 1 : 0, volume_ * kMixHeadroom);
    }

    void stopBackgroundMusic() override { bc_audio_play_music("", 0, volume_ * kMixHeadroom); }

    void setBackgroundMusicVolume(float volume) override {
        volume_ = std::clamp(volume, 0.0f, 1.0f);
        bc_audio_music_volume(volume_ * kMixHeadroom);  // changes the level only; the track plays on
    }

    float backgroundMusicVolume() const override { return volume_; }

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        logSoundStart(file, loop);
        const std::string path = find(file);
        if (path.empty()) return kNoEffect;
        const unsigned id = nextId_++;
        if (nextId_ == kNoEffect) nextId_ = 1;
        if (!bc_audio_play_effect(path.c_str(), id, loop ? 1 : 0, std::clamp(pitch, 0.25f, 4.0f),
                                  std::clamp(pan, -1.0f, 1.0f), std::clamp(gain, 0.0f, 1.0f) * kMixHeadroom))
            return kNoEffect;
        return id;
    }

    void stopEffect(unsigned id) override {
        if (id != kNoEffect) bc_audio_stop_effect(id);
    }

    void stopAllEffects() override { bc_audio_stop_all_effects(); }

  private:
    std::string find(const std::string& file) {
        std::string path = resolve_ ? resolve_(file) : "";
        if (path.empty()) logMiss(file, "", "sound");
        return path;
    }

    PathResolver resolve_;
    float volume_ = 1.0f;
    unsigned nextId_ = 1;
};

}  // namespace

std::unique_ptr<AudioEngine> createWebAudio(PathResolver resolve) {
    return std::make_unique<WebAudio>(std::move(resolve));
}

}  // namespace bc

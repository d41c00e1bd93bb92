/*
 * Nothing here makes a sound. Each request, to start, stop or change volume, is stamped with the
 * clock's time and appended to calls_, so the list keeps the order in which sounds were asked for.
 * The resolver alone decides whether a file counts as found; found effects get a fresh id, as if
 * they were playing.
 */
#include <algorithm>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace bc {

RecordingAudio::RecordingAudio(PathResolver resolve, std::function<double()> clock)
    : resolve_(std::move(resolve)), clock_(std::move(clock)) {}

AudioCall RecordingAudio::stamp(const char* what) const {
    AudioCall call;
    // Without a clock the calls carry time 0, so only their order in calls_ tells them apart.
    call.time = clock_ ? clock_() : 0.0;
    call.what = what;
    return call;
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    logSoundStart(file, loop);
    AudioCall call = stamp("music");
    call.file = file;
    call.loop = loop;
    call.volume = volume_;
    call.found = resolve_ && !resolve_(file).empty();
    if (!call.found) logMiss(file, "", "sound");
    // A missing file also clears the current track, so a failed start still ends the previous
    // music.
    music_ = call.found ? file : "";
    calls_.push_back(call);
}

void RecordingAudio::stopBackgroundMusic() {
    music_.clear();
    calls_.push_back(stamp("stopMusic"));
}

void RecordingAudio::setBackgroundMusicVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioCall call = stamp("volume");
    call.volume = volume_;
    calls_.push_back(call);
}

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    logSoundStart(file, loop);
    AudioCall call = stamp("effect");
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    call.found = resolve_ && !resolve_(file).empty();
    // A miss uses up no id.
    if (call.found)
        call.id = nextId_++;
    else
        logMiss(file, "", "sound");
    calls_.push_back(call);
    return call.id;
}

void RecordingAudio::stopEffect(unsigned id) {
    AudioCall call = stamp("stopEffect");
    call.id = id;
    calls_.push_back(call);
}

void RecordingAudio::stopAllEffects() {
    calls_.push_back(stamp("stopEffects"));
}

}  // namespace bc

/*
 * Exercises the SDL_mixer audio engine with generated sound files, then the recording engine that
 * only notes what was asked of it. The mixer tests share a fixture that writes tones to a
 * temporary folder, opens an engine on SDL's dummy driver and then asks SDL_mixer directly what is
 * playing. One test uses the disk driver instead and inspects the samples that were mixed. Log
 * lines belong to the whole process, so tests clear them before the part they check.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

#include "ServiceTestSupport.h"
#include "TempDir.h"
#include "engine/Audio.h"

namespace bc {
namespace {

using test::TempDir;

// A mono 16-bit WAV of a sine tone.
std::string sineWav(double seconds, double hertz = 440, int rate = 22050, double amplitude = 8000) {
    auto frames = static_cast<uint32_t>(seconds * rate);
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        auto sample = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * hertz * i / rate));
        data.append(reinterpret_cast<const char*>(&sample), 2);
    }
    // Both helpers copy the host's own byte order, which matches WAV only on a little-endian
    // machine.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size leaves out its own first eight bytes: 4 for WAVE, 24 for the fmt chunk and 8
    // for the data header make 36. Samples therefore start at byte 44, which the mixing test below
    // relies on.
    return "RIFF" + u32(36 + data.size()) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) +
           u32(rate * 2) + u16(2) + u16(16) + "data" + u32(data.size()) + data;
}

// sounds/: tone.wav, tone.mp3 (made with sox), broken.wav; the resolver looks in sounds/ only.
struct SoundFolder {
    TempDir dir;
    bool haveMp3 = false;
    SoundFolder() {
        test::writeWhole(dir / "tone.wav", sineWav(2.0));
        test::writeWhole(dir / "broken.wav", "RIFF\x10\0\0\0WAVEjunkjunkjunk");
        // Stays false where sox is missing or cannot write MP3, so the MP3 test can skip instead
        // of fail.
        haveMp3 = test::runTool({"sox", "-q", dir / "tone.wav", dir / "tone.mp3"});
    }
    PathResolver resolver() const {
        // The lambda keeps a pointer to this folder, so the folder must outlive any engine that
        // uses the resolver. An empty string is the answer for a name without a regular file.
        return [this](const std::string& name) {
            std::string path = dir / name;
            return std::filesystem::is_regular_file(path) ? path : std::string();
        };
    }
};

class MixerAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LogConfig::clearLines();
        audio = createMixerAudio(sounds.resolver());
        ASSERT_EQ(test::logLinesContaining("audio:"), 0) << "the dummy device did not open";
    }
    // Declared before the engine so that it is destroyed after it; the resolver points into it.
    SoundFolder sounds;
    std::unique_ptr<AudioEngine> audio;
};

TEST_F(MixerAudioTest, PlaysWavAndMp3EffectsAndMusic) {
    if (!sounds.haveMp3) GTEST_SKIP() << "sox cannot write MP3 here";
    unsigned a = audio->playEffect("tone.wav");
    unsigned b = audio->playEffect("tone.mp3", false, 1.0f, -1.0f, 0.5f);
    unsigned c = audio->playEffect("tone.wav", false, 1.5f, 1.0f, 1.0f);  // resampled copy
    unsigned d = audio->playEffect("tone.mp3", false, 0.5f, 0.0f, 1.0f);
    for (unsigned id : {a, b, c, d}) EXPECT_NE(id, kNoEffect);
    EXPECT_EQ(std::set<unsigned>({a, b, c, d}).size(), 4u) << "ids repeat";
    audio->playBackgroundMusic("tone.mp3");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    audio->playBackgroundMusic("tone.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(test::logLinesContaining("audio:"), 0);
    EXPECT_TRUE(LogConfig::lines().empty());
}

TEST_F(MixerAudioTest, VolumeChangeKeepsTheTrackWhereItIs) {
    audio->playBackgroundMusic("tone.wav");
    // Lets the 2-second track get well past 0.1 s, so a restart would show up as a smaller
    // position.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    double before = Mix_GetMusicPosition(nullptr);
    audio->setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // Out-of-range volumes are clamped: 2.0 reads back as 1.0, while the mixer itself gets that
    // full volume scaled by kMixHeadroom. Passing -1 to Mix_VolumeMusic only queries.
    audio->setBackgroundMusicVolume(2.0f);
    EXPECT_EQ(audio->backgroundMusicVolume(), 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), std::lround(MIX_MAX_VOLUME * kMixHeadroom));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), before) << "the track restarted";
    EXPECT_GT(before, 0.1);
    // Playing again starts from the beginning.
    audio->playBackgroundMusic("tone.wav");
    EXPECT_LT(Mix_GetMusicPosition(nullptr), before);
}

TEST(MixerAudioMix, TwoSourcesAtFullScaleSumWithoutClipping) {
    // SDL's disk driver writes what the device would play; SDL_mixer adds with no headroom of its
    // own. A steady level (no wave) makes the sum the same whatever the two sources' offset.
    TempDir dir;
    std::string steady = sineWav(2.0, 0, 44100);
    for (size_t i = 44; i + 1 < steady.size(); i += 2) {
        // Unscaled, two such sources would reach 64000, far past the 16-bit limit of 32767. At
        // half level they sum to 32000, which passes the 30000 check below, while one source alone
        // would give 16000 and fail it.
        const int16_t level = 32000;
        std::memcpy(steady.data() + i, &level, 2);
    }
    test::writeWhole(dir / "steady.wav", steady);
    const std::string output = dir / "mix.raw";
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    const std::string before = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        // The engine lives only in this scope, so it is gone before the output file is read.
        auto audio = createMixerAudio([&](const std::string& name) { return dir / name; });
        audio->playBackgroundMusic("steady.wav");
        audio->playEffect("steady.wav");
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    unsetenv("SDL_DISKAUDIOFILE");

    const std::string mixed = test::readWhole(output);
    ASSERT_GT(mixed.size(), 44100u) << "the disk driver wrote nothing";
    int peak = 0, atFullScale = 0;
    for (size_t i = 0; i + 1 < mixed.size(); i += 2) {
        int16_t sample;
        std::memcpy(&sample, mixed.data() + i, 2);
        peak = std::max(peak, std::abs(int(sample)));
        if (sample >= 32767 || sample <= -32768) ++atFullScale;
    }
    EXPECT_EQ(atFullScale, 0) << "the sum of the two was cut off";
    EXPECT_GT(peak, 30000) << "both sources are heard, each at half its level";
}

TEST_F(MixerAudioTest, StopAllEffectsStopsLoopingOnesToo) {
    audio->playEffect("tone.wav", true);
    audio->playEffect("tone.wav", false);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Channel -1 asks about all channels; after 100 ms the 2-second one-shot is still sounding
    // too.
    EXPECT_EQ(Mix_Playing(-1), 2);
    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    unsigned id = audio->playEffect("tone.wav", true);
    audio->stopEffect(id);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(MixerAudioTest, MissingOrBrokenFilesLogOnceAndPlayNothing) {
    const std::vector<std::string> names = {"missing.mp3", "broken.wav"};
    for (const auto& name : names) {
        LogConfig::clearLines();
        EXPECT_EQ(audio->playEffect(name), kNoEffect) << name;
        EXPECT_EQ(LogConfig::lines().size(), 1u) << name;
        EXPECT_EQ(Mix_Playing(-1), 0);
        // A good track is started first because a failed request must also stop the music already
        // playing.
        audio->playBackgroundMusic("tone.wav");
        LogConfig::clearLines();
        audio->playBackgroundMusic(name);
        EXPECT_EQ(LogConfig::lines().size(), 1u) << name;
        EXPECT_EQ(Mix_PlayingMusic(), 0) << name << ": the earlier track plays on";
    }
}

TEST(RecordingAudio, RecordsEveryCallWithTheClock) {
    SoundFolder sounds;
    double now = 0;
    RecordingAudio audio(sounds.resolver(), [&] { return now; });
    LogConfig::clearLines();
    now = 1.0;
    audio.playBackgroundMusic("tone.wav");
    now = 2.0;
    audio.setBackgroundMusicVolume(-3);
    unsigned id = audio.playEffect("tone.wav", true, 1.2f, 0.5f, 0.7f);
    EXPECT_EQ(audio.playEffect("missing.mp3"), kNoEffect);
    audio.stopAllEffects();
    // The failed effect counts as a call too, marked as not found in fourth place.
    ASSERT_EQ(audio.calls().size(), 5u);
    const auto& c = audio.calls();
    EXPECT_EQ(c[0].what, "music");
    EXPECT_EQ(c[0].time, 1.0);
    EXPECT_TRUE(c[0].loop);
    EXPECT_EQ(c[1].what, "volume");
    EXPECT_EQ(c[1].volume, 0.0f);
    EXPECT_EQ(c[2].id, id);
    EXPECT_NE(id, kNoEffect);
    EXPECT_EQ(c[2].pitch, 1.2f);
    EXPECT_TRUE(c[2].loop);
    EXPECT_FALSE(c[3].found);
    EXPECT_EQ(c[4].what, "stopEffects");
    EXPECT_EQ(audio.currentMusic(), "tone.wav");
    EXPECT_EQ(test::logLinesContaining("missing.mp3"), 1);
}

TEST(SoundLog, EchoedLogGetsOneLineForEverySoundAskedToStartAndTheKeptLinesNoneOtherwise) {
    SoundFolder sounds;
    RecordingAudio audio(sounds.resolver(), [] { return 0.0; });
    LogConfig::clearLines();
    audio.playEffect("tone.wav");
    EXPECT_TRUE(LogConfig::lines().empty()) << "without --log the kept lines are the diagnostics alone";

    LogConfig::setEcho(true);
    audio.playBackgroundMusic("tone.wav");
    audio.playEffect("tone.wav");
    audio.playEffect("missing.mp3", true);
    LogConfig::setEcho(false);
    const auto lines = LogConfig::lines();
    // The request is logged before the missing file is, so missing.mp3 appears twice: first as
    // asked for, then as missing. Music counts as looped.
    const std::vector<std::string> expected{"play sound: tone.wav looped", "play sound: tone.wav",
                                            "play sound: missing.mp3 looped", "missing sound: missing.mp3"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace bc

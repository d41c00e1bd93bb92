// Headless test harness: runs the game (or any scene) on the fixed clock and drives it like a child.
//
//   bc::Harness h;                       // fresh data directory, strict mode, recording audio
//   h.launch(std::make_unique<MyApp>());
//   h.advance(4.0);                      // simulated seconds
//   h.tapNode("playBtn");                // press and release on the node's centre
//   EXPECT_TRUE(h.store().getBool("touchState", false));
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/TimelineRecorder.h"
#include "engine/Types.h"

namespace bc {

class Director;
class Node;
class Scene;
class KeyValueStore;
class MainThreadQueue;
class Runtime;
class RecordingAudio;
class RecordingHostBridge;
class RecordingLinkOpener;
struct Services;

/// One recorded call to the audio engine, host bridge or link opener.
struct RecordedCall {
    double time;           ///< simulated seconds since the harness started
    std::string what;      ///< e.g. "effect", "music", "volume", "stopEffects", "showAd", "open"
    std::string argument;  ///< file name, address, method name...
    double value = 0;      ///< volume, ad kind, loop flag...
};

/// Runs the engine headless on the fixed clock and drives it with simulated touches and keys.
class Harness {
  public:
    /// How a harness is set up; the defaults suit most tests.
    struct Options {
        std::string dataDir;    ///< empty: a fresh temporary directory, removed afterwards
        std::string assetRoot;  ///< empty: the build's runtime asset folder
        bool strict = true;     ///< record missing files, children and animations
        /// Draw every frame offscreen. Off by default: a screenshot or capture draws its own frame, and
        /// touch order comes from the draw list every tick builds anyway, so frames drawn in between are
        /// looked at by nobody (and are most of a sanitizer run's time).
        bool render = false;
        unsigned seed = 1;      ///< seed of the engine's random source
    };

    /// A harness with the default options.
    Harness();
    /// A harness with `options` (strict mode, offscreen drawing, random seed, data directory).
    explicit Harness(Options options);
    /// Shuts the game down and removes the data directory when the harness made it.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Launches the application (its onLaunched runs now) and keeps it for the harness's life.
    bool launch(std::unique_ptr<Application> app);
    /// Runs `scene` as the first scene, without an application.
    void runScene(std::shared_ptr<Scene> scene);

    /// Advances the fixed clock by whole frames covering `seconds` (rounded to the nearest frame).
    void advance(double seconds);
    /// Advances exactly `frames` frames.
    void step(int frames = 1);
    /// Advances to simulated time `t` (to the nearest frame); nothing when `t` has passed.
    void advanceTo(double t);
    /// Steps frame by frame until `screenName` is the running screen (see screen()); returns that time,
    /// or -1 when it has not come within `limit` seconds.
    double stepUntilScreen(const std::string& screenName, double limit = 10);
    /// Simulated seconds since the harness started.
    double now() const;

    /// A finger `id` goes down at `designPoint` (design units).
    void touchDown(int id, Vec2 designPoint);
    /// Finger `id` moves to `designPoint`.
    void touchMove(int id, Vec2 designPoint);
    /// Finger `id` is lifted at `designPoint`.
    void touchUp(int id, Vec2 designPoint);
    /// Down and up at the same point, one frame apart.
    void tap(Vec2 designPoint);
    /// Taps the centre of the node's bounding box (found with find()); false when there is no such node.
    bool tapNode(const std::string& path);
    /// Presses and releases the back key.
    void pressBack();

    /// Finds a node of the running scene by path of child names ("root/playBtn"); a single name
    /// is also searched for anywhere in the tree (depth first). Null when absent.
    Node* find(const std::string& path) const;
    /// Centre of the node's bounding box in design space.
    Vec2 centreOf(const Node* node) const;
    /// Class name of the running screen's main layer (the first child of the running scene).
    std::string screen() const;

    /// The director of the running game.
    Director& director();
    /// The platform services the game uses (files, store, audio, network, links, host).
    Services& services();
    /// The game's saved settings, in the harness's data directory.
    KeyValueStore& store();
    /// The queue worker threads hand results to; drained at the start of every frame.
    MainThreadQueue& queue();
    /// Calls recorded so far (audio, host bridge, link opener), oldest first.
    std::vector<RecordedCall> calls() const;
    /// The recorded calls whose `what` equals `what`, oldest first.
    std::vector<RecordedCall> calls(const std::string& what) const;
    /// Every timeline play, stop, pause, resume and go-to so far, oldest first.
    std::vector<TimelineCall> animations() const;
    /// The recorded timeline plays of `animation` (any node), oldest first.
    std::vector<TimelineCall> plays(const std::string& animation) const;
    /// Forgets every recorded call (audio, host bridge, link opener, timelines).
    void clearCalls();
    /// The recording backends behind the services (the harness always records).
    RecordingAudio* audio();
    /// The recording host bridge.
    RecordingHostBridge* host();
    /// The recording link opener.
    RecordingLinkOpener* links();
    /// Misses recorded in strict mode since the harness started.
    std::vector<std::string> misses() const;

    /// Writes a PNG of the last drawn frame.
    bool screenshot(const std::string& path);
    /// The state dump of --dump as JSON text.
    std::string dumpJson() const;
    /// The data directory in use (ends with a separator).
    std::string dataDir() const;

  private:
    Options options_;
    bool ownsDataDir_ = false;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace bc

// Named frame-range animations of a scene file, played on a node's subtree.
//
//   auto timeline = SceneReader::createTimeline("MainplayBtn.csb");
//   timeline->runOn(playButton);          // animates playButton and its children by path
//   timeline->gotoFrameAndPause(0);
//   timeline->play("inComing", false);    // once: stays on the range's end frame
//   timeline->play("ani", true);          // looped: wraps from the end frame to the start frame
//
// A timeline steps through an action on its node, so it stops with that node (removal, cleanup,
// stopAllActions) and never touches a node that is gone. Frames advance on the director's fixed clock at
// the file's frames per second; leftover time carries to the next tick.
//
// While an animation plays, only the tracks whose keys reach into its frame range move their nodes, so
// two timelines of one file can play two animations on one node side by side (a "breathing" loop under
// an "acting" loop). gotoFrameAndPause applies every track.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneFile.h"

namespace bc {

class Node;

/// An animation player for one scene file's timeline, run on one node.
class Timeline : public std::enable_shared_from_this<Timeline> {
  public:
    /// A timeline over `file`'s timeline (null or without one: a timeline with no animations).
    /// `fileName` names the file in log lines.
    static std::shared_ptr<Timeline> create(std::shared_ptr<const SceneFileDesc> file, std::string fileName);
    /// Runs once the last owner lets go; the driving action is one, so a running timeline stays alive.
    ~Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    /// Runs this timeline on `node` (an action of the node drives it); detaches from an earlier node.
    /// Once that action is stopped (the node's stopAllActions, removal) the timeline is inert until
    /// runOn is called again.
    void runOn(Node* node);
    /// The node the timeline runs on, or null when it has none or the node is gone.
    Node* node() const;

    /// Plays the named animation from its start frame, once or looped. An unknown name is logged as a
    /// miss and changes nothing.
    void play(const std::string& name, bool loop);
    /// Shows frame `frame` (every track) and stops there; resume() then plays on to the last frame.
    void gotoFrameAndPause(int frame);
    /// Holds the current frame; resume() continues.
    void pause();
    /// Continues after pause() or gotoFrameAndPause().
    void resume();
    /// Holds the current frame and forgets the animation; resume() does nothing until the next play.
    void stop();
    /// True while frames advance.
    bool isPlaying() const { return playing_; }
    /// The frame shown last.
    int currentFrame() const { return frame_; }
    /// The animation last started with play(), "" when none (or after stop()).
    const std::string& animationName() const { return animation_; }
    /// True when the file defines an animation called `name`.
    bool hasAnimation(const std::string& name) const;
    /// Called each time a once-played animation reaches its end frame, and each time a looped one does.
    void setLastFrameCallback(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }

    /// Frames per second of the file's timeline.
    float fps() const { return desc().fps; }
    /// The file's last frame.
    int duration() const { return desc().duration; }
    /// The name of the file the timeline comes from.
    const std::string& fileName() const { return fileName_; }

    /// Advances by `dt` seconds (the driving action calls this every tick).
    void step(double dt);

  private:
    class Driver;
    Timeline(std::shared_ptr<const SceneFileDesc> file, std::string fileName);
    const TimelineDesc& desc() const;
    void detach();
    /// Tells the current director's TimelineRecorder, when it has one, of a call.
    void report(const char* what, const std::string& animation, bool loop, int frame) const;
    void selectTracks(bool all);
    void apply(int frame);
    void applyTrack(size_t index, int frame);
    void finishRange();

    std::shared_ptr<const SceneFileDesc> file_;
    std::string fileName_;
    std::weak_ptr<Node> node_;
    Driver* driver_ = nullptr;  // the action on node_; it clears this when it stops or dies

    std::string animation_;
    FrameRange range_;
    bool hasRange_ = false;
    bool loop_ = false;
    bool playing_ = false;
    int frame_ = 0;
    double carried_ = 0;       // seconds not yet turned into frames
    uint64_t generation_ = 0;  // bumped by play/goto/stop so a callback's change is noticed
    std::vector<size_t> activeTracks_;
    std::vector<bool> missReported_;  // one log line per missing track path, not one per frame
    std::function<void()> lastFrameCallback_;
};

}  // namespace bc

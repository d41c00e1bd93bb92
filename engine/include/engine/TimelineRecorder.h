// A record of what the game asks of its timelines, for tests: attached to a director, it is told of
// every play, stop, pause, resume and go-to of a timeline made while that director is current, with
// the simulated time, the node the timeline runs on and the animation.
//
//   director.attach(std::make_shared<TimelineRecorder>());   // the harness does this
//   ... run the game ...
//   for (const TimelineCall& c : director.attached<TimelineRecorder>()->calls()) ...
#pragma once

#include <string>
#include <vector>

namespace bc {

/// One call to a timeline.
struct TimelineCall {
    double time = 0;        ///< simulated seconds (the director's clock)
    std::string what;       ///< "play", "stop", "pause", "resume" or "goto"
    std::string node;       ///< name of the node the timeline runs on ("" when none)
    std::string animation;  ///< the animation played, or the one a stop, pause or resume met ("" none)
    bool loop = false;      ///< whether that animation loops
    int frame = 0;          ///< the frame it starts at ("play"), is held at ("goto") or had reached
    std::string file;       ///< the scene file the timeline comes from
};

/// Keeps the timeline calls in the order they were made.
class TimelineRecorder {
  public:
    /// Adds one call.
    void record(TimelineCall call) { calls_.push_back(std::move(call)); }
    /// Every call so far, oldest first.
    const std::vector<TimelineCall>& calls() const { return calls_; }
    /// Forgets the recorded calls.
    void clear() { calls_.clear(); }

  private:
    std::vector<TimelineCall> calls_;
};

}  // namespace bc

// An action that shows a list of pictures one after another on a sprite (flip-book animation).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Action.h"

namespace bc {

/// Shows each picture for `delay` seconds, once per run; wrap it in act::repeat to loop it. At its end
/// the sprite keeps the last picture (the picture it had before is not restored). Targets that are
/// not sprites are left alone; a missing picture keeps the one shown before it.
class FrameAnimation : public TimedAction {
  public:
    /// An animation of `pictures` (file names), `delay` seconds each.
    static std::shared_ptr<FrameAnimation> create(std::vector<std::string> pictures, double delay);

    /// Use create(); public for std::make_shared.
    FrameAnimation(std::vector<std::string> pictures, double delay);

    /// Appends a picture; the animation grows by one delay.
    void addFrame(const std::string& picture);
    /// The picture names, in playing order.
    const std::vector<std::string>& frames() const { return frames_; }
    /// Seconds each picture shows.
    double delayPerFrame() const { return delay_; }

    void start(Node* target) override;
    void update(double progress) override;

  private:
    std::vector<std::string> frames_;
    double delay_;
    int shown_ = -1;
};

}  // namespace bc

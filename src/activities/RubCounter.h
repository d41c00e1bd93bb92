// Rubbing a tool over dirt: each move of the tool over its target counts, and the move that comes
// once the count is full finishes the task. The counter keeps its value when the finger lifts, so a
// new stroke goes on where the last one stopped.
#pragma once

class RubCounter {
  public:
    /// A task that `movesToFill` counted moves fill; the move after those finishes it.
    explicit RubCounter(int movesToFill) : fill_(movesToFill) {}

    /// One move over the target: true when the count was already full (this move finishes the
    /// task; the count is left as it is), otherwise the move is counted and false is returned.
    bool rub() {
        if (count_ >= fill_) return true;
        ++count_;
        return false;
    }
    /// Moves counted so far.
    int count() const { return count_; }
    /// How full the count is, 0 to 1.
    float progress() const { return fill_ > 0 ? static_cast<float>(count_) / static_cast<float>(fill_) : 1.0f; }
    /// Back to no moves (a finished task, or a stroke that left the target where that resets it).
    void reset() { count_ = 0; }

  private:
    int fill_;
    int count_ = 0;
};

// Ending the run on request (the exit popup's "yes").
#pragma once

#include <functional>

namespace bc {

/// Ends the process through the handler the runner installs (which ends the director first).
class Process {
  public:
    /// Installs what exit() does; the runner's handler ends the director, then the run.
    void setExitHandler(std::function<void(int status)> handler) { handler_ = std::move(handler); }
    /// Asks to end the run with `status` (0 by default); without a handler only the request is noted.
    void exit(int status = 0) {
        requested_ = true;
        status_ = status;
        if (handler_) handler_(status);
    }
    /// True once exit() has been called.
    bool exitRequested() const { return requested_; }
    /// The status passed to the last exit().
    int exitStatus() const { return status_; }

  private:
    std::function<void(int)> handler_;
    bool requested_ = false;
    int status_ = 0;
};

}  // namespace bc

// Switches the grown-ups' gate for one test and back afterwards: the scenarios of the screens' own
// links (rate page, feeds' links, privacy page) run with it off, as `--parental-gate off` does.
#pragma once

#include "common/ParentGate.h"

namespace gatetest {

class GateSwitch {
  public:
    explicit GateSwitch(bool on) : before_(ParentGate::isEnabled()) { ParentGate::setEnabled(on); }
    ~GateSwitch() { ParentGate::setEnabled(before_); }
    GateSwitch(const GateSwitch&) = delete;
    GateSwitch& operator=(const GateSwitch&) = delete;

  private:
    bool before_;
};

}  // namespace gatetest

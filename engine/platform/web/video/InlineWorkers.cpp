// The browser build has no worker threads: a job runs at once, on the main thread, when it is queued
// (a capture's file is written before its report is posted, in the same order).
#include "../../../src/render/Workers.h"

namespace bc {

Workers::~Workers() {
    // Nothing is ever left queued, and no thread was started (count_ threads on the desktop).
    stopping_ = true;
    (void)count_;
}

void Workers::run(std::function<void()> job) {
    job();
}

void Workers::work() {}

}  // namespace bc

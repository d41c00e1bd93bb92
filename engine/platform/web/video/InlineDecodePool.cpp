// The browser build has no worker threads: a decode job runs at once, on the main thread, when it is
// queued. The cache sees a decode that has already finished, so its order of work stays the same.
#include "../../../src/render/DecodePool.h"

namespace bc {

DecodePool::~DecodePool() {
    stopping_ = true;  // nothing is ever left waiting
}

void DecodePool::run(std::function<void()> job) {
    job();
}

void DecodePool::work() {}

}  // namespace bc

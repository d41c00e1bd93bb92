/*
 * Answers calls meant for static methods of a host platform: one bridge logs and refuses every
 * call, the other records each with a time and answers as configured.
 */
#include "engine/HostBridge.h"

#include "engine/Log.h"

namespace bc {
namespace {

void logNoHost(const std::string& className, const std::string& methodName, int value) {
    log("host bridge: no method %s.%s(%d) on this platform", className.c_str(), methodName.c_str(), value);
}

class DesktopHostBridge : public HostBridge {
  public:
    bool callStaticVoidInt(const std::string& className, const std::string& methodName, int value) override {
        logNoHost(className, methodName, value);
        return false;
    }
};

}  // namespace

std::unique_ptr<HostBridge> createDesktopHostBridge() {
    return std::make_unique<DesktopHostBridge>();
}

RecordingHostBridge::RecordingHostBridge(std::function<double()> clock, bool found)
    : clock_(std::move(clock)), found_(found) {}

// The call is recorded before the answer is given, so refused ones are listed too. Without a clock
// the recorded time is 0.0.
bool RecordingHostBridge::callStaticVoidInt(const std::string& className, const std::string& methodName,
                                            int value) {
    calls_.push_back({clock_ ? clock_() : 0.0, className, methodName, value});
    if (!found_) logNoHost(className, methodName, value);
    return found_;
}

}  // namespace bc

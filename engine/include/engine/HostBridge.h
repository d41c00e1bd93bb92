// Bridge to the host application (the mobile host's static methods).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bc {

/// Calls static methods of the host application.
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    /// Calls the static method `methodName` of `className` taking one int and returning nothing;
    /// false when there is no such method.
    virtual bool callStaticVoidInt(const std::string& className, const std::string& methodName,
                                   int value) = 0;
};

/// The desktop has no host: every call finds nothing and writes one log line.
std::unique_ptr<HostBridge> createDesktopHostBridge();

/// One call made to a RecordingHostBridge.
struct HostCall {
    /// Clock value when the call was made (0 without a clock).
    double time = 0;
    /// The class named in the call.
    std::string className;
    /// The method named in the call.
    std::string methodName;
    /// The int argument.
    int value = 0;
};

/// Records every call; answers `found` (false by default, like the desktop, and then logs like it).
class RecordingHostBridge : public HostBridge {
  public:
    /// `clock` stamps the calls; `found` is what every call answers.
    explicit RecordingHostBridge(std::function<double()> clock = {}, bool found = false);
    bool callStaticVoidInt(const std::string& className, const std::string& methodName, int value) override;
    /// Changes what later calls answer.
    void setFound(bool found) { found_ = found; }
    /// Every call so far, oldest first.
    const std::vector<HostCall>& calls() const { return calls_; }
    /// Forgets the recorded calls.
    void clearCalls() { calls_.clear(); }

  private:
    std::function<double()> clock_;
    bool found_;
    std::vector<HostCall> calls_;
};

}  // namespace bc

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
    double time = 0;
    std::string className;
    std::string methodName;
    int value = 0;
};

/// Records every call; answers `found` (false by default, like the desktop, and then logs like it).
class RecordingHostBridge : public HostBridge {
  public:
    explicit RecordingHostBridge(std::function<double()> clock = {}, bool found = false);
    bool callStaticVoidInt(const std::string& className, const std::string& methodName, int value) override;
    void setFound(bool found) { found_ = found; }
    const std::vector<HostCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

  private:
    std::function<double()> clock_;
    bool found_;
    std::vector<HostCall> calls_;
};

}  // namespace bc

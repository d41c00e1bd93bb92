#include "engine/LinkOpener.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <mutex>
#include <thread>

#include "engine/Log.h"

extern char** environ;

namespace bc {
namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

constexpr const char kStoreWebPage[] = "https://play.google.com/store/";

// Whatever a caller hands in is logged in a printable form only, so a hostile address cannot
// forge log lines either.
std::string printableAddress(const std::string& address) {
    std::string out;
    for (unsigned char c : address.substr(0, 200)) {
        if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace

bool admitAddress(const std::string& address) {
    if (!isOpenableAddress(address)) {
        log("open link refused: \"%s\"", printableAddress(address).c_str());
        return false;
    }
    log("open link: %s", printableAddress(address).c_str());
    return true;
}

namespace {

class DesktopLinkOpener : public LinkOpener {
  public:
    explicit DesktopLinkOpener(Spawner spawn) : spawn_(std::move(spawn)) {}

    bool openUrl(const std::string& address) override {
        if (!admitAddress(address)) return false;
        std::string target = desktopAddressFor(address);
        if (!spawn_ || !spawn_({"xdg-open", target})) {
            log("open link failed: cannot start xdg-open for %s", target.c_str());
            return false;
        }
        return true;
    }

  private:
    Spawner spawn_;
};

}  // namespace

bool isOpenableAddress(const std::string& address) {
    std::string rest;
    for (const char* scheme : {"https:", "http:", "market:"}) {
        if (startsWithNoCase(address, scheme)) {
            rest = address.substr(std::char_traits<char>::length(scheme));
            if (rest.empty()) return false;
            // Control characters and spaces never belong in an address; refusing them keeps the
            // opener from ever handing a multi-word or line-breaking argument to the system.
            return std::none_of(address.begin(), address.end(), [](char ch) {
                unsigned char c = static_cast<unsigned char>(ch);
                return c <= 0x20 || c == 0x7F;
            });
        }
    }
    return false;
}

std::string desktopAddressFor(const std::string& address) {
    if (!startsWithNoCase(address, "market:")) return address;
    std::string rest = address.substr(7);
    if (rest.rfind("//", 0) == 0) rest = rest.substr(2);
    // market://details?id=X is an app's page; other store paths (search, developer) sit directly
    // under the store's root.
    if (rest.rfind("details", 0) == 0) return std::string(kStoreWebPage) + "apps/" + rest;
    return kStoreWebPage + rest;
}

bool spawnDetached(const std::vector<std::string>& argv) {
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // The opener returns quickly; reap it off the main thread so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::unique_ptr<LinkOpener> createDesktopLinkOpener(Spawner spawn) {
    return std::make_unique<DesktopLinkOpener>(std::move(spawn));
}

RecordingLinkOpener::RecordingLinkOpener(std::function<double()> clock) : clock_(std::move(clock)) {}

bool RecordingLinkOpener::openUrl(const std::string& address) {
    bool accepted = admitAddress(address);
    calls_.push_back({clock_ ? clock_() : 0.0, address, accepted});
    return accepted;
}

}  // namespace bc

// Opening links: hands a web or store address to the operating system.
//
// Only "https:", "http:" and "market:" addresses are handed over; anything else (empty, other
// schemes, control characters or spaces) is refused with a log line. On the desktop a store
// address "market://details?id=X" opens the store's web page for X.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bc {

/// Opens addresses outside the game.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    /// Hands `address` over; false when it was refused or could not be handed over.
    virtual bool openUrl(const std::string& address) = 0;
};

/// Whether an opener may hand `address` over (isOpenableAddress), writing the log line every opener
/// writes for it: "open link: ADDRESS" when it goes out, "open link refused: \"ADDRESS\"" when not, the
/// address in a printable form (at most 200 bytes, control bytes as "\xHH", so no caller can forge log
/// lines). A run with --log so shows whatever went out.
bool admitAddress(const std::string& address);

/// True for an address that may be handed to the operating system (see the file comment).
bool isOpenableAddress(const std::string& address);

/// The web address the desktop opens for `address`: store addresses become the store's web page,
/// web addresses stay as they are.
std::string desktopAddressFor(const std::string& address);

/// Starts a program with an argument vector (argv[0] is the program), without a shell.
using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

/// The real spawner: posix_spawnp, the child is reaped in the background.
bool spawnDetached(const std::vector<std::string>& argv);

/// The desktop opener: runs `xdg-open <address>` through `spawn`.
std::unique_ptr<LinkOpener> createDesktopLinkOpener(Spawner spawn = spawnDetached);

/// One request made to a RecordingLinkOpener.
struct LinkCall {
    /// Clock value when the request was made (0 without a clock).
    double time = 0;
    /// The address as given.
    std::string address;
    bool accepted = false;  ///< passed isOpenableAddress
};

/// Opens nothing; records every request (refused ones too, which are logged like the desktop's).
class RecordingLinkOpener : public LinkOpener {
  public:
    /// `clock` stamps the requests.
    explicit RecordingLinkOpener(std::function<double()> clock = {});
    bool openUrl(const std::string& address) override;
    /// Every request so far, oldest first.
    const std::vector<LinkCall>& calls() const { return calls_; }
    /// Forgets the recorded requests.
    void clearCalls() { calls_.clear(); }

  private:
    std::function<double()> clock_;
    std::vector<LinkCall> calls_;
};

}  // namespace bc

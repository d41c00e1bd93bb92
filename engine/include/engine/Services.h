// The platform services the director carries: one of each, each behind an interface so a test can
// put a double in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Downloader.h"
#include "engine/FileUtils.h"
#include "engine/HostBridge.h"
#include "engine/Http.h"
#include "engine/KeyValueStore.h"
#include "engine/LinkOpener.h"
#include "engine/Process.h"

namespace bc {

class MainThreadQueue;

/// One of each platform service. Members are destroyed bottom-up: network services stop (joining
/// their workers) before the store makes its last flush.
struct Services {
    /// Resource lookup and the writable directory.
    std::unique_ptr<FileUtils> files;
    /// The persistent settings.
    std::unique_ptr<KeyValueStore> store;
    /// Background music and sound effects.
    std::unique_ptr<AudioEngine> audio;
    /// GET requests.
    std::unique_ptr<HttpClient> http;
    /// File downloads.
    std::unique_ptr<Downloader> downloader;
    /// Opens web and store addresses outside the game.
    std::unique_ptr<LinkOpener> links;
    /// Calls into the host application.
    std::unique_ptr<HostBridge> host;
    /// Ends the run on request.
    std::unique_ptr<Process> process;
};

/// What the desktop set is built from.
struct ServiceOptions {
    std::string assetRoot;             ///< the runtime asset folder
    std::string dataDir;               ///< writable directory; "" for the default (XDG)
    MainThreadQueue* queue = nullptr;  ///< where network callbacks go; must outlive the services
    std::function<double()> clock;     ///< simulated time, stamps recorded calls
    bool headless = false;             ///< recording audio, links and host instead of the real ones
};

/// Builds the desktop services: disk files, the file store in the writable directory, SDL2_mixer
/// audio (recording when headless), libcurl HTTP and downloader, xdg-open links (recording when
/// headless), the desktop host bridge (recording when headless) and the process helper.
Services createDesktopServices(const ServiceOptions& options);

/// The services of the platform this build is for: createDesktopServices on the desktop; in the
/// browser build the page's files, the store kept in the browser, Web Audio, fetch and new tabs.
Services createPlatformServices(const ServiceOptions& options);

}  // namespace bc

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
    std::unique_ptr<FileUtils> files;
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<AudioEngine> audio;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<Downloader> downloader;
    std::unique_ptr<LinkOpener> links;
    std::unique_ptr<HostBridge> host;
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

}  // namespace bc

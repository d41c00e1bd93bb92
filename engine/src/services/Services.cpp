/*
 * Wires up one set of services, files first because the store, audio and downloader take their
 * paths from it; headless picks recording implementations over real ones.
 */
#include "engine/Services.h"

#include "engine/Log.h"

namespace bc {

Services createDesktopServices(const ServiceOptions& options) {
    Services s;
    s.files = createDiskFileUtils(options.assetRoot, options.dataDir);
    // Joined without a separator, so writablePath() must end in a slash.
    s.store = createFileStore(s.files->writablePath() + kStoreFileName, /*saveInBackground=*/true);
    if (options.headless) {
        s.audio = std::make_unique<RecordingAudio>(s.files->resolver(), options.clock);
        s.links = std::make_unique<RecordingLinkOpener>(options.clock);
        s.host = std::make_unique<RecordingHostBridge>(options.clock);
    } else {
        s.audio = createMixerAudio(s.files->resolver());
        s.links = createDesktopLinkOpener();
        s.host = createDesktopHostBridge();
    }
    // Both clients keep a reference to the queue, so it must outlive them; without one, http and
    // downloader stay unset.
    if (options.queue) {
        s.http = createCurlHttpClient(*options.queue);
        DownloaderSettings downloads;
        // Construction also deletes stale temporaries directly in this folder, not in subfolders.
        downloads.folder = s.files->writablePath();  // where the game stores what it downloads
        s.downloader = createCurlDownloader(*options.queue, downloads);
    } else {
        log("services: no main-thread queue, network services are off");
    }
    s.process = std::make_unique<Process>();
    return s;
}

Services createPlatformServices(const ServiceOptions& options) {
    return createDesktopServices(options);
}

}  // namespace bc

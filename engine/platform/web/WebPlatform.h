// The browser platform's services, made by createPlatformServices in the web build.
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/Downloader.h"
#include "engine/Http.h"
#include "engine/KeyValueStore.h"
#include "engine/LinkOpener.h"

namespace bc {

class MainThreadQueue;

/// Web Audio music and effects.
std::unique_ptr<AudioEngine> createWebAudio(PathResolver resolve);
/// GET requests through the browser's fetch, with the desktop client's limits.
std::unique_ptr<HttpClient> createFetchHttpClient(MainThreadQueue& queue, HttpSettings settings = {});
/// Downloads through fetch, written beside their storage path and renamed into place.
std::unique_ptr<Downloader> createFetchDownloader(MainThreadQueue& queue, DownloaderSettings settings = {});
/// Opens allowed addresses in a new tab.
std::unique_ptr<LinkOpener> createTabLinkOpener();
/// The store file kept in the browser: `store` writes to the page's file system, whose folder
/// `persistentFolder` is copied to the browser's database after every frame that wrote to it.
std::unique_ptr<KeyValueStore> createBrowserStore(std::unique_ptr<KeyValueStore> store);
/// Copies the persistent folder to the browser's database now (one copy at a time; a request made
/// during a copy starts another when it ends).
void persistBrowserFiles();

}  // namespace bc

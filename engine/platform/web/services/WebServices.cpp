// The browser build's services: the page's files (the packaged asset folder at /assets), the store
// and photo in /data (kept in the browser's IndexedDB), Web Audio, fetch, and new tabs for links.
#include <emscripten/emscripten.h>

#include "../WebPlatform.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Services.h"

namespace bc {
namespace {

// clang-format off
EM_JS(void, bc_persist_files, (), {
    // One copy at a time; a request made meanwhile runs once the running copy is done.
    var state = Module.bcPersist = Module.bcPersist || {running: false, again: false, copies: 0};
    if (state.running) { state.again = true; return; }
    state.running = true;
    FS.syncfs(false, function(error) {
        if (error) console.warn("store: the browser did not keep the files: " + error);
        else state.copies++;
        state.running = false;
        if (state.again) { state.again = false; _bc_persist_files_again(); }
    });
});

EM_JS(void, bc_open_tab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});
// clang-format on

// Forwards to the file store and copies the folder to the browser after each frame that wrote.
class BrowserStore final : public KeyValueStore {
  public:
    explicit BrowserStore(std::unique_ptr<KeyValueStore> store) : store_(std::move(store)) {}

    bool getBool(const std::string& key, bool fallback) const override { return store_->getBool(key, fallback); }
    int getInt(const std::string& key, int fallback) const override { return store_->getInt(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback) const override {
        return store_->getString(key, fallback);
    }
    void setBool(const std::string& key, bool value) override {
        store_->setBool(key, value);
        wrote_ = true;
    }
    void setInt(const std::string& key, int value) override {
        store_->setInt(key, value);
        wrote_ = true;
    }
    void setString(const std::string& key, const std::string& value) override {
        store_->setString(key, value);
        wrote_ = true;
    }
    bool contains(const std::string& key) const override { return store_->contains(key); }
    std::map<std::string, StoreValue> keys() const override { return store_->keys(); }
    void endFrame() override {
        store_->endFrame();
        if (!wrote_) return;
        wrote_ = false;
        persistBrowserFiles();
    }

  private:
    std::unique_ptr<KeyValueStore> store_;
    bool wrote_ = false;
};

class TabLinkOpener final : public LinkOpener {
  public:
    bool openUrl(const std::string& address) override {
        if (!admitAddress(address)) return false;
        bc_open_tab(desktopAddressFor(address).c_str());
        return true;
    }
};

}  // namespace

void persistBrowserFiles() {
    bc_persist_files();
}

std::unique_ptr<KeyValueStore> createBrowserStore(std::unique_ptr<KeyValueStore> store) {
    return std::make_unique<BrowserStore>(std::move(store));
}

std::unique_ptr<LinkOpener> createTabLinkOpener() {
    return std::make_unique<TabLinkOpener>();
}

Services createPlatformServices(const ServiceOptions& options) {
    Services s;
    s.files = createDiskFileUtils(options.assetRoot, options.dataDir);
    s.store = createBrowserStore(createFileStore(s.files->writablePath() + kStoreFileName));
    s.audio = createWebAudio(s.files->resolver());
    s.links = createTabLinkOpener();
    s.host = createDesktopHostBridge();  // the page has no host application either: calls are logged
    if (options.queue) {
        s.http = createFetchHttpClient(*options.queue);
        s.downloader = createFetchDownloader(*options.queue);
    } else {
        log("services: no main-thread queue, network services are off");
    }
    s.process = std::make_unique<Process>();
    return s;
}

}  // namespace bc

extern "C" EMSCRIPTEN_KEEPALIVE void bc_persist_files_again() {
    bc::persistBrowserFiles();
}

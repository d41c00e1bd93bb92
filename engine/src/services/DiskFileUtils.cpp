/*
 * Finds and reads asset files through an ordered list of folders, and hands out a writable folder
 * created on first request. Lookups try the asset root first, then further folders in the order
 * they were added; reading and existence checks share one lookup, so they agree on which file a
 * name means. The mutex covers just the writable path and its created flag, so search paths must
 * be set up before other threads look files up.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace bc {
namespace {

namespace fs = std::filesystem;

// Lets callers append a name directly. An empty folder becomes "/", so the constructor picks its
// defaults before calling this.
std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

class DiskFileUtils : public FileUtils {
  public:
    DiskFileUtils(const std::string& root, const std::string& writable)
        : root_(withSeparator(root.empty() ? "./" : root)),
          writable_(withSeparator(writable.empty() ? defaultWritablePath() : writable)) {
        paths_.push_back(root_);
    }

    // With root "assets/", "hd" is stored as "assets/hd/", while "/opt/hd" becomes "/opt/hd/".
    void addSearchPath(const std::string& folder) override {
        std::string full = (!folder.empty() && folder.front() == '/') ? folder : root_ + folder;
        paths_.push_back(withSeparator(full));
    }
    std::vector<std::string> searchPaths() const override { return paths_; }
    std::string assetRoot() const override { return root_; }

    // Absolute names bypass the search list. An empty result means not found; directories do not
    // count.
    std::string fullPathForFilename(const std::string& name) const override {
        if (name.empty()) return "";
        if (name.front() == '/') return isRegularFile(name) ? name : "";
        for (const auto& folder : paths_) {
            std::string candidate = folder + name;
            if (isRegularFile(candidate)) return candidate;
        }
        return "";
    }

    bool isFileExist(const std::string& name) const override { return !fullPathForFilename(name).empty(); }

    bool readFile(const std::string& name, std::string& out) const override {
        out.clear();
        std::string path = fullPathForFilename(name);
        if (path.empty()) return false;
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        // An empty file sets the fail bit on buffer, not on in, so it still reads successfully as
        // "".
        if (in.bad()) return false;
        out = std::move(buffer).str();
        return true;
    }

    std::string writablePath() const override {
        // Created lazily so that merely configuring a data directory touches nothing on disk.
        std::lock_guard lock(mutex_);
        // The flag is set only on success, so a failed creation is retried on the next call; the
        // path is returned either way.
        if (!created_) {
            std::error_code ec;
            fs::create_directories(writable_, ec);
            if (ec)
                log("cannot create the writable directory %s: %s", writable_.c_str(), ec.message().c_str());
            else
                created_ = true;
        }
        return writable_;
    }

    void setWritablePath(const std::string& folder) override {
        std::lock_guard lock(mutex_);
        writable_ = withSeparator(folder);
        created_ = false;
    }

  private:
    std::string root_;
    std::vector<std::string> paths_;
    mutable std::mutex mutex_;
    std::string writable_;
    mutable bool created_ = false;
};

}  // namespace

// With XDG_DATA_HOME unset or relative and HOME=/home/u, the result lies under
// /home/u/.local/share/; with neither usable it is relative to the working directory.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSeparator(xdg) + "brightchores/";
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') return withSeparator(home) + ".local/share/brightchores/";
    return "./brightchores/";
}

std::unique_ptr<FileUtils> createDiskFileUtils(const std::string& assetRoot, const std::string& writableDir) {
    return std::make_unique<DiskFileUtils>(assetRoot, writableDir);
}

}  // namespace bc

// The key-value store: values in memory, written out whole at the end of a frame with writes.
//
// Durability: the new state goes to "<file>.tmp" in the same folder, is fsync'ed, renamed over the
// file, and the folder is fsync'ed, so after a crash at any moment the file holds either the
// previous or the new complete state. The file format is described in docs/store-format.md.
//
// Saving in the background: the frame only formats its state and hands it to a writer thread, which
// saves the latest state handed over, one save after the other; the two fsyncs (milliseconds, far more
// on a busy disk) then no longer hold the frame.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "StoreFormat.h"
#include "WriteAll.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace bc {
namespace {

class MemoryStore : public KeyValueStore {
  public:
    bool getBool(const std::string& key, bool fallback) const override { return get(key, fallback); }
    int getInt(const std::string& key, int fallback) const override { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback) const override {
        return get(key, fallback);
    }
    void setBool(const std::string& key, bool value) override { set(key, value); }
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setString(const std::string& key, const std::string& value) override { set(key, value); }
    bool contains(const std::string& key) const override { return values_.count(key) != 0; }
    std::map<std::string, StoreValue> keys() const override { return values_; }
    void endFrame() override {}

  protected:
    std::map<std::string, StoreValue> values_;
    bool dirty_ = false;

  private:
    template <typename T>
    T get(const std::string& key, const T& fallback) const {
        auto it = values_.find(key);
        if (it == values_.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : fallback;
    }
    void set(const std::string& key, StoreValue value) {
        auto [it, inserted] = values_.try_emplace(key, value);
        if (!inserted) {
            if (it->second == value) return;  // an unchanged value costs no disk write
            it->second = std::move(value);
        }
        dirty_ = true;
    }
};

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

class FileStore : public MemoryStore {
  public:
    FileStore(std::string path, bool background) : path_(std::move(path)), background_(background) { load(); }
    ~FileStore() override {
        endFrame();
        stopWriter();
    }

    void endFrame() override {
        // A background save that failed is tried again with the state as it is now.
        if (saveFailed_.exchange(false)) dirty_ = true;
        if (!dirty_ || memoryOnly_) return;
        if (background_) {
            hand(formatStore(values_));
            dirty_ = false;
            return;
        }
        if (save(formatStore(values_))) dirty_ = false;
    }

    void waitUntilSaved() override {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !pending_ && !saving_; });
    }

  private:
    void load() {
        // Non-blocking, so a FIFO or a device under the store's name cannot hold start-up: whatever it
        // is, the type check below refuses it at once.
        int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) return;  // first run: nothing stored yet
            keepInPlace(std::string("cannot be opened: ") + std::strerror(errno));
            return;
        }
        struct stat st;
        if (::fstat(fd, &st) != 0) {
            keepInPlace(std::string("cannot be examined: ") + std::strerror(errno));
            ::close(fd);
            return;
        }
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            moveAside("not a regular file");
            return;
        }
        std::string text;
        std::string problem = readAll(fd, text);
        ::close(fd);
        if (!problem.empty()) {
            keepInPlace(problem);
            return;
        }
        std::string error;
        auto parsed = parseStore(text, error);
        if (!parsed) {
            moveAside(error);
            return;
        }
        values_ = std::move(*parsed);
    }

    static std::string readAll(int fd, std::string& out) {
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return std::string("read error: ") + std::strerror(errno);
            }
            if (n == 0) return "";
            out.append(buffer, static_cast<size_t>(n));
        }
    }

    // A file that could not be opened or read may well be a good store (a passing limit, a flaky
    // disk): it stays untouched, and this run keeps its values in memory only, never saving over it.
    void keepInPlace(const std::string& why) {
        log("store %s unreadable (%s): left in place, this run keeps its values in memory only",
            path_.c_str(), why.c_str());
        values_.clear();
        memoryOnly_ = true;
    }

    void moveAside(const std::string& why) {
        std::string aside = path_ + ".corrupt";
        if (::rename(path_.c_str(), aside.c_str()) == 0)
            log("store %s unusable (%s): moved to %s, starting empty", path_.c_str(), why.c_str(),
                aside.c_str());
        else
            log("store %s unusable (%s) and cannot be moved aside (%s), starting empty", path_.c_str(),
                why.c_str(), std::strerror(errno));
        values_.clear();
    }

    // The writer thread, started with the first save handed over.
    void hand(std::string data) {
        {
            std::lock_guard lock(mutex_);
            pending_ = std::move(data);  // a state not yet taken up is outdated by this one
        }
        if (!writer_.joinable()) writer_ = std::thread([this] { writeLoop(); });
        wake_.notify_one();
    }

    void writeLoop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return pending_ || stopping_; });
            if (!pending_) return;  // stopping, and everything handed over is saved
            std::string data = std::move(*pending_);
            pending_.reset();
            saving_ = true;
            lock.unlock();
            const bool saved = save(data);
            lock.lock();
            saving_ = false;
            if (!saved) saveFailed_ = true;
            idle_.notify_all();
        }
    }

    void stopWriter() {
        if (!writer_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        writer_.join();
    }

    // On the writer thread when saving in the background, else on the main thread.
    bool save(const std::string& data) {
        std::string temp = path_ + ".tmp";
        // Made fresh every time: a stale temporary file goes first, and the exclusive create never
        // follows a link planted under that name (which would write outside the folder, and then
        // turn the store itself into that link).
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return fail("remove", temp);
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return fail("open", temp);
        bool ok = writeAll(fd, data.data(), data.size()) && ::fsync(fd) == 0;
        int savedErrno = errno;
        ::close(fd);
        if (!ok) {
            errno = savedErrno;
            ::unlink(temp.c_str());
            return fail("write", temp);
        }
        if (::rename(temp.c_str(), path_.c_str()) != 0) {
            savedErrno = errno;
            ::unlink(temp.c_str());
            errno = savedErrno;
            return fail("rename", path_);
        }
        // The rename is only durable once the folder's entry is on disk too.
        int dir = ::open(folderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        failing_ = false;
        return true;
    }

    bool fail(const char* step, const std::string& file) {
        // One line per run of failures: the store retries every frame and must not flood the log.
        if (!failing_) log("store: cannot %s %s: %s", step, file.c_str(), std::strerror(errno));
        failing_ = true;
        return false;
    }

    std::string path_;
    const bool background_;
    bool failing_ = false;     // belongs to whichever thread saves
    bool memoryOnly_ = false;  // the file is there but could not be read: never overwrite it
    // Between the main thread and the writer.
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<std::string> pending_;
    bool saving_ = false, stopping_ = false;
    std::atomic<bool> saveFailed_{false};
    std::thread writer_;
};

}  // namespace

std::unique_ptr<KeyValueStore> createMemoryStore() {
    return std::make_unique<MemoryStore>();
}

std::unique_ptr<KeyValueStore> createFileStore(const std::string& path, bool saveInBackground) {
    return std::make_unique<FileStore>(path, saveInBackground);
}

}  // namespace bc

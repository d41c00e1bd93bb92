// Persistent key-value store: bool, integer and string values under string keys.
//
// Writes land in memory at once and reach the disk at the end of the frame in which they were made
// (endFrame), all writes of one frame together: at once, or just after it from a writer thread when the
// store saves in the background. The file is replaced atomically, so a crash leaves either the previous
// or a newer complete state. See docs/store-format.md for the file format.
// A store is used from the main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace bc {

/// A stored value with its type: bool, integer or string.
using StoreValue = std::variant<bool, int, std::string>;

/// Typed persistent values under string keys (keys and strings are byte strings, kept exactly).
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    /// The bool under `key`; `fallback` when the key is absent or holds another type.
    virtual bool getBool(const std::string& key, bool fallback = false) const = 0;
    /// The integer under `key`; `fallback` when the key is absent or holds another type.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    /// The string under `key`; `fallback` when the key is absent or holds another type.
    virtual std::string getString(const std::string& key, const std::string& fallback = "") const = 0;

    /// Stores a bool (replacing any value of any type under `key`).
    virtual void setBool(const std::string& key, bool value) = 0;
    /// Stores an integer (replacing any value of any type under `key`).
    virtual void setInt(const std::string& key, int value) = 0;
    /// Stores a string (replacing any value of any type under `key`).
    virtual void setString(const std::string& key, const std::string& value) = 0;

    /// True when a value of any type is stored under `key`.
    virtual bool contains(const std::string& key) const = 0;
    /// Every key with its typed value, ordered by key.
    virtual std::map<std::string, StoreValue> keys() const = 0;

    /// Makes every write since the last call durable (or hands it to the writer thread to make durable);
    /// the runner calls it at the end of each frame.
    virtual void endFrame() = 0;
    /// Waits until what endFrame handed to the writer thread is durable (at once without one).
    virtual void waitUntilSaved() {}
};

/// A store kept in memory only (for tests and tools); endFrame does nothing.
std::unique_ptr<KeyValueStore> createMemoryStore();

/// A store kept in the file `path` (its folder must exist). A corrupt or unreadable file is moved
/// aside to `path` + ".corrupt", logged once, and the store starts empty. With `saveInBackground`
/// a writer thread saves, so that a frame with writes does not wait for the disk; destroying the store
/// waits for its last save.
std::unique_ptr<KeyValueStore> createFileStore(const std::string& path, bool saveInBackground = false);

/// File name of the store inside the writable directory.
inline constexpr const char kStoreFileName[] = "store.txt";

}  // namespace bc

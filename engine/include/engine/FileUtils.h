// Files: resource search paths, the writable directory and whole-file reads.
//
// A name is looked up in every search path in order: first the asset root itself, then each
// appended folder. So "welcome.mp3" is found in any appended folder and "sounds/selection.mp3"
// relative to the root. Absolute names are used as they are.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bc {

/// Turns a resource name into a full path ("" when no such file exists).
using PathResolver = std::function<std::string(const std::string& name)>;

/// Resource lookup and the writable directory.
class FileUtils {
  public:
    virtual ~FileUtils() = default;

    /// Appends a search folder: relative folders are taken relative to the asset root.
    virtual void addSearchPath(const std::string& folder) = 0;
    /// The search folders in lookup order, each ending with a separator (the root comes first).
    virtual std::vector<std::string> searchPaths() const = 0;
    /// The asset root, ending with a separator.
    virtual std::string assetRoot() const = 0;

    /// Full path of the first regular file named `name` along the search paths; "" when none.
    virtual std::string fullPathForFilename(const std::string& name) const = 0;
    /// True when fullPathForFilename finds the file.
    virtual bool isFileExist(const std::string& name) const = 0;
    /// Reads the whole file found for `name` into `out`; false (and `out` empty) when it cannot.
    virtual bool readFile(const std::string& name, std::string& out) const = 0;

    /// The writable directory, ending with a separator; created when it does not exist yet.
    virtual std::string writablePath() const = 0;
    /// Replaces the writable directory (a missing trailing separator is added).
    virtual void setWritablePath(const std::string& folder) = 0;

    /// A resolver bound to this object (valid while it lives) for modules that only look files up.
    PathResolver resolver() const {
        return [this](const std::string& name) { return fullPathForFilename(name); };
    }
};

/// The default writable directory: $XDG_DATA_HOME/brightchores/ or ~/.local/share/brightchores/.
std::string defaultWritablePath();

/// Files on the local disk under `assetRoot`; an empty `writableDir` uses defaultWritablePath().
std::unique_ptr<FileUtils> createDiskFileUtils(const std::string& assetRoot,
                                               const std::string& writableDir = "");

}  // namespace bc

// Screen capture: the next drawn frame written to a PNG file.
#pragma once

#include <functional>
#include <string>

namespace bc {

class Director;
class MainThreadQueue;
class Renderer;

/// Captures drawn frames into PNG files and reports each on the main thread.
class ScreenCapture {
  public:
    /// Called with whether the file was written and its full path.
    using Callback = std::function<void(bool succeeded, const std::string& outputFile)>;

    /// Callbacks are posted to `queue`, which must outlive this object and the renderer.
    explicit ScreenCapture(MainThreadQueue& queue, Renderer* renderer = nullptr,
                           std::string outputDirectory = "");

    /// The capture service attached to `director` (the runner attaches one), or null.
    static ScreenCapture* of(Director* director);

    /// The renderer whose frames are captured; null makes every capture fail.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    /// Where relative file names go (the writable directory); "" keeps them relative to the process.
    void setOutputDirectory(std::string directory);
    const std::string& outputDirectory() const { return directory_; }

    /// Writes the next frame drawn after this call to `file`, then posts `callback`. It never runs
    /// before this call returns; without a renderer it reports failure at the next drain.
    void capture(const std::string& file, Callback callback);
    /// The path a capture of `file` writes to.
    std::string outputPath(const std::string& file) const;

  private:
    MainThreadQueue& queue_;
    Renderer* renderer_;
    std::string directory_;
};

}  // namespace bc

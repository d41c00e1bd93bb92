// Screen capture: the next frame the director builds, written to a PNG file.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace bc {

class Director;
class DrawList;
class MainThreadQueue;
class Renderer;

/// Captures frames into PNG files and reports each through the main-thread queue.
///
/// A capture asked for during a frame (a touch handler, an action step) takes that frame as the
/// director finishes building it, so what the handler hid is not in the picture. The capture draws
/// the frame itself, so it works whether or not the loop draws every frame (windowed or headless).
class ScreenCapture {
  public:
    /// Called with whether the file was written and its full path.
    using Callback = std::function<void(bool succeeded, const std::string& outputFile)>;
    /// Gives the renderer to draw captured frames with (null: captures fail).
    using RendererSource = std::function<Renderer*()>;

    /// Callbacks are posted to `queue`, which must outlive this object.
    ScreenCapture(MainThreadQueue& queue, RendererSource renderer, std::string outputDirectory = "");

    /// Makes a capture service, attaches it to `director` and captures at the end of its every tick.
    static ScreenCapture& install(Director& director, MainThreadQueue& queue, RendererSource renderer,
                                  std::string outputDirectory = "");
    /// The capture service attached to `director`, or null.
    static ScreenCapture* of(Director* director);

    /// Where relative file names go (the writable directory); "" keeps them relative to the process.
    void setOutputDirectory(std::string directory);
    /// The folder relative names go into (ends with a separator, or "").
    const std::string& outputDirectory() const { return directory_; }
    /// The path a capture of `file` writes to.
    std::string outputPath(const std::string& file) const;

    /// Writes the frame being built (or the next one) to `file`, then posts `callback`. The callback
    /// never runs inside this call.
    void capture(const std::string& file, Callback callback);
    /// True while a capture waits for its frame.
    bool isPending() const { return !pending_.empty(); }
    /// Takes every waiting capture from `frame`: draws it, writes the files and posts the reports.
    void captureFrame(const DrawList& frame);

  private:
    struct Request {
        std::string path;
        Callback callback;
    };
    void report(const Request& request, std::shared_future<bool> written);

    MainThreadQueue& queue_;
    RendererSource renderer_;
    std::string directory_;
    std::vector<Request> pending_;
    Director* director_ = nullptr;
};

}  // namespace bc

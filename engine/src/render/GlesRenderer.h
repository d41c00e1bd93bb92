// The OpenGL ES 2 backend: one code path for WebGL in the browser and for a GLES (or desktop GL ES
// profile) context on the desktop, in a window or offscreen.
//
// A frame is drawn into a frame texture the size of the output, then copied to the surface's own
// framebuffer (when it has one) and shown, so the last frame can be read back whatever the surface
// does with its buffers after presenting (WebGL clears them).
#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Renderer.h"

namespace bc {

class GlesRenderer final : public Renderer {
  public:
    /// Where frames go. The context must be current whenever the renderer is used.
    struct Surface {
        std::function<Size()> drawableSize;  ///< output size in pixels
        /// Makes the context current (several renderers, each with its own context, may coexist).
        std::function<void()> makeCurrent;
        /// Shows the frame copied to framebuffer 0; empty for an offscreen context (nothing is copied).
        std::function<void()> present;
        std::function<void()> release;  ///< runs after the renderer's GL objects are gone (the context's owner)
    };

    /// Compiles the shaders in the current context; null (with a log line) when they do not build.
    static std::unique_ptr<GlesRenderer> create(Surface surface);
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    Size outputSize() const override;
    Image readFrame() override;
    size_t residentTextureCount() const override { return textures_.size(); }

    /// Use create().
    explicit GlesRenderer(Surface surface);

  protected:
    void render(const DrawList& list) override;

  private:
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        GLuint texture = 0;
    };

    bool build();
    GLuint upload(const std::shared_ptr<const Texture>& texture);
    void releaseUnusedTextures();
    bool prepareFrameTarget(int width, int height);
    void copyFrameToSurface(int width, int height);

    Surface surface_;
    GLuint program_ = 0, copyProgram_ = 0;
    GLint scaleUniform_ = -1;
    GLuint vertexBuffer_ = 0, quadBuffer_ = 0;
    GLuint white_ = 0;  // a 1 x 1 white texture: untextured batches draw their vertex colours through it
    GLuint frameTexture_ = 0, framebuffer_ = 0;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool drewFrame_ = false;
    std::unordered_map<uint64_t, Uploaded> textures_;
    std::vector<Vertex> frameVertices_;
};

}  // namespace bc

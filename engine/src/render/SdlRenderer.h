// The drawing code shared by the window and offscreen backends: a DrawList drawn with
// SDL_RenderGeometry on any SDL_Renderer (hardware or the software rasteriser).
#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KeptCopies.h"
#include "PictureFacts.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

namespace bc {

class SdlRenderer final : public Renderer {
  public:
    /// Where the frame ends up.
    enum class Output {
        Surface,  ///< the renderer draws straight into an offscreen surface (kept until the next frame)
        Window,   ///< the renderer draws into a frame texture, then copies it to the window and presents
    };

    /// Takes ownership of `renderer` and of `surface` (may be null for a window).
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Output output);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    Size outputSize() const override;
    Image readFrame() override;
    Image readFrameAsKept(PixelOrder& order) override;
    size_t residentTextureCount() const override { return textures_.size(); }
    /// The offscreen surface frames are drawn into; null for a window.
    SDL_Surface* surface() const { return surface_; }

  protected:
    void render(const DrawList& list) override;

  private:
    struct Uploaded {
        std::weak_ptr<const Texture> owner;
        uint64_t id = 0;  // the picture's (ImageTexture::id)
        mutable SDL_Texture* texture = nullptr;  // SDL's copy, made by sdlTexture() when first needed
        mutable bool failed = false;               // SDL could not make its copy
        const Image* image = nullptr;  // the RGBA pixels, alive as long as `owner`
        std::weak_ptr<const Image> sharedImage;  // the same
        bool opaque = false;  // every pixel has alpha 255
        bool solid = false;   // every pixel is `colour`
        Rgba colour;
        // An opaque picture's pixels as the offscreen frame holds them, taken from facts_ when it is first
        // copied unscaled: the copy is then one of rows, where it would turn every pixel on every frame.
        mutable std::shared_ptr<const uint8_t[]> inFrameOrder;  // image->pixels.size() bytes, or null
    };

    /// Draws six vertices as one rectangle when they form an axis-aligned, evenly coloured quad, upright or
    /// turned a quarter.
    bool drawAlignedQuad(const Vertex* v, const Uploaded* picture, SDL_BlendMode blend, float sx, float sy,
                         float designHeight, const std::function<void()>& flushTriangles);
    /// Blends a see-through colour over whole pixels of the offscreen surface itself; false leaves the
    /// fill to SDL.
    bool blendFill(const SDL_FRect& box, Rgba colour);
    /// Copies the `src` part of a picture onto the offscreen surface itself, a row at a time (a blend, or a
    /// plain copy of an opaque picture's rows when `plain`), where SDL would copy it unscaled; false leaves
    /// the copy to SDL.
    bool copyUnscaled(const Uploaded& picture, bool plain, const SDL_Rect& src, const SDL_FRect& dst);
    /// Draws a scaled, turned or mirrored copy of a picture into the offscreen surface itself, with SDL's
    /// pixels; false leaves it to SDL.
    bool copyAlignedHere(const Uploaded& picture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                           int flip, const Vertex& corner, SDL_BlendMode blend);
    /// Draws the batched triangles (scratch_) of `picture` into the offscreen surface itself, with SDL's
    /// pixels; false leaves them to SDL.
    bool drawTrianglesHere(const Uploaded& picture, bool additive);
    const Uploaded* upload(const std::shared_ptr<const Texture>& texture);
    SDL_Texture* sdlTexture(const Uploaded& entry);
    void releaseUnusedTextures();
    bool prepareFrameTexture(int width, int height);
    Image readCurrentTarget() const;
    Image readSurface(PixelOrder order) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Output output_;
    Uint32 targetFormat_ = SDL_PIXELFORMAT_RGBA32;  // what frames are drawn into
    SDL_Texture* frame_ = nullptr;  // window output: what readFrame reads back
    int frameWidth_ = 0, frameHeight_ = 0;
    bool drewFrame_ = false;
    bool ownLoops_ = false;  // our pixel loops may draw into the offscreen surface itself
    std::unordered_map<uint64_t, Uploaded> textures_;
    std::vector<SDL_Vertex> scratch_;
    std::vector<uint8_t> fillRow_;  // a row of the colour blendFill draws
    KeptCopies kept_;  // copyAlignedHere's scaled and turned pictures, kept for the next frames
    PictureFacts facts_;  // what is known of each decoded picture, across the textures showing it
    std::vector<uint8_t> converted_;  // an opaque picture in the target's format, on its way up
};

/// SDL's software rasteriser drawing into an offscreen ARGB surface of the given size; null (logged)
/// when the surface cannot be made.
std::unique_ptr<SdlRenderer> createSurfaceRenderer(int width, int height);

}  // namespace bc

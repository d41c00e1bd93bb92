#include "SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BlendPicture.h"
#include "BlendRow.h"
#include "PixelLoop.h"
#include "AlignedCopy.h"
#include "SparePixels.h"
#include "TriangleRaster.h"
#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"

namespace bc {

namespace {

// Room for the scaled and turned pictures of a busy screen (three full-screen ones): the tour draws as fast
// with 8 MiB as with 24 and peaks 11 MiB lower.
constexpr size_t kKeptCopyBytes = size_t(8) << 20;
// Room for the frame-order copies of a few screens' opaque backgrounds (2.4 MiB each at 960x640).
constexpr size_t kFrameOrderBytes = size_t(12) << 20;

void copyWords(const uint8_t* from, uint8_t* to, size_t count) {
    std::memcpy(to, from, count * 4);
}

bool holdsAlpha32(Uint32 format) {
    return SDL_BYTESPERPIXEL(format) == 4 && SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_ISPIXELFORMAT_FOURCC(format);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Output output)
    : renderer_(renderer), surface_(surface), output_(output), kept_(kKeptCopyBytes), facts_(kFrameOrderBytes) {
    // Frames are drawn into the renderer's own format: copying a picture of that format is a copy of
    // rows, where any other format converts every pixel on every copy.
    SDL_RendererInfo info{};
    if (surface_ && holdsAlpha32(surface_->format->format)) {
        targetFormat_ = surface_->format->format;
    } else if (!surface_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
               holdsAlpha32(info.texture_formats[0])) {
        targetFormat_ = info.texture_formats[0];
    }
    // Our own pixel loops write the offscreen surface's words themselves, in the one layout they know.
    ownLoops_ = output_ == Output::Surface && surface_ && !SDL_MUSTLOCK(surface_) &&
                surface_->format->format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

const SdlRenderer::Uploaded* SdlRenderer::upload(const std::shared_ptr<const Texture>& texture) {
    // Only pictures held in memory can be uploaded; any other kind of texture draws nothing.
    const auto* picture = dynamic_cast<const ImageTexture*>(texture.get());
    if (!picture) return nullptr;
    auto it = textures_.find(picture->id());
    if (it != textures_.end()) return &it->second;
    const Image& image = picture->image();
    Uploaded entry;
    entry.owner = texture;
    entry.id = picture->id();
    entry.image = &image;
    entry.sharedImage = picture->sharedImage();
    const PictureFacts::Facts facts = facts_.of(picture->sharedImage());
    entry.opaque = facts.opaque;
    entry.solid = facts.solid;
    entry.colour = facts.colour;
    return &(textures_[picture->id()] = std::move(entry));
}

SDL_Texture* SdlRenderer::sdlTexture(const Uploaded& entry) {
    // Made the first time SDL itself draws the picture: on the offscreen surface most pictures are drawn
    // by our own loops from their RGBA bytes, and never need SDL's copy of them.
    if (entry.texture || entry.failed) return entry.texture;
    const Image& image = *entry.image;
    // Opaque pictures take the target's format. Pictures with see-through pixels stay RGBA: blending
    // them from the target's format rounds differently, and the screens must keep their pixels.
    const Uint32 format = entry.opaque ? targetFormat_ : Uint32(SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        log("texture upload failed (%dx%d): %s", image.width, image.height, SDL_GetError());
        entry.failed = true;
        return nullptr;
    }
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    } else {
        // One buffer for every conversion: a fresh one per picture costs more in page faults than the copy.
        converted_.resize(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                          format, converted_.data(), image.width * 4);
        SDL_UpdateTexture(texture, nullptr, converted_.data(), image.width * 4);
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    entry.texture = texture;
    return texture;
}

void SdlRenderer::releaseUnusedTextures() {
    // An uploaded copy lives as long as some node (or the cache) holds the texture.
    bool released = false;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            kept_.forget(it->first);
            it = textures_.erase(it);
            released = true;
        } else {
            ++it;
        }
    }
    if (released) facts_.forgetReleased();
}

bool SdlRenderer::prepareFrameTexture(int width, int height) {
    if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    frameWidth_ = width;
    frameHeight_ = height;
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    return frame_ != nullptr;
}

void SdlRenderer::render(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (width <= 0 || height <= 0) return;

    // A window draws into its own frame texture so the last frame can be read back after presenting.
    bool toFrameTexture = output_ == Output::Window && prepareFrameTexture(width, height);
    if (toFrameTexture) SDL_SetRenderTarget(renderer_, frame_);

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Exact fit: each axis stretched on its own; design y grows upwards, pixel rows downwards.
    const Size design = designSize();
    const float sx = design.width > 0 ? float(width) / design.width : 1.0f;
    const float sy = design.height > 0 ? float(height) / design.height : 1.0f;

    for (const DrawCommand& command : list.commands()) {
        const size_t count = command.vertices.size() - command.vertices.size() % 3;
        if (count == 0) continue;
        const Uploaded* picture = nullptr;
        if (command.texture) {
            picture = upload(command.texture);
            if (!picture) continue;
        }
        const SDL_BlendMode blend =
            command.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer_, blend);

        // Axis-aligned quads (most sprites) go through the rectangle blitter, which is several times
        // faster than the triangle rasteriser on the software backend; everything else is batched as
        // triangles, flushed before each rectangle so the drawing order stays as recorded.
        scratch_.clear();
        auto flush = [&] {
            if (scratch_.empty()) return;
            if (!picture || !drawTrianglesHere(*picture, command.blend == BlendMode::Additive)) {
                SDL_Texture* texture = picture ? sdlTexture(*picture) : nullptr;
                if (texture) SDL_SetTextureBlendMode(texture, blend);
                if (texture || !picture)
                    SDL_RenderGeometry(renderer_, texture, scratch_.data(), int(scratch_.size()), nullptr, 0);
            }
            scratch_.clear();
        };
        size_t i = 0;
        while (i < count) {
            if (i + 6 <= count &&
                drawAlignedQuad(&command.vertices[i], picture, blend, sx, sy, design.height, flush)) {
                i += 6;
                continue;
            }
            for (size_t end = i + 3; i < end; ++i) {
                const Vertex& v = command.vertices[i];
                scratch_.push_back({{v.position.x * sx, (design.height - v.position.y) * sy},
                                    {v.r, v.g, v.b, v.a},
                                    {v.u, v.v}});
            }
        }
        flush();
    }

    if (toFrameTexture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (output_ == Output::Window) SDL_RenderPresent(renderer_);
    drewFrame_ = true;
    releaseUnusedTextures();
}

bool SdlRenderer::drawAlignedQuad(const Vertex* v, const Uploaded* picture, SDL_BlendMode blend, float sx,
                                  float sy, float designHeight, const std::function<void()>& flushTriangles) {
    // The quad layout DrawList::addQuad records: corners 0 1 2 and 0 2 3.
    auto same = [](const Vertex& a, const Vertex& b) {
        return a.position == b.position && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g &&
               a.b == b.b && a.a == b.a;
    };
    if (!same(v[0], v[3]) || !same(v[2], v[4])) return false;
    const Vertex& c0 = v[0];
    const Vertex& c1 = v[1];
    const Vertex& c2 = v[2];
    const Vertex& c3 = v[5];
    const bool uniform = c0.r == c1.r && c0.g == c1.g && c0.b == c1.b && c0.a == c1.a && c0.r == c2.r &&
                         c0.g == c2.g && c0.b == c2.b && c0.a == c2.a && c0.r == c3.r && c0.g == c3.g &&
                         c0.b == c3.b && c0.a == c3.a;
    if (!uniform) return false;
    // In texture space edges 0-1 and 2-3 run along the rows, 1-2 and 3-0 along the columns. On screen
    // they run the same way (upright, maybe mirrored) or the other way round (a quarter turn, maybe mirrored).
    if (c0.v != c1.v || c1.u != c2.u || c2.v != c3.v || c3.u != c0.u) return false;
    const Vec2 &p0 = c0.position, &p1 = c1.position, &p2 = c2.position, &p3 = c3.position;
    const bool upright = p0.y == p1.y && p1.x == p2.x && p2.y == p3.y && p3.x == p0.x;
    const bool turned = p0.x == p1.x && p1.y == p2.y && p2.x == p3.x && p3.y == p0.y;
    if (!(upright || turned) || p0.x == p2.x || p0.y == p2.y) return false;

    flushTriangles();
    const float x0 = p0.x * sx, x2 = p2.x * sx;
    const float y0 = (designHeight - p0.y) * sy, y2 = (designHeight - p2.y) * sy;
    const SDL_FRect box{std::min(x0, x2), std::min(y0, y2), std::abs(x2 - x0), std::abs(y2 - y0)};
    const bool modulated = c0.r != 255 || c0.g != 255 || c0.b != 255 || c0.a != 255;
    if (!picture || (picture->solid && (modulated || picture->colour.a == 255))) {
        // A single-colour picture (a dim or black layer) is a filled rectangle of its colour times the
        // vertex colour, rounded as the modulated copy rounds. Unmodulated see-through ones are copied:
        // that copy rounds its blend differently from a fill.
        Rgba colour{c0.r, c0.g, c0.b, c0.a};
        if (picture) {
            const Rgba& p = picture->colour;
            colour = {uint8_t(p.r * c0.r / 255), uint8_t(p.g * c0.g / 255), uint8_t(p.b * c0.b / 255),
                      uint8_t(p.a * c0.a / 255)};
        }
        if (blend == SDL_BLENDMODE_BLEND && colour.a < 255 && blendFill(box, colour)) return true;
        // Fully opaque over anything is a plain fill; the blend would give the same pixels more slowly.
        SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 && blend == SDL_BLENDMODE_BLEND ? SDL_BLENDMODE_NONE
                                                                                              : blend);
        SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderFillRectF(renderer_, &box);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        return true;
    }
    const int tw = picture->image->width, th = picture->image->height;
    const int left = int(std::lround(std::min(c0.u, c1.u) * float(tw)));
    const int right = int(std::lround(std::max(c0.u, c1.u) * float(tw)));
    const int top = int(std::lround(std::min(c0.v, c3.v) * float(th)));
    const int bottom = int(std::lround(std::max(c0.v, c3.v) * float(th)));
    if (right <= left || bottom <= top) return true;  // a sliver thinner than a texel: nothing to show
    const SDL_Rect src{left, top, right - left, bottom - top};
    // Which way the picture's rows (u) and columns (v) run on screen picks the flips.
    const float du = c1.u - c0.u, dv = c3.v - c0.v;
    int flip = SDL_FLIP_NONE;
    double angle = 0;
    SDL_FRect dst = box;
    if (upright) {
        if ((x2 - x0) * du < 0) flip |= SDL_FLIP_HORIZONTAL;
        if ((y2 - y0) * dv < 0) flip |= SDL_FLIP_VERTICAL;
    } else {
        // The software triangle rasteriser blits such a quad as if upright, so it is drawn here as an
        // upright copy turned clockwise about its centre: its rows then run down, its columns leftwards.
        angle = 90;
        if ((y2 - y0) * du < 0) flip |= SDL_FLIP_HORIZONTAL;
        if ((x2 - x0) * dv > 0) flip |= SDL_FLIP_VERTICAL;
        dst = {box.x + (box.w - box.h) / 2, box.y + (box.h - box.w) / 2, box.h, box.w};
    }
    // An opaque picture drawn unmodulated covers what is below: a copy of rows, no blending.
    const bool plainCopy = picture->opaque && !modulated && blend == SDL_BLENDMODE_BLEND;
    if (!modulated && blend == SDL_BLENDMODE_BLEND && flip == SDL_FLIP_NONE && angle == 0 &&
        copyUnscaled(*picture, plainCopy, src, dst))
        return true;
    if (!plainCopy && copyAlignedHere(*picture, src, dst, angle, flip, c0, blend)) return true;
    SDL_Texture* texture = sdlTexture(*picture);
    if (!texture) return true;
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : blend);
    SDL_SetTextureColorMod(texture, c0.r, c0.g, c0.b);
    SDL_SetTextureAlphaMod(texture, c0.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
    // Geometry batches carry their colour per vertex; leave the texture unmodulated for them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool SdlRenderer::blendFill(const SDL_FRect& box, Rgba colour) {
    if (output_ != Output::Surface || SDL_MUSTLOCK(surface_) || !holdsAlpha32(surface_->format->format))
        return false;
    const SDL_Rect to{int(box.x), int(box.y), int(box.w), int(box.h)};
    if (float(to.x) != box.x || float(to.y) != box.y || float(to.w) != box.w || float(to.h) != box.h) return false;
    if (to.x < 0 || to.y < 0 || to.w <= 0 || to.h <= 0 || to.x + to.w > surface_->w || to.y + to.h > surface_->h)
        return false;
    // The colour with alpha 255 blended at the colour's opacity is how SDL's blended fill rounds.
    const Uint32 pixel = SDL_MapRGBA(surface_->format, colour.r, colour.g, colour.b, 255);
    fillRow_.resize(size_t(to.w) * 4);
    for (int x = 0; x < to.w; ++x) std::memcpy(&fillRow_[size_t(x) * 4], &pixel, 4);
    SDL_RenderFlush(renderer_);  // what was drawn before lies under it
    auto* row = static_cast<uint8_t*>(surface_->pixels) + size_t(to.y) * surface_->pitch + size_t(to.x) * 4;
    for (int y = 0; y < to.h; ++y, row += surface_->pitch) blendBytes(fillRow_.data(), row, fillRow_.size(), colour.a);
    return true;
}

bool SdlRenderer::copyUnscaled(const Uploaded& picture, bool plain, const SDL_Rect& src, const SDL_FRect& dst) {
    if (!ownLoops_) return false;
    const Image& image = *picture.image;
    // SDL cuts the destination to whole pixels toward zero; when that leaves the source's size, it copies
    // the picture unscaled there.
    constexpr float kFar = 1 << 24;
    if (!(std::abs(dst.x) < kFar && std::abs(dst.y) < kFar && dst.w < kFar && dst.h < kFar)) return false;
    const SDL_Rect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (to.w != src.w || to.h != src.h) return false;
    if (src.x < 0 || src.y < 0 || src.x + src.w > image.width || src.y + src.h > image.height) return false;
    const SDL_Rect frame{0, 0, surface_->w, surface_->h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&to, &frame, &shown)) return true;
    SDL_RenderFlush(renderer_);  // what was drawn before lies under it
    const size_t stride = size_t(image.width) * 4;
    if (plain && !picture.inFrameOrder) {
        const std::shared_ptr<const Image> shared = picture.sharedImage.lock();
        if (!shared) return false;
        picture.inFrameOrder = facts_.inFrameOrder(shared);
    }
    const uint8_t* pixels = plain ? picture.inFrameOrder.get() : image.pixels.data();
    void (*copyRow)(const uint8_t*, uint8_t*, size_t) = plain ? copyWords : blendPictureRow;
    const uint8_t* from = pixels + size_t(src.y + shown.y - to.y) * stride + size_t(src.x + shown.x - to.x) * 4;
    auto* row = static_cast<uint8_t*>(surface_->pixels) + size_t(shown.y) * surface_->pitch + size_t(shown.x) * 4;
    for (int y = 0; y < shown.h; ++y, from += stride, row += surface_->pitch) copyRow(from, row, size_t(shown.w));
    return true;
}

bool SdlRenderer::copyAlignedHere(const Uploaded& picture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                                    int flip, const Vertex& corner, SDL_BlendMode blend) {
    if (!ownLoops_) return false;
    AlignedCopy copy;
    copy.image = picture.image;
    copy.picture = picture.id;
    copy.inFrameFormat = picture.opaque;  // opaque pictures are uploaded in the frame's format
    copy.source = src;
    copy.target = dst;
    copy.angle = angle;
    copy.flip = SDL_RendererFlip(flip);
    copy.colour = {corner.r, corner.g, corner.b, corner.a};
    copy.additive = blend == SDL_BLENDMODE_ADD;
    SDL_RenderFlush(renderer_);  // what was drawn before lies under it
    return drawAlignedCopy(copy, surface_, kept_);
}

bool SdlRenderer::drawTrianglesHere(const Uploaded& picture, bool additive) {
    if (!ownLoops_) return false;
    const Image& image = *picture.image;  // what the texture holds
    const SDL_Vertex& first = scratch_.front();
    RasterVertices vertices;
    vertices.xy = &first.position.x;
    vertices.xyStride = sizeof(SDL_Vertex);
    vertices.colour = &first.color.r;
    vertices.colourStride = sizeof(SDL_Vertex);
    vertices.uv = &first.tex_coord.x;
    vertices.uvStride = sizeof(SDL_Vertex);
    vertices.count = scratch_.size();
    RasterFrame frame;
    frame.pixels = static_cast<uint8_t*>(surface_->pixels);
    frame.width = surface_->w;
    frame.height = surface_->h;
    frame.pitch = surface_->pitch;
    frame.clipX = surface_->clip_rect.x;
    frame.clipY = surface_->clip_rect.y;
    frame.clipWidth = surface_->clip_rect.w;
    frame.clipHeight = surface_->clip_rect.h;
    SDL_RenderFlush(renderer_);  // what was drawn before lies under it
    return drawTriangles(vertices, {image.pixels.data(), image.width, image.height}, additive, frame);
}

Image SdlRenderer::readCurrentTarget() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Image image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    image.pixels.resize(size_t(image.width) * image.height * 4);
    if (image.empty()) return {};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
        return {};
    return image;
}

Image SdlRenderer::readSurface(PixelOrder order) const {
    // The frame's own bytes, as they are or reordered to RGBA in one pass: SDL's general converter is
    // several times slower, and a capture reads a whole frame.
    if (!ownLoops_) return readCurrentTarget();
    SDL_RenderFlush(renderer_);
    Image image;
    image.width = surface_->w;
    image.height = surface_->h;
    image.pixels = takeSparePixels(size_t(image.width) * image.height * 4);
    const size_t stride = size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        const auto* from = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * surface_->pitch;
        uint8_t* to = image.pixels.data() + size_t(y) * stride;
        if (order == PixelOrder::Bgra)
            std::memcpy(to, from, stride);  // ARGB words on a little-endian machine
        else
            swapRedAndBlue(from, to, size_t(image.width));
    }
    return image;
}

Image SdlRenderer::readFrame() {
    if (!drewFrame_) return {};
    if (output_ == Output::Surface) return readSurface(PixelOrder::Rgba);
    if (!frame_) return {};  // drawn straight to the window: nothing kept to read back
    SDL_SetRenderTarget(renderer_, frame_);
    Image image = readCurrentTarget();
    SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

Image SdlRenderer::readFrameAsKept(PixelOrder& order) {
    order = drewFrame_ && output_ == Output::Surface && ownLoops_ ? PixelOrder::Bgra : PixelOrder::Rgba;
    return order == PixelOrder::Bgra ? readSurface(order) : readFrame();
}

}  // namespace bc

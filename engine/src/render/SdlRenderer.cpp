#include "SdlRenderer.h"

#include "engine/DrawList.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"

namespace bc {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, Output output)
    : renderer_(renderer), surface_(surface), output_(output) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    if (frame_) SDL_DestroyTexture(frame_);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Size SdlRenderer::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {float(w), float(h)};
}

SDL_Texture* SdlRenderer::upload(const std::shared_ptr<const Texture>& texture) {
    // Only pictures held in memory can be uploaded; any other kind of texture draws nothing.
    const auto* picture = dynamic_cast<const ImageTexture*>(texture.get());
    if (!picture) return nullptr;
    auto it = textures_.find(picture->id());
    if (it != textures_.end()) return it->second.texture;
    const Image& image = picture->image();
    SDL_Texture* uploaded =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!uploaded) {
        log("texture upload failed (%dx%d): %s", image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(uploaded, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    textures_[picture->id()] = {texture, uploaded};
    return uploaded;
}

void SdlRenderer::releaseUnusedTextures() {
    // An uploaded copy lives as long as some node (or the cache) holds the texture.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool SdlRenderer::prepareFrameTexture(int width, int height) {
    if (frame_ && frameWidth_ == width && frameHeight_ == height) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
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
        SDL_Texture* texture = nullptr;
        if (command.texture) {
            texture = upload(command.texture);
            if (!texture) continue;
        }
        const SDL_BlendMode blend = command.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer_, blend);

        scratch_.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const Vertex& v = command.vertices[i];
            SDL_Vertex& out = scratch_[i];
            out.position = {v.position.x * sx, (design.height - v.position.y) * sy};
            out.color = {v.r, v.g, v.b, v.a};
            out.tex_coord = {v.u, v.v};
        }
        SDL_RenderGeometry(renderer_, texture, scratch_.data(), int(count), nullptr, 0);
    }

    if (toFrameTexture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    if (output_ == Output::Window) SDL_RenderPresent(renderer_);
    drewFrame_ = true;
    releaseUnusedTextures();
}

Image SdlRenderer::readCurrentTarget() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Image image = Image::filled(width, height, {0, 0, 0, 0});
    if (image.empty()) return {};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width * 4) != 0)
        return {};
    return image;
}

Image SdlRenderer::readFrame() {
    if (!drewFrame_) return {};
    if (output_ == Output::Surface) return readCurrentTarget();
    if (!frame_) return {};  // drawn straight to the window: nothing kept to read back
    SDL_SetRenderTarget(renderer_, frame_);
    Image image = readCurrentTarget();
    SDL_SetRenderTarget(renderer_, nullptr);
    return image;
}

}  // namespace bc

/*
 * Turns a draw list into pixels with two GL programs: one draws coloured, textured triangles into
 * an offscreen texture, the other copies that texture to framebuffer 0. The constructor only
 * stores the surface; create() then builds the GL objects, so the drawing code can count on them.
 * Each frame gathers the vertices, uploads them once, draws command by command with pictures
 * uploaded on first use, presents, and last drops copies whose pictures are gone. GL bindings
 * carry over between these steps, so their order matters.
 */
#include "GlesRenderer.h"

#include <cstddef>
#include <cstring>

#include "engine/ImageTexture.h"
#include "engine/Log.h"

namespace bc {
namespace {

// Positions arrive in design units (origin bottom left) and the scale uniform maps them to clip
// space; texture and colour pass through. GLSL ES 1.00 so the same source runs on WebGL 1.
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColour;
uniform vec2 uScale;
varying vec2 vUv;
varying vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition * uScale - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColour;
void main() { gl_FragColor = texture2D(uTexture, vUv) * vColour; }
)";

// Copies the frame texture over the whole surface.
constexpr const char* kCopyVertexShader = R"(
attribute vec2 aPosition;
varying vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kCopyFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
void main() { gl_FragColor = texture2D(uTexture, vUv); }
)";

// Attribute slots, bound before linking so both programs agree on slot 0.
constexpr GLuint kPositionSlot = 0, kUvSlot = 1, kColourSlot = 2;

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("gles: shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint link(const char* vertexSource, const char* fragmentSource) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = 0;
    if (vertex && fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glBindAttribLocation(program, kPositionSlot, "aPosition");
        glBindAttribLocation(program, kUvSlot, "aUv");
        glBindAttribLocation(program, kColourSlot, "aColour");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            log("gles: shaders do not link");
            glDeleteProgram(program);
            program = 0;
        }
    }
    // GL keeps a shader alive while it is attached to a program, so both can be released here
    // whether or not the link worked.
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return program;
}

// Returns a new RGBA texture owned by the caller and left bound on the active unit. Null pixels
// reserve storage with undefined contents, which suits the frame texture since render() clears it
// before drawing.
GLuint makeTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Clamped and without mipmaps: pictures of any size are complete textures on GLES 2.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

// Over a frame cleared to alpha 1, source alpha 0.25 gives 0.25 + 1 * 0.75 = 1, so the frame stays
// opaque in either mode.
void setBlend(BlendMode mode) {
    // Straight alpha as the software raster blends: colour by source alpha; destination alpha
    // accumulates "over", and additive light leaves it alone.
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

std::unique_ptr<GlesRenderer> GlesRenderer::create(Surface surface) {
    auto renderer = std::make_unique<GlesRenderer>(std::move(surface));
    // On failure the half-built renderer is destroyed here, so its destructor frees what was made
    // and still calls the surface's release.
    if (!renderer->build()) return nullptr;
    return renderer;
}

GlesRenderer::GlesRenderer(Surface surface) : surface_(std::move(surface)) {}

// GL deletes act on the current context, so it is made current first and released last. Names are
// tested because build() may have stopped early.
GlesRenderer::~GlesRenderer() {
    if (surface_.makeCurrent) surface_.makeCurrent();
    for (auto& [id, entry] : textures_) glDeleteTextures(1, &entry.texture);
    if (white_) glDeleteTextures(1, &white_);
    if (frameTexture_) glDeleteTextures(1, &frameTexture_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
    if (program_) glDeleteProgram(program_);
    if (copyProgram_) glDeleteProgram(copyProgram_);
    if (surface_.release) surface_.release();
}

bool GlesRenderer::build() {
    if (surface_.makeCurrent) surface_.makeCurrent();
    program_ = link(kVertexShader, kFragmentShader);
    copyProgram_ = link(kCopyVertexShader, kCopyFragmentShader);
    if (!program_ || !copyProgram_) return false;
    scaleUniform_ = glGetUniformLocation(program_, "uScale");
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glUseProgram(copyProgram_);
    glUniform1i(glGetUniformLocation(copyProgram_, "uTexture"), 0);

    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &quadBuffer_);
    // Two triangles covering clip space; the copy shader derives texture coordinates from the
    // corners, -1 becoming 0 and 1 staying 1.
    const GLfloat quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);

    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = makeTexture(1, 1, white);
    glGenFramebuffers(1, &framebuffer_);
    return glGetError() == GL_NO_ERROR;
}

Size GlesRenderer::outputSize() const {
    return surface_.drawableSize ? surface_.drawableSize() : Size{};
}

// Finds or makes the GL copy of a picture; 0 means there is nothing to draw and render() skips the
// command. Making one changes the bound texture, so the caller binds the result itself.
GLuint GlesRenderer::upload(const std::shared_ptr<const Texture>& texture) {
    // Only pictures held in memory can be uploaded; any other kind of texture draws nothing.
    const auto* picture = dynamic_cast<const ImageTexture*>(texture.get());
    if (!picture) return 0;
    // Ids come from a rising counter rather than from addresses, so a new picture cannot match the
    // entry of a dead one.
    auto it = textures_.find(picture->id());
    if (it != textures_.end()) return it->second.texture;
    const Image& image = picture->image();
    GLuint uploaded = makeTexture(image.width, image.height, image.pixels.data());
    if (glGetError() != GL_NO_ERROR) {
        log("gles: texture upload failed (%dx%d)", image.width, image.height);
        glDeleteTextures(1, &uploaded);
        return 0;
    }
    // The entry holds the picture weakly: a strong reference would keep it from ever expiring in
    // releaseUnusedTextures(). A failed upload is not stored, so the next draw tries again.
    textures_[picture->id()] = {texture, uploaded};
    return uploaded;
}

void GlesRenderer::releaseUnusedTextures() {
    // An uploaded copy lives as long as some node (or the cache) holds the texture.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

bool GlesRenderer::prepareFrameTarget(int width, int height) {
    if (frameTexture_ && frameWidth_ == width && frameHeight_ == height) return true;
    if (frameTexture_) glDeleteTextures(1, &frameTexture_);
    frameTexture_ = makeTexture(width, height, nullptr);
    frameWidth_ = width;
    frameHeight_ = height;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frameTexture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        log("gles: frame target %dx%d is incomplete", width, height);
        glDeleteTextures(1, &frameTexture_);
        // Zero makes the next call try again even at the same size, and makes readFrame() return
        // an empty image.
        frameTexture_ = 0;
        return false;
    }
    return true;
}

void GlesRenderer::render(const DrawList& list) {
    const Size output = outputSize();
    const int width = int(output.width), height = int(output.height);
    if (width <= 0 || height <= 0) return;
    if (surface_.makeCurrent) surface_.makeCurrent();
    if (!prepareFrameTarget(width, height)) return;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // One upload of the whole frame's vertices; each command then draws its own range.
    frameVertices_.clear();
    for (const DrawCommand& command : list.commands()) {
        // Leftover vertices that make no full triangle are dropped: 8 become 6. The draw loop
        // below must round the same way, or its offsets would drift from this buffer.
        const size_t count = command.vertices.size() - command.vertices.size() % 3;
        frameVertices_.insert(frameVertices_.end(), command.vertices.begin(), command.vertices.begin() + count);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(frameVertices_.size() * sizeof(Vertex)), frameVertices_.data(),
                 GL_STREAM_DRAW);
    glUseProgram(program_);
    // Exact fit: the design space stretched over the whole output, each axis on its own.
    const Size design = designSize();
    // With a design width of 800 the scale is 0.0025, so the shader maps x = 0, 400 and 800 to -1,
    // 0 and 1.
    glUniform2f(scaleUniform_, design.width > 0 ? 2.0f / design.width : 1.0f,
                design.height > 0 ? 2.0f / design.height : 1.0f);
    glEnableVertexAttribArray(kPositionSlot);
    glEnableVertexAttribArray(kUvSlot);
    glEnableVertexAttribArray(kColourSlot);
    // These pointers refer to the buffer bound at this moment, vertexBuffer_, and are set again
    // each frame because the copy step repoints slot 0.
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    // Normalised bytes: 255 reaches the shader as 1.0. Four are read in sequence from r, so Vertex
    // must keep its colour bytes together.
    glVertexAttribPointer(kColourSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    GLint first = 0;
    for (const DrawCommand& command : list.commands()) {
        const GLsizei count = GLsizei(command.vertices.size() - command.vertices.size() % 3);
        if (count == 0) continue;
        GLuint texture = command.texture ? upload(command.texture) : white_;
        if (texture) {
            glBindTexture(GL_TEXTURE_2D, texture);
            setBlend(command.blend);
            glDrawArrays(GL_TRIANGLES, first, count);
        }
        // Advances even when there was no texture to draw with, as the skipped vertices are still
        // in the buffer. Counts of 6, 3 and 6 start at 0, 6 and 9.
        first += count;
    }
    // The copy must replace the surface's pixels, so blending goes off first. Slot 0 stays enabled
    // because the copy's quad uses it.
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(kUvSlot);
    glDisableVertexAttribArray(kColourSlot);

    if (surface_.present) {
        copyFrameToSurface(width, height);
        surface_.present();
    }
    drewFrame_ = true;
    releaseUnusedTextures();
}

// Relies on render() having left slot 0 enabled, unit 0 active and blending off. The viewport has
// the frame texture's size, so pixels map one to one.
void GlesRenderer::copyFrameToSurface(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glUseProgram(copyProgram_);
    glBindTexture(GL_TEXTURE_2D, frameTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glVertexAttribPointer(kPositionSlot, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// Reads the frame texture rather than the surface, so it works offscreen too. The image is empty
// before the first frame, after a failed frame target or on a GL error.
Image GlesRenderer::readFrame() {
    if (!drewFrame_ || !frameTexture_) return {};
    if (surface_.makeCurrent) surface_.makeCurrent();
    Image image = Image::filled(frameWidth_, frameHeight_, {0, 0, 0, 0});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frameWidth_, frameHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR) return {};
    // GL rows run from the bottom up; an Image's from the top down.
    const size_t stride = size_t(frameWidth_) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside inwards: of 5 rows, 0 trades with 4 and 1 with 3, while row 2
    // stays.
    for (int top = 0, bottom = frameHeight_ - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &image.pixels[size_t(top) * stride];
        uint8_t* b = &image.pixels[size_t(bottom) * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
    return image;
}

}  // namespace bc

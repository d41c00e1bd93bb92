// Sections: parsing particle files, the built-in dot, emitting, stepping, drawing.
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Director.h"
#include "engine/ImageTexture.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace bc {

// --- parsing particle files ---

namespace {

using Json = nlohmann::json;

constexpr int kMaxParticlesLimit = 10000;
constexpr float kLongestLife = 3600;

// A missing, non-numeric or non-finite value leaves `out` as it was, so the caller's default
// stands. The clamp comes before the narrowing to float.
void readNumber(const Json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) {
        const double v = it->get<double>();
        if (std::isfinite(v)) out = float(std::clamp(v, -1e6, 1e6));
    }
}

// Anything but an array of exactly two leaves `out` alone. Inside one, each part stands by itself:
// [5, "x"] sets x to 5 and keeps the old y.
void readVec2(const Json& j, const char* key, Vec2& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return;
    float v[2] = {out.x, out.y};
    for (int i = 0; i < 2; ++i)
        if ((*it)[i].is_number() && std::isfinite((*it)[i].get<double>())) v[i] = (*it)[i].get<float>();
    out = {v[0], v[1]};
}

// The range is wider than the visible 0 to 1 because the same reader serves variances and because
// a colour may fade in from below 0 or hold above 1. toByte makes the final cut when drawing.
void readColor(const Json& j, const char* key, Color4F& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 4) return;
    float* parts[4] = {&out.r, &out.g, &out.b, &out.a};
    for (int i = 0; i < 4; ++i)
        if ((*it)[i].is_number()) *parts[i] = std::clamp((*it)[i].get<float>(), -1.0f, 2.0f);
}

}  // namespace

// A negative rate means "derive it": the rate that keeps the emitter just full. 100 particles
// living 2 seconds give 50 a second. An explicit 0 is respected and emits nothing.
float ParticleConfig::effectiveEmissionRate() const {
    if (emissionRate >= 0) return emissionRate;
    return life > 0 ? float(maxParticles) / life : float(maxParticles);
}

// Parsing runs with exceptions off, so bad text comes back as a discarded value. Only that or a
// non-object fails; a wrong or absent field just keeps its default from ParticleConfig.
std::optional<ParticleConfig> parseParticleConfig(const std::string& text, std::string* error) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    ParticleConfig c;
    if (auto it = j.find("texture"); it != j.end() && it->is_string()) c.texture = it->get<std::string>();
    // Goes through a float because readNumber writes one. The clamp precedes the conversion to
    // int, which drops any fraction: 12.7 becomes 12.
    float maxParticles = float(c.maxParticles);
    readNumber(j, "maxParticles", maxParticles);
    c.maxParticles = int(std::clamp(maxParticles, 0.0f, float(kMaxParticlesLimit)));
    readNumber(j, "duration", c.duration);
    // Every negative duration means endless, as update only stops the emitter for durations of 0
    // or more.
    if (c.duration < 0) c.duration = -1;
    readNumber(j, "emissionRate", c.emissionRate);
    readNumber(j, "life", c.life);
    readNumber(j, "lifeVariance", c.lifeVariance);
    // Must stay ahead of any use of effectiveEmissionRate, which divides by this life. The
    // variance is applied later, so emit has its own floor at 0.
    c.life = std::clamp(c.life, 0.0f, kLongestLife);
    readNumber(j, "angle", c.angle);
    readNumber(j, "angleVariance", c.angleVariance);
    readNumber(j, "speed", c.speed);
    readNumber(j, "speedVariance", c.speedVariance);
    readVec2(j, "gravity", c.gravity);
    readVec2(j, "positionVariance", c.positionVariance);
    readNumber(j, "startSize", c.startSize);
    readNumber(j, "startSizeVariance", c.startSizeVariance);
    readNumber(j, "endSize", c.endSize);
    readNumber(j, "endSizeVariance", c.endSizeVariance);
    readNumber(j, "startSpin", c.startSpin);
    readNumber(j, "startSpinVariance", c.startSpinVariance);
    readNumber(j, "endSpin", c.endSpin);
    readNumber(j, "endSpinVariance", c.endSpinVariance);
    readColor(j, "startColor", c.startColor);
    readColor(j, "startColorVariance", c.startColorVariance);
    readColor(j, "endColor", c.endColor);
    readColor(j, "endColorVariance", c.endColorVariance);
    if (auto it = j.find("additive"); it != j.end() && it->is_boolean()) c.additive = it->get<bool>();
    return c;
}

// --- the built-in dot ---

namespace {

std::shared_ptr<const Texture> softDot() {
    // A constant picture, made once: white with alpha falling off smoothly to the rim.
    static const std::shared_ptr<const Texture> dot = [] {
        constexpr int n = 32;
        Image image = Image::filled(n, n, {255, 255, 255, 0});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // The half samples pixel centres, mapping the 32 columns evenly to -1..1 so the
                // dot is symmetric.
                const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                // t is 1 at the centre and 0 from the rim outwards, corners included. The curve t
                // * t * (3 - 2t) is flat at both ends, so no edge shows; halfway out, t = 0.5
                // gives alpha 128.
                const float t = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                image.set(x, y, {255, 255, 255, uint8_t(std::lround(255 * t * t * (3 - 2 * t)))});
            }
        return std::shared_ptr<const Texture>(ImageTexture::create(std::move(image)));
    }();
    return dot;
}

// The file service of the current director comes first; the disk is read directly only when there
// is no such service. A failed open leaves `text` untouched.
bool readParticleFile(const std::string& file, std::string& text) {
    Director* director = Director::current();
    Services* services = director ? director->services() : nullptr;
    if (services && services->files) return services->files->readFile(file, text);
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// A zero variance draws no random number. Always drawing would shift the sequence for everything
// that uses the generator afterwards and so change reproducible frames.
float vary(Random& random, float base, float variance) {
    return variance == 0 ? base : base + variance * random.signedUnit();
}

// Clamped before the cast, since stepped colours can lie outside 0 to 1: 1.3 gives 255, -0.2 gives
// 0.
uint8_t toByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// --- emitting ---

ParticleSystem::ParticleSystem(const ParticleConfig& config) : config_(config) {
    TextureCache& cache = TextureCache::current();
    texture_ = config_.texture.empty() ? softDot() : cache.load(config_.texture);
    if (!texture_) texture_ = softDot();
    // Only a starting capacity; larger systems grow when they really hold more than 1000
    // particles.
    particles_.reserve(size_t(std::min(config_.maxParticles, 1000)));
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleConfig& config) {
    return std::make_shared<ParticleSystem>(config);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    std::string text;
    std::optional<ParticleConfig> config;
    if (readParticleFile(file, text)) {
        std::string error;
        config = parseParticleConfig(text, &error);
        if (!config) log("particle file %s: %s", file.c_str(), error.c_str());
    }
    // A file that cannot be read or parsed still yields a usable, non-null system. With room for 0
    // particles it never emits, and it still remembers its file name.
    if (!config) {
        logMiss(file, "", "particle file");
        config = ParticleConfig{};
        config->maxParticles = 0;
    }
    auto system = std::make_shared<ParticleSystem>(*config);
    system->file_ = file;
    return system;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Ends emission only: living particles go on moving and fading in update. Dropping the credit
// keeps a fraction of a particle from carrying over.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCredit_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCredit_ = 0;
    particles_.clear();
}

Random& ParticleSystem::random() {
    Director* d = director();
    return d ? d->random() : ownRandom_;
}

// The order of the random draws here is part of the result. Adding, removing or moving one changes
// this particle and those after it.
void ParticleSystem::emit(Random& rng) {
    const ParticleConfig& c = config_;
    Particle p;
    p.life = std::max(0.0f, vary(rng, c.life, c.lifeVariance));
    // Particles start where the emitter is, in the parent's space. The two draws are separate
    // statements: as the arguments of one call their order is the compiler's choice, and GCC takes
    // them in opposite orders on x86-64 and arm64. The y draw comes first, as x86-64 always had it.
    const float offsetY = c.positionVariance.y * rng.signedUnit();
    const float offsetX = c.positionVariance.x * rng.signedUnit();
    p.position = position() + Vec2(offsetX, offsetY);
    // Degrees to radians, with 0 along +x and 90 along +y. A speed taken below 0 by its variance
    // sends the particle the opposite way.
    const float angle = vary(rng, c.angle, c.angleVariance) * float(M_PI) / 180.0f;
    const float speed = vary(rng, c.speed, c.speedVariance);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    const float startSize = std::max(0.0f, vary(rng, c.startSize, c.startSizeVariance));
    const float endSize = std::max(0.0f, vary(rng, c.endSize, c.endSizeVariance));
    const float startSpin = vary(rng, c.startSpin, c.startSpinVariance);
    const float endSpin = vary(rng, c.endSpin, c.endSpinVariance);
    // Braces evaluate their items left to right, so the draws go r, g, b, a on every compiler; a
    // call with parentheses would not promise that.
    const Color4F start{
        vary(rng, c.startColor.r, c.startColorVariance.r), vary(rng, c.startColor.g, c.startColorVariance.g),
        vary(rng, c.startColor.b, c.startColorVariance.b), vary(rng, c.startColor.a, c.startColorVariance.a)};
    const Color4F end{
        vary(rng, c.endColor.r, c.endColorVariance.r), vary(rng, c.endColor.g, c.endColorVariance.g),
        vary(rng, c.endColor.b, c.endColorVariance.b), vary(rng, c.endColor.a, c.endColorVariance.a)};
    // Avoids dividing by zero. A particle with life 0 is removed later in the same update, so its
    // steps are not seen.
    const float life = p.life > 0 ? p.life : 1;
    p.size = startSize;
    // Steps are per second, so values run in a straight line to their end over the life: size 10
    // to 30 in 4 seconds grows by 5 a second.
    p.sizeStep = (endSize - startSize) / life;
    p.spin = startSpin;
    p.spinStep = (endSpin - startSpin) / life;
    p.color = start;
    p.colorStep = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                   (end.a - start.a) / life};
    particles_.push_back(p);
}

// --- stepping ---

void ParticleSystem::update(float dt) {
    if (dt <= 0) return;
    if (active_) {
        const float rate = config_.effectiveEmissionRate();
        if (rate > 0 && config_.maxParticles > 0) {
            // Fractions carry over between steps, so the rate holds at any frame time. At 50 a
            // second and 1/60 second, the credit reaches 0.83 and emits nothing, then 1.67 and
            // emits one, leaving 0.67.
            emitCredit_ += double(dt) * rate;
            Random& rng = random();
            while (emitCredit_ >= 1 && particles_.size() < size_t(config_.maxParticles)) {
                emit(rng);
                emitCredit_ -= 1;
            }
            // A full emitter does not save up a burst for when room frees up.
            emitCredit_ = std::min(emitCredit_, 1.0);
        }
        elapsed_ += dt;
        // Checked after emitting, so the step that crosses the duration still emits in full, and a
        // duration of 0 gives one step's worth.
        if (config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();
    }
    // Order is kept (no swap-removal) so drawing order, and with it every frame, is reproducible.
    size_t kept = 0;
    // Survivors slide down over the dead in one pass; kept never passes i, so no unread particle
    // is overwritten. Those emitted above are aged by this dt too. Room freed here is filled in
    // the next step at the earliest.
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) continue;
        // Velocity changes before position, so gravity acts within the same step: from rest,
        // gravity -100 and dt 0.1 give velocity -10 and a move of -1. Swapping the lines alters
        // every path.
        p.velocity += config_.gravity * dt;
        p.position += p.velocity * dt;
        p.size = std::max(0.0f, p.size + p.sizeStep * dt);
        p.spin += p.spinStep * dt;
        p.color = {p.color.r + p.colorStep.r * dt, p.color.g + p.colorStep.g * dt,
                   p.color.b + p.colorStep.b * dt, p.color.a + p.colorStep.a * dt};
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);
}

// --- drawing ---

void ParticleSystem::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (particles_.empty() || !texture_ || opacity == 0) return;
    // Particles are stored in the parent's space: undo this node's own placement.
    const Affine parentWorld = world * parentTransform().inverse();
    const BlendMode blend = config_.additive ? BlendMode::Additive : BlendMode::Normal;
    std::vector<Vertex> vertices;
    vertices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        // The node's opacity scales the particle's alpha: 0.5 at opacity 128 becomes about 0.25,
        // stored as 64. The colour channels are not multiplied by it.
        const float a = p.color.a * float(opacity) / 255.0f;
        if (a <= 0 || p.size <= 0) continue;
        const float half = p.size / 2;
        // Spin is clockwise, like node rotation.
        const float rad = -p.spin * float(M_PI) / 180.0f;
        // Both already include half the size, so the offsets below are sums of them with no
        // further scaling.
        const float cs = std::cos(rad) * half, sn = std::sin(rad) * half;
        // Corners run lower left, lower right, upper right, upper left with y up. Size 10 and spin
        // 0 give (-5,-5), (5,-5), (5,5), (-5,5); spin 90 takes the first to (-5,5), a clockwise
        // quarter.
        const Vec2 offsets[4] = {
            {-cs + sn, -sn - cs}, {cs + sn, sn - cs}, {cs - sn, sn + cs}, {-cs - sn, -sn + cs}};
        // v is 1 at the lower corners because picture rows count downwards while y goes up.
        const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
        Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            Vertex& v = corners[i];
            v.position = parentWorld.apply(p.position + offsets[i]);
            v.u = us[i];
            v.v = vs[i];
            v.r = toByte(p.color.r * color.r / 255.0f);
            v.g = toByte(p.color.g * color.g / 255.0f);
            v.b = toByte(p.color.b * color.b / 255.0f);
            v.a = toByte(a);
        }
        // Two triangles sharing the diagonal from corner 0 to 2, hence the six vertices reserved
        // per particle.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        for (int i : order) vertices.push_back(corners[i]);
    }
    // One batch holds all visible particles in stored order, older ones first; nothing is added
    // when every one was skipped.
    if (!vertices.empty()) list.addTriangles(texture_, blend, vertices.data(), vertices.size());
}

}  // namespace bc

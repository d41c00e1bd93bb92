// Emitters of small textured particles (sparks, hearts, dust), described by particle files.
//
// Sections: the file's settings, the emitter node.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Texture.h"

namespace bc {

/// A colour with 0..1 float components.
struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;  ///< 0..1 each
};

/// The settings of one emitter as a particle file holds them (see docs/particle-format.md).
struct ParticleConfig {
    std::string texture;  ///< "" uses the built-in soft white dot
    /// Live particles at most.
    int maxParticles = 100;
    float duration = -1;      ///< seconds of emission after a (re)start; -1 until stopped
    float emissionRate = -1;  ///< particles per second; negative: maxParticles / life
    /// Seconds each particle lives, ± variance.
    float life = 1, lifeVariance = 0;
    /// Direction of the start speed in degrees counter-clockwise from +x (90 is up), ± variance.
    float angle = 90, angleVariance = 0;
    /// Start speed in design units per second, ± variance.
    float speed = 100, speedVariance = 0;
    /// Acceleration of every particle, in design units per second squared.
    Vec2 gravity;
    /// Range of the start offset around the emitter, per axis.
    Vec2 positionVariance;
    /// Diameter at birth and at death in design units, ± variance.
    float startSize = 16, startSizeVariance = 0, endSize = 16, endSizeVariance = 0;
    /// Rotation at birth and at death in degrees, ± variance.
    float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    /// Colour at birth and at death (± variance), interpolated over the life.
    Color4F startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
    /// Additive blending (glows) instead of normal alpha blending.
    bool additive = false;

    /// The emission rate in effect (the explicit one, or maxParticles / life).
    float effectiveEmissionRate() const;
};

/// Parses a particle file's text. None (and `error` set) when it is not a JSON object; fields of the
/// wrong type keep their defaults, and counts and times are kept within sane bounds.
std::optional<ParticleConfig> parseParticleConfig(const std::string& text, std::string* error = nullptr);

/// An emitter node. Particles live in the space of the emitter's parent, so moving the emitter leaves
/// the live particles where they are. Randomness comes from the director's seeded source.
class ParticleSystem : public Node {
  public:
    /// An emitter from particle file `file` (resolved through the search paths); it starts emitting.
    /// A missing or unreadable file is logged as a miss and gives an emitter that never emits.
    static std::shared_ptr<ParticleSystem> create(const std::string& file);
    /// An emitter with the given settings; it starts emitting.
    static std::shared_ptr<ParticleSystem> create(const ParticleConfig& config);

    /// Use create(); public for std::make_shared.
    explicit ParticleSystem(const ParticleConfig& config);
    const char* typeName() const override { return "ParticleSystem"; }

    /// Stops emitting; live particles run out their lives.
    void stopSystem();
    /// Restarts from the beginning: live particles vanish and emission starts again.
    void resetSystem();
    /// True while emitting.
    bool isActive() const { return active_; }
    /// Live particles.
    size_t particleCount() const { return particles_.size(); }
    /// The settings in use.
    const ParticleConfig& config() const { return config_; }
    /// The particle file this emitter came from ("" when made from settings).
    const std::string& file() const { return file_; }
    /// Overrides the picture of one particle.
    void setTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    /// Switches additive blending of the particles.
    void setAdditive(bool additive) { config_.additive = additive; }

    /// Where a particle is, in the parent's space (for tests and dumps).
    Vec2 particlePosition(size_t index) const { return particles_[index].position; }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    struct Particle {
        Vec2 position, velocity;
        float life = 0;
        float size = 0, sizeStep = 0;
        float spin = 0, spinStep = 0;
        Color4F color, colorStep;
    };

    void emit(Random& random);
    Random& random();

    ParticleConfig config_;
    std::string file_;
    std::shared_ptr<const Texture> texture_;
    std::vector<Particle> particles_;
    bool active_ = true;
    double elapsed_ = 0;
    double emitCredit_ = 0;
    Random ownRandom_;  // only when the emitter steps without a director (never in a running scene)
};

}  // namespace bc

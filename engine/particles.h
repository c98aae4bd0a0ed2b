// particles.h: a particle emitter loaded from a property-list file.
// Particles live in the emitter's own space (they move with it). The file's keys:
//   texture (string, picture file), maxParticles (integer), duration (real seconds, -1 endless),
//   emissionRate (per second), life/lifeVariance (s), angle/angleVariance (degrees, 0 = +x,
//   90 = up), speed/speedVariance (units/s), gravityX/gravityY (units/s^2),
//   sourceVarianceX/sourceVarianceY (half-extent of the emitting area, units),
//   startSize/startSizeVariance, endSize/endSizeVariance (units, diameter; endSize -1 = same
//   as start), startSpin/startSpinVariance, endSpin/endSpinVariance (degrees),
//   startColor/startColorVariance/endColor/endColorVariance (arrays r g b a, 0..1),
//   additive (bool). Values are brought into sane ranges (at most 10000 particles, rates
//   >= 0, times up to an hour, sizes up to 4096 units, speeds up to 100000 units/s); a file
//   with values out of range, a missing or a malformed file logs one line naming it (once per
//   file), and a malformed or missing one gives an emitter that emits nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"

namespace engine {

class ParticleEmitter : public Node {
  public:
    ParticleEmitter();
    ~ParticleEmitter() override;
    /// An emitter from the file (relative to the assets root); it starts emitting when it
    /// enters the running tree.
    static std::unique_ptr<ParticleEmitter> create(const std::string& plistFile);
    void stopEmitting();
    void resetSystem();
    /// Still emitting (duration not over and not stopped).
    bool isActive() const;
    int particleCount() const;
    const std::string& fileName() const { return file_; }

    void update(float dt) override;
    void onEnter() override;
    void draw(DrawContext& ctx, const Affine& nodeToWorld) override;
    std::string pictureName() const override { return file_; }
    const char* typeName() const override { return "particles"; }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string file_;
};

}  // namespace engine

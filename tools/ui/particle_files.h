// Particle files: the emitter settings of the snowfall, the won-level burst and the found-object
// sparkle, written as the property-list XML that the game's particle emitter reads.
// The textures are in particle_textures.cpp.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace frostlark::uiart {

/// One emitter. Units are the emitter's own coordinates; times in seconds; angles in degrees
/// (0 = +x, 90 = up); colours r g b a in 0..1.
struct ParticleEmitter {
    std::string file;     ///< e.g. "SnowPar.plist"
    std::string texture;  ///< picture file relative to the assets root
    int maxParticles = 0;
    double duration = -1;  ///< seconds of emission; -1 = endless
    double emissionRate = 0, life = 0, lifeVariance = 0;
    double angle = 0, angleVariance = 0, speed = 0, speedVariance = 0;
    double gravityX = 0, gravityY = 0, sourceVarianceX = 0, sourceVarianceY = 0;
    double startSize = 0, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
    double startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
    std::array<double, 4> startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    std::array<double, 4> endColor{1, 1, 1, 0}, endColorVariance{0, 0, 0, 0};
    bool additive = false;
};

/// The three emitters the game loads.
std::vector<ParticleEmitter> particleEmitters();
/// The property-list text of one emitter (same bytes for the same settings).
std::string particlePlist(const ParticleEmitter& e);

}  // namespace frostlark::uiart

// particles.cpp: the particle emitter: settings read from a property-list file (clamped to
// sane ranges), emission and per-particle motion in the emitter's own space, and drawing
// all particles as one batch of tinted, rotated quads.
#include "engine/particles.h"

#include <algorithm>  // clamp, min
#include <cmath>      // sin, cos, isfinite
#include <numbers>    // pi
#include <string>
#include <vector>

#include "engine/assets.h"        // Assets::readFile, texture
#include "engine/engine.h"        // Engine::current()
#include "engine/log.h"           // one error line for a bad file
#include "engine/plist.h"         // parsePlist
#include "engine/random.h"        // the shared generator: seeded runs repeat exactly
#include "engine/draw_context.h"  // DrawContext, Texture, Vertex

namespace engine {

namespace {

// Reads an emitter's property list into Settings when it is created, then emits, moves and draws
// particles from those settings. ParticleEmitter::create parses the file, clamps its values and
// marks the emitter valid; after a failed read or parse the emitter stays inactive. Each update
// first emits new particles and then ages and moves the living ones, and draw turns what is left
// into triangles. The settings, the particle pool and the timers live in Impl, which update, draw
// and the control methods share. Randomness comes from the engine's shared generator, so the order
// of the random draws matters to seeded runs.
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr int kMaxParticles = 10000;

struct ColorF {
    float r = 1, g = 1, b = 1, a = 1;
};

// An emitter whose file could not be read keeps these defaults; with maxParticles and emissionRate
// both 0 it would emit nothing even if active.
struct Settings {
    std::string texture;
    int maxParticles = 0;
    float duration = -1;  // seconds; negative = endless
    float emissionRate = 0;
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    Vec2 sourceVar;
    float startSize = 0, startSizeVar = 0, endSize = -1, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    ColorF startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    bool additive = false;
};

// A particle carries its own copy of everything that changes, so update needs only gravity from
// the settings. life is the seconds remaining, spin is in degrees, and the deltas are changes per
// second, fixed at emission.
struct Particle {
    Vec2 pos, vel;
    float life = 0;
    float size = 0, sizeDelta = 0;
    float spin = 0, spinDelta = 0;
    ColorF color, colorDelta;
};

// The value under key, or fallback when there is none; a value that is not a number in
// [lo, hi] is brought into it (a non-number gives fallback) and its key noted in clamped.
float numberOf(const PlistDict& d, const char* key, float fallback, float lo, float hi,
               std::vector<std::string>& clamped) {
    auto it = d.find(key);
    if (it == d.end()) return fallback;
    // A value that is not numeric comes back as NaN, which fails both comparisons below and so
    // lands in the clamped path with its key reported.
    const double v = it->second.number(std::nan(""));
    if (v >= lo && v <= hi) return static_cast<float>(v);
    clamped.push_back(key);
    // True only for NaN. An infinity passes on to the next line and becomes the nearer limit, so a
    // maxParticles of 20000 or of infinity both end as 10000.
    if (!std::isfinite(v) && !std::isinf(v)) return fallback;
    return v < lo ? lo : hi;
}

ColorF colorOf(const PlistDict& d, const char* key, ColorF fallback) {
    auto it = d.find(key);
    if (it == d.end() || !it->second.array()) return fallback;
    const PlistArray& a = *it->second.array();
    float c[4] = {fallback.r, fallback.g, fallback.b, fallback.a};
    // Components missing from a short array, or not numeric, keep the fallback: three numbers
    // under startColor leave alpha at 1. Extra components are ignored.
    for (size_t i = 0; i < 4 && i < a.size(); ++i) {
        // Components are brought into 0..1 when particles are made.
        const double v = a[i].number(c[i]);
        if (std::isfinite(v)) c[i] = static_cast<float>(std::clamp(v, -1.0, 2.0));
    }
    return {c[0], c[1], c[2], c[3]};
}

// Sane ranges: counts and rates as below, times up to an hour, sizes up to 4096 units,
// speeds, accelerations and spreads up to 100000 units (a second), angles and spins up to
// 100 turns.
constexpr float kMaxSeconds = 3600, kMaxSize = 4096, kMaxReach = 1e5f, kMaxDegrees = 36000;

// The order of the reads matters in two places: the fallback for emissionRate needs maxParticles
// and life already clamped, and the fallback for endColor needs startColor.
Settings readSettings(const PlistDict& d, std::vector<std::string>& clamped) {
    Settings s;
    if (auto it = d.find("texture"); it != d.end() && it->second.string())
        s.texture = *it->second.string();
    auto number = [&](const char* key, float fallback, float lo, float hi) {
        return numberOf(d, key, fallback, lo, hi, clamped);
    };
    s.maxParticles =
        static_cast<int>(number("maxParticles", 0, 0, static_cast<float>(kMaxParticles)));
    // The very low limit lets ordinary negative durations through without being reported as out of
    // range; the next line then folds them all into -1. The upper limit is 24 hours, not the one
    // hour used for life.
    s.duration = number("duration", -1, -1e30f, kMaxSeconds * 24);
    if (s.duration < 0) s.duration = -1;  // endless
    s.life = number("life", 1, 0, kMaxSeconds);
    s.lifeVar = number("lifeVariance", 0, 0, kMaxSeconds);
    // Without an emissionRate the pool is refilled once per lifetime: 100 particles living 2
    // seconds give 50 per second. The test for zero life avoids a division by zero and gives rate
    // 0 instead.
    const float fallbackRate = s.life > 0 ? static_cast<float>(s.maxParticles) / s.life : 0;
    s.emissionRate = number("emissionRate", fallbackRate, 0, 1e6f);
    s.angle = number("angle", 0, -kMaxDegrees, kMaxDegrees);
    s.angleVar = number("angleVariance", 0, -kMaxDegrees, kMaxDegrees);
    s.speed = number("speed", 0, -kMaxReach, kMaxReach);
    s.speedVar = number("speedVariance", 0, -kMaxReach, kMaxReach);
    s.gravity = {number("gravityX", 0, -kMaxReach, kMaxReach),
                 number("gravityY", 0, -kMaxReach, kMaxReach)};
    s.sourceVar = {number("sourceVarianceX", 0, -kMaxReach, kMaxReach),
                   number("sourceVarianceY", 0, -kMaxReach, kMaxReach)};
    s.startSize = number("startSize", 0, 0, kMaxSize);
    s.startSizeVar = number("startSizeVariance", 0, -kMaxSize, kMaxSize);
    // The lower limit of -1 keeps the "same as start" marker intact; emitOne treats any negative
    // value that way.
    s.endSize = number("endSize", -1, -1, kMaxSize);
    s.endSizeVar = number("endSizeVariance", 0, -kMaxSize, kMaxSize);
    s.startSpin = number("startSpin", 0, -kMaxDegrees, kMaxDegrees);
    s.startSpinVar = number("startSpinVariance", 0, -kMaxDegrees, kMaxDegrees);
    s.endSpin = number("endSpin", 0, -kMaxDegrees, kMaxDegrees);
    s.endSpinVar = number("endSpinVariance", 0, -kMaxDegrees, kMaxDegrees);
    s.startColor = colorOf(d, "startColor", {1, 1, 1, 1});
    s.startColorVar = colorOf(d, "startColorVariance", {0, 0, 0, 0});
    // With no endColor the start colour is used, so the colour stays constant apart from the
    // variances.
    s.endColor = colorOf(d, "endColor", s.startColor);
    s.endColorVar = colorOf(d, "endColorVariance", {0, 0, 0, 0});
    // A flag may be a true/false element or a number, where nonzero means true. The bool is tested
    // first because number() does not convert bools and would return its fallback.
    if (auto it = d.find("additive"); it != d.end()) {
        if (const bool* b = std::get_if<bool>(&it->second.v))
            s.additive = *b;
        else
            s.additive = it->second.number(0) != 0;
    }
    return s;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// particles never holds more than settings.maxParticles entries, because update checks the size
// before each emitOne. emitCounter holds the particles owed, including the fraction carried from
// one frame to the next.
struct ParticleEmitter::Impl {
    Settings settings;
    bool valid = false;  // the file was read; otherwise nothing is ever emitted
    bool active = false;
    float elapsed = 0;
    float emitCounter = 0;
    std::vector<Particle> particles;
    std::shared_ptr<Texture> texture;
    std::vector<Vertex> vertices;

    void emitOne() {
        Random& rng = Engine::current().random();
        // Gives a uniform offset between -v and v, so the sign of a variance makes no difference
        // to the range. A zero variance takes no number from the shared generator; adding or
        // reordering calls here changes what a seeded run produces afterwards.
        auto var = [&rng](float v) { return v == 0 ? 0.0f : v * rng.uniformReal(-1.0f, 1.0f); };
        const Settings& s = settings;
        Particle p;
        p.pos = {var(s.sourceVar.x), var(s.sourceVar.y)};
        const float a = (s.angle + var(s.angleVar)) * kDegToRad;
        const float speed = s.speed + var(s.speedVar);
        p.vel = {std::cos(a) * speed, std::sin(a) * speed};
        p.life = std::max(0.0f, s.life + var(s.lifeVar));
        // The deltas below divide by this, so it is kept above zero even when the particle's own
        // life comes out as 0.
        const float life = std::max(p.life, 1e-4f);
        p.size = std::max(0.0f, s.startSize + var(s.startSizeVar));
        // A negative endSize means the size this particle actually started with, variance
        // included, so its delta is 0. Otherwise a start of 32 and an end of 0 over 2 seconds give
        // -16 units per second.
        const float endSize =
            s.endSize < 0 ? p.size : std::max(0.0f, s.endSize + var(s.endSizeVar));
        p.sizeDelta = (endSize - p.size) / life;
        p.spin = s.startSpin + var(s.startSpinVar);
        p.spinDelta = (s.endSpin + var(s.endSpinVar) - p.spin) / life;
        // Both ends are clamped before the difference is taken, so the colour moves in a straight
        // line between two displayable colours over the whole life.
        const ColorF c0{clamp01(s.startColor.r + var(s.startColorVar.r)),
                        clamp01(s.startColor.g + var(s.startColorVar.g)),
                        clamp01(s.startColor.b + var(s.startColorVar.b)),
                        clamp01(s.startColor.a + var(s.startColorVar.a))};
        const ColorF c1{clamp01(s.endColor.r + var(s.endColorVar.r)),
                        clamp01(s.endColor.g + var(s.endColorVar.g)),
                        clamp01(s.endColor.b + var(s.endColorVar.b)),
                        clamp01(s.endColor.a + var(s.endColorVar.a))};
        p.color = c0;
        p.colorDelta = {(c1.r - c0.r) / life, (c1.g - c0.g) / life, (c1.b - c0.b) / life,
                        (c1.a - c0.a) / life};
        // A variance larger than life can bring the lifetime down to 0; such a particle is dropped
        // here, though it has already used its random numbers and still counts as emitted in
        // update.
        if (p.life > 0) particles.push_back(p);
    }
};

ParticleEmitter::ParticleEmitter() : impl_(std::make_unique<Impl>()) {}

ParticleEmitter::~ParticleEmitter() = default;

// Always returns an emitter, never null. On a read or parse failure valid and active stay false,
// but file_ is already set, so the name is still available.
std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& plistFile) {
    auto e = std::make_unique<ParticleEmitter>();
    e->file_ = plistFile;
    Engine& engine = Engine::current();
    std::optional<std::string> bytes = engine.assets().readFile(plistFile);
    if (!bytes) return e;  // readFile logged the missing file
    PlistDict dict;
    std::string why;
    if (!parsePlist(*bytes, dict, &why)) {
        if (engine.assets().firstReport("particles " + plistFile))
            engine.log().error("particle file %s: %s",
                               engine.assets().resolve(plistFile).string().c_str(), why.c_str());
        return e;
    }
    std::vector<std::string> clamped;
    e->impl_->settings = readSettings(dict, clamped);
    // Uses the same report key as the parse failure above, so one file yields at most one line
    // from either path, however many emitters are made from it.
    if (!clamped.empty() && engine.assets().firstReport("particles " + plistFile)) {
        std::string keys;
        for (const std::string& k : clamped) keys += (keys.empty() ? "" : ", ") + k;
        engine.log().error("particle file %s: values out of range, brought into range: %s",
                           engine.assets().resolve(plistFile).string().c_str(), keys.c_str());
    }
    e->impl_->valid = true;
    e->impl_->active = true;
    if (!e->impl_->settings.texture.empty())
        e->impl_->texture = engine.assets().texture(e->impl_->settings.texture);
    // Reserving the full pool up front means emitOne never has to reallocate while the emitter
    // runs.
    e->impl_->particles.reserve(static_cast<size_t>(e->impl_->settings.maxParticles));
    return e;
}

// Only emission ends; living particles keep moving and being drawn until their life runs out, so
// particleCount can stay above 0 after isActive turns false.
void ParticleEmitter::stopEmitting() {
    impl_->active = false;
}

// Restarts from an empty pool and a full duration. Taking active from valid keeps an emitter with
// an unreadable file idle.
void ParticleEmitter::resetSystem() {
    impl_->particles.clear();
    impl_->elapsed = 0;
    impl_->emitCounter = 0;
    impl_->active = impl_->valid;
}

bool ParticleEmitter::isActive() const {
    return impl_->active;
}

int ParticleEmitter::particleCount() const {
    return static_cast<int>(impl_->particles.size());
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleEmitter::update(float dt) {
    Impl& m = *impl_;
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0)) return;
    const Settings& s = m.settings;
    if (m.active && s.emissionRate > 0) {
        // Fractions carry over: at 50 per second and a step of 0.03, 1.5 is added, so one particle
        // is emitted and 0.5 waits for the next frame.
        m.emitCounter += dt * s.emissionRate;
        // Never build a backlog bigger than the pool (a long frame emits at most a full pool).
        m.emitCounter = std::min(m.emitCounter, static_cast<float>(s.maxParticles) + 1);
        while (m.emitCounter >= 1 && static_cast<int>(m.particles.size()) < s.maxParticles) {
            m.emitOne();
            // Decremented even when emitOne drops a particle of zero life, which guarantees that
            // the loop ends.
            m.emitCounter -= 1;
        }
        if (static_cast<int>(m.particles.size()) >= s.maxParticles)
            m.emitCounter = std::min(m.emitCounter, 1.0f);
    }
    if (m.active) {
        m.elapsed += dt;
        // Checked after emission, so a duration of 0 still emits during one update before turning
        // inactive.
        if (s.duration >= 0 && m.elapsed >= s.duration) m.active = false;
    }
    for (size_t i = 0; i < m.particles.size();) {
        Particle& p = m.particles[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not preserve
            // order. The index is not advanced, because the particle moved in has not been updated
            // yet.
            p = m.particles.back();
            m.particles.pop_back();
            continue;
        }
        // Velocity changes before position, so the new speed already applies to this step;
        // swapping the two lines would alter the paths.
        p.vel += s.gravity * dt;
        p.pos += p.vel * dt;
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.spin += p.spinDelta * dt;
        p.color.r = clamp01(p.color.r + p.colorDelta.r * dt);
        p.color.g = clamp01(p.color.g + p.colorDelta.g * dt);
        p.color.b = clamp01(p.color.b + p.colorDelta.b * dt);
        p.color.a = clamp01(p.color.a + p.colorDelta.a * dt);
        ++i;
    }
}

void ParticleEmitter::draw(DrawContext& ctx, const Affine& nodeToWorld) {
    Impl& m = *impl_;
    if (m.particles.empty()) return;
    // A named picture that failed to load draws nothing, while a file that names no picture goes
    // on and passes a null texture to drawTriangles.
    if (!m.settings.texture.empty() && !m.texture) return;  // the missing picture was logged
    const Color3 tint = color();
    const float op = opacity() / 255.0f;
    m.vertices.clear();
    m.vertices.reserve(m.particles.size() * 6);
    for (const Particle& p : m.particles) {
        const float h = p.size / 2;
        if (h <= 0) continue;
        const float rad = -p.spin * kDegToRad;  // spin is clockwise on screen
        // Already scaled by the half size, so the corners need only sums. For size 10 and spin 90,
        // cs is about 0 and sn is -5, which puts bl at (-5, 5) from the centre: a quarter turn
        // clockwise.
        const float cs = std::cos(rad) * h, sn = std::sin(rad) * h;
        // Corners of the rotated square about p.pos (bl, br, tr, tl).
        const Vec2 bl{p.pos.x - cs + sn, p.pos.y - sn - cs};
        const Vec2 br{p.pos.x + cs + sn, p.pos.y + sn - cs};
        const Vec2 tr{p.pos.x + cs - sn, p.pos.y + sn + cs};
        const Vec2 tl{p.pos.x - cs - sn, p.pos.y - sn + cs};
        // Adding 0.5 rounds to nearest: 0.5 with a tint of 255 gives 128. A full component gives
        // 255.5, which truncates to 255 and still fits the byte; this relies on update and emitOne
        // keeping colours in 0..1.
        const Color4 c{static_cast<uint8_t>(p.color.r * tint.r + 0.5f),
                       static_cast<uint8_t>(p.color.g * tint.g + 0.5f),
                       static_cast<uint8_t>(p.color.b * tint.b + 0.5f),
                       static_cast<uint8_t>(p.color.a * op * 255 + 0.5f)};
        const Vertex vbl{nodeToWorld.apply(bl), c, {0, 1}};
        const Vertex vbr{nodeToWorld.apply(br), c, {1, 1}};
        const Vertex vtr{nodeToWorld.apply(tr), c, {1, 0}};
        const Vertex vtl{nodeToWorld.apply(tl), c, {0, 0}};
        // Two triangles per square, sharing the diagonal from bl to tr; this is where the factor 6
        // in the reserve comes from.
        m.vertices.insert(m.vertices.end(), {vbl, vbr, vtr, vbl, vtr, vtl});
    }
    ctx.drawTriangles(m.texture.get(), m.vertices,
                      m.settings.additive ? Blend::Additive : Blend::Normal);
}

}  // namespace engine

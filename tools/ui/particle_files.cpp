// Particle files: emitter settings and their property-list text.
#include "particle_files.h"

#include <cmath>
#include <cstdio>

namespace frostlark::uiart {
namespace {

// Holds the settings of the emitters as plain values and turns one set at a time into
// property-list text. Numbers pass through one formatter, which keeps the output short and
// repeatable; small writers wrap them in key and value tags, and the serialiser calls those in a
// fixed order. An emitter's file name is not part of the text: the caller uses it to name the
// output.
std::string number(double v) {
    char buf[32];
    // Whole values avoid the exponent that %.4g would give them: 12000 prints as 12000, not
    // 1.2e+04. Other values keep four significant digits.
    if (v == std::floor(v) && std::abs(v) < 1e9) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.4g", v);
    }
    return buf;
}

void real(std::string& out, const char* key, double v) {
    out += "  <key>";
    out += key;
    out += "</key><real>" + number(v) + "</real>\n";
}

void colour(std::string& out, const char* key, const std::array<double, 4>& c) {
    out += "  <key>";
    out += key;
    out += "</key><array>";
    for (double v : c) out += "<real>" + number(v) + "</real>";
    out += "</array>\n";
}

}  // namespace

std::vector<ParticleEmitter> particleEmitters() {
    std::vector<ParticleEmitter> out;
    {
        // Gentle snow from a line 1440 units wide above the top edge; the slowest flake still falls
        // about 890 units before it dies (55 u/s for 11.5 s plus the pull of gravity).
        ParticleEmitter e;
        e.file = "SnowPar.plist";
        e.texture = "snowflake.png";
        e.maxParticles = 260;
        e.duration = -1;
        // 18 flakes a second living 13 s on average keep about 18 x 13 = 234 in the air, below
        // maxParticles; raising the rate or the life means raising that too.
        e.emissionRate = 18;
        e.life = 13;
        e.lifeVariance = 1.5;
        e.angle = 270;
        e.angleVariance = 12;
        // The slowest flake covers 55 x 11.5 = 632 units by speed, or about 619 at 12 degrees off
        // the vertical, and gravity adds 4 x 11.5 x 11.5 / 2 = 264.
        e.speed = 70;
        e.speedVariance = 15;
        e.gravityX = 3;
        e.gravityY = -4;
        // A variance reaches to both sides, so 720 gives the full 1440 units.
        e.sourceVarianceX = 720;
        e.sourceVarianceY = 10;
        e.startSize = 22;
        e.startSizeVariance = 10;
        e.endSize = 18;
        e.endSizeVariance = 8;
        e.startSpin = 0;
        e.startSpinVariance = 180;
        e.endSpin = 180;
        e.endSpinVariance = 180;
        e.startColor = {1, 1, 1, 0.95};
        e.startColorVariance = {0, 0, 0, 0.05};
        e.endColor = {1, 1, 1, 0.6};
        e.endColorVariance = {0, 0, 0, 0.1};
        out.push_back(e);
    }
    {
        // Won-level burst of gold and coloured stars at the centre of the result popup.
        ParticleEmitter e;
        e.file = "CompToolPar.plist";
        e.texture = "star_particle.png";
        e.maxParticles = 180;
        e.duration = 1.2;
        // The whole burst is 140 x 1.2 = 168 stars, so it fits under maxParticles even if none has
        // died yet. The last ones are gone by 1.2 + 1.8 = 3 s.
        e.emissionRate = 140;
        e.life = 1.4;
        e.lifeVariance = 0.4;
        e.angle = 90;
        // 180 to either side of straight up covers the full circle.
        e.angleVariance = 180;
        e.speed = 260;
        e.speedVariance = 90;
        e.gravityX = 0;
        // A star sent straight up at 260 peaks after 1 s, 130 units high, then starts to drop
        // before its average life of 1.4 s ends.
        e.gravityY = -260;
        e.sourceVarianceX = 30;
        e.sourceVarianceY = 20;
        e.startSize = 34;
        e.startSizeVariance = 12;
        e.endSize = 12;
        e.endSizeVariance = 6;
        e.startSpin = 0;
        e.startSpinVariance = 90;
        e.endSpin = 360;
        e.endSpinVariance = 180;
        e.startColor = {1, 0.85, 0.35, 1};
        e.startColorVariance = {0, 0.15, 0.45, 0};
        // Alpha reaches 0 at the end of life, so stars fade out instead of vanishing at a visible
        // size.
        e.endColor = {1, 1, 1, 0};
        e.endColorVariance = {0, 0, 0, 0};
        e.additive = false;
        out.push_back(e);
    }
    {
        // Found-object sparkle on the scene picture (picture pixels, two to a design unit).
        ParticleEmitter e;
        e.file = "CompToolPar1.plist";
        e.texture = "sparkle.png";
        e.maxParticles = 48;
        e.duration = 0.4;
        // 110 x 0.4 = 44 sparkles, just under maxParticles; a longer duration needs a higher
        // limit.
        e.emissionRate = 110;
        e.life = 0.7;
        e.lifeVariance = 0.2;
        e.angle = 90;
        e.angleVariance = 180;
        // With no gravity a sparkle flies straight, on average 230 x 0.7 = 161 picture pixels, or
        // about 80 design units.
        e.speed = 230;
        e.speedVariance = 70;
        e.gravityX = 0;
        e.gravityY = 0;
        e.sourceVarianceX = 24;
        e.sourceVarianceY = 24;
        e.startSize = 56;
        e.startSizeVariance = 18;
        e.endSize = 12;
        e.endSizeVariance = 6;
        e.startSpin = 0;
        e.startSpinVariance = 45;
        e.endSpin = 120;
        e.endSpinVariance = 60;
        e.startColor = {1, 0.95, 0.7, 1};
        e.startColorVariance = {0, 0.05, 0.3, 0};
        e.endColor = {1, 1, 1, 0};
        e.endColorVariance = {0, 0, 0, 0};
        e.additive = true;
        out.push_back(e);
    }
    return out;
}

std::string particlePlist(const ParticleEmitter& e) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    // The name goes in unescaped, so it must not contain characters special to XML, such as & or
    // <.
    out += "  <key>texture</key><string>" + e.texture + "</string>\n";
    out += "  <key>maxParticles</key><integer>" + std::to_string(e.maxParticles) + "</integer>\n";
    real(out, "duration", e.duration);
    real(out, "emissionRate", e.emissionRate);
    real(out, "life", e.life);
    real(out, "lifeVariance", e.lifeVariance);
    real(out, "angle", e.angle);
    real(out, "angleVariance", e.angleVariance);
    real(out, "speed", e.speed);
    real(out, "speedVariance", e.speedVariance);
    real(out, "gravityX", e.gravityX);
    real(out, "gravityY", e.gravityY);
    real(out, "sourceVarianceX", e.sourceVarianceX);
    real(out, "sourceVarianceY", e.sourceVarianceY);
    real(out, "startSize", e.startSize);
    real(out, "startSizeVariance", e.startSizeVariance);
    real(out, "endSize", e.endSize);
    real(out, "endSizeVariance", e.endSizeVariance);
    real(out, "startSpin", e.startSpin);
    real(out, "startSpinVariance", e.startSpinVariance);
    real(out, "endSpin", e.endSpin);
    real(out, "endSpinVariance", e.endSpinVariance);
    colour(out, "startColor", e.startColor);
    colour(out, "startColorVariance", e.startColorVariance);
    colour(out, "endColor", e.endColor);
    colour(out, "endColorVariance", e.endColorVariance);
    // A property-list boolean is a bare tag rather than a value inside one, so it cannot go
    // through real().
    out += std::string("  <key>additive</key>") + (e.additive ? "<true/>" : "<false/>") + "\n";
    out += "</dict></plist>\n";
    return out;
}

}  // namespace frostlark::uiart

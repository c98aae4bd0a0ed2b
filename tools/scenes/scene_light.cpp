// SceneLight: local colour sampling, the tinting of sprites and contact shadows.
// The shadows are cairo's radial gradients.
#include "scene_light.hpp"

#include <algorithm>
#include <cmath>

#include "colour_lab.hpp"

namespace frostlark::scenes {

namespace {

double lumOf(double r, double g, double b) {
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

// How far toward the local colour a thing is tinted, and how far its brightness follows the
// local light, at strength 1. The tint is a cast of the light, as a painter gives it: the hue
// of the place over the thing's own colours, never enough to turn a red thing grey.
constexpr double kTint = 0.2;
constexpr double kLightFollow = 0.9;
// The strongest cast one channel takes, as a factor on it (and its inverse).
constexpr double kMostCast = 1.3;
// The saturation of a thing is never cut to less than this share of its own.
constexpr double kLeastSaturation = 0.3;
// How much of a thing's own light-to-dark range is kept at strength 1: sprites are drawn with
// more contrast than the painting around them. More of it makes a thing stand out of the
// painting (and its look-alikes stop passing for it).
constexpr double kKeptRange = 0.62;
// The point the range narrows about, as a share of the thing's mean luminance: below the
// middle, so that a graded thing is a little darker in all and keeps its darks.
constexpr double kRangePivot = 0.5;
// How much of the light's cast the colour a grade takes out of a thing turns into.
constexpr double kGreyCast = 0.5;
// The scene's own colourfulness a thing is brought to, as a share of it.
constexpr double kSceneChroma = 0.6;

}  // namespace

LocalLight lightAround(const Picture& scene, double cx, double cy, double radius) {
    double r = 0, g = 0, b = 0;
    long n = 0;
    const int step = 4;
    for (int y = static_cast<int>(cy - radius); y <= cy + radius; y += step) {
        if (y < 0 || y >= scene.height) continue;
        for (int x = static_cast<int>(cx - radius); x <= cx + radius; x += step) {
            if (x < 0 || x >= scene.width) continue;
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) continue;
            const std::uint32_t p = scene.pixels[static_cast<size_t>(y) * scene.width + x];
            r += ((p >> 16) & 255) / 255.0;
            g += ((p >> 8) & 255) / 255.0;
            b += (p & 255) / 255.0;
            ++n;
        }
    }
    LocalLight l;
    if (n) {
        l.r = r / n;
        l.g = g / n;
        l.b = b / n;
    }
    l.luminance = lumOf(l.r, l.g, l.b);
    return l;
}

SceneTone toneOf(const Picture& scene) {
    double chroma = 0, lum = 0;
    long n = 0;
    for (size_t i = 0; i < scene.pixels.size(); i += 37) {
        const std::uint32_t p = scene.pixels[i];
        const double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0,
                     b = (p & 255) / 255.0;
        chroma += std::max({r, g, b}) - std::min({r, g, b});
        lum += lumOf(r, g, b);
        ++n;
    }
    SceneTone t;
    if (n) {
        t.chroma = chroma / n;
        t.luminance = lum / n;
    }
    return t;
}

void spriteLight(Picture& sprite, const LocalLight& local, const SceneTone& tone, double ambient,
                 double strength) {
    spriteLight(sprite, local, tone, ambient, strength, strength);
}

ThingColours thingColoursOf(const Picture& sprite) {
    ThingColours t;
    double chroma = 0, lum = 0;
    long n = 0;
    for (const std::uint32_t p : sprite.pixels) {
        const unsigned a = p >> 24;
        if (a < 128) continue;
        const double r = ((p >> 16) & 255) / static_cast<double>(a),
                     g = ((p >> 8) & 255) / static_cast<double>(a),
                     b = (p & 255) / static_cast<double>(a);
        chroma += std::max({r, g, b}) - std::min({r, g, b});
        lum += lumOf(r, g, b);
        ++n;
    }
    if (!n) return t;
    t.solid = true;
    t.chroma = chroma / n;
    t.luminance = lum / n;
    return t;
}

LightGrade lightGradeOf(const ThingColours& own, const LocalLight& local, const SceneTone& tone,
                        double ambient, double strength, double grade) {
    strength = std::max(strength, 0.0);
    grade = std::max(grade, 0.0);
    LightGrade g;
    if ((strength <= 0 && grade <= 0) || !own.solid) return g;
    g.identity = false;
    g.luminance = own.luminance;
    g.saturation =
        1.0 - grade * (1.0 - std::clamp(tone.chroma * kSceneChroma / std::max(own.chroma, 1e-3),
                                        kLeastSaturation, 1.0));
    g.range = 1.0 - grade * (1.0 - kKeptRange);
    // The local colour with its brightness taken out, so it only shifts the hue.
    const double ll = std::max(local.luminance, 0.05);
    g.tint[0] = std::clamp(local.r / ll, 1 / kMostCast, kMostCast);
    g.tint[1] = std::clamp(local.g / ll, 1 / kMostCast, kMostCast);
    g.tint[2] = std::clamp(local.b / ll, 1 / kMostCast, kMostCast);
    g.tintShare = kTint * strength;
    // Brightness: part of the way toward the light around it, and the scene's own light.
    g.brightness = std::pow(std::clamp(local.luminance / std::max(own.luminance, 0.05), 0.55, 1.3),
                            kLightFollow * strength) *
                   (1.0 - strength * (1.0 - std::clamp(ambient, 0.6, 1.0)) * 0.6);
    return g;
}

void LightGrade::apply(double& r, double& g, double& b) const {
    if (identity) return;
    const double y = lumOf(r, g, b);
    // The range narrows about a point below the thing's middle: its darks stay dark and its
    // lights give way, as a solid thing's do out of the full light, instead of all of it
    // going grey.
    const double pivot = luminance * kRangePivot;
    const double lit = pivot + (y - pivot) * range;
    // The colour the grade takes out goes to the cast of the light, not to grey, in the share
    // it takes out: what the thing keeps of its own hue outweighs the cast.
    const double cast = tintShare > 0 ? kGreyCast * (1 - saturation) : 0;
    r = lit * (1 + (tint[0] - 1) * cast) + (r - y) * saturation;
    g = lit * (1 + (tint[1] - 1) * cast) + (g - y) * saturation;
    b = lit * (1 + (tint[2] - 1) * cast) + (b - y) * saturation;
    const double k = tintShare;
    r = (r * (1 - k) + r * tint[0] * k) * brightness;
    g = (g * (1 - k) + g * tint[1] * k) * brightness;
    b = (b * (1 - k) + b * tint[2] * k) * brightness;
    r = std::clamp(r, 0.0, 1.0);
    g = std::clamp(g, 0.0, 1.0);
    b = std::clamp(b, 0.0, 1.0);
}

void spriteLight(Picture& sprite, const LocalLight& local, const SceneTone& tone, double ambient,
                 double strength, double grade) {
    const LightGrade lg =
        lightGradeOf(thingColoursOf(sprite), local, tone, ambient, strength, grade);
    if (lg.identity) return;
    for (std::uint32_t& p : sprite.pixels) {
        const unsigned a = p >> 24;
        if (a == 0) continue;
        const double af = a / 255.0;
        double r = ((p >> 16) & 255) / 255.0 / af, g = ((p >> 8) & 255) / 255.0 / af,
               b = (p & 255) / 255.0 / af;
        lg.apply(r, g, b);
        auto pack = [&](double c) {
            return static_cast<std::uint32_t>(std::lround(std::clamp(c, 0.0, 1.0) * af * 255.0));
        };
        p = (static_cast<std::uint32_t>(a) << 24) | (pack(r) << 16) | (pack(g) << 8) | pack(b);
    }
}

namespace {
std::array<double, 3> labAt(const Picture& scene, int x, int y) {
    const std::uint32_t q = scene.pixels[static_cast<size_t>(y) * scene.width + x];
    return labOf(((q >> 16) & 255) / 255.0, ((q >> 8) & 255) / 255.0, (q & 255) / 255.0);
}
// Farthest a floor point may be from one of the front's colours, Delta E.
constexpr double kGroundMatch = 14;
}  // namespace

GroundLook::GroundLook(const Picture& scene) {
    for (int x = 100; x < scene.width; x += 100) {
        for (const int y : {scene.height - 150, scene.height - 90}) {
            colours_.push_back(labAt(scene, x, y));
        }
    }
}

bool GroundLook::at(const Picture& scene, double x, double y) const {
    const int ix = std::clamp(static_cast<int>(x), 0, scene.width - 1);
    const int iy = std::clamp(static_cast<int>(y), 0, scene.height - 1);
    const auto c = labAt(scene, ix, iy);
    for (const auto& g : colours_) {
        if (std::hypot(c[0] - g[0], c[1] - g[1], c[2] - g[2]) < kGroundMatch) return true;
    }
    return false;
}

bool sameSurface(const Picture& scene, double refX, double x, double y) {
    const int iy = std::clamp(static_cast<int>(y), 0, scene.height - 1);
    const int rx = std::clamp(static_cast<int>(refX), 0, scene.width - 1);
    const int ix = std::clamp(static_cast<int>(x), 0, scene.width - 1);
    const auto ref = labAt(scene, rx, iy);
    for (int dy = -3; dy <= 3; ++dy) {
        const auto c = labAt(scene, ix, std::clamp(iy + dy, 0, scene.height - 1));
        if (std::hypot(c[0] - ref[0], c[1] - ref[1], c[2] - ref[2]) < kGroundMatch) return true;
    }
    return false;
}

void contactShadow(Picture& scene, double cx, double bottomY, double width, Support support) {
    if (support == Support::Sky || support == Support::Hanging) return;
    const double rx = width * (support == Support::Water ? 0.6 : 0.5);
    const double ry = std::max(7.0, width * (support == Support::Water ? 0.08 : 0.1));
    const double alpha = support == Support::Water ? 0.22 : 0.38;
    cairo_surface_t* s = scene.surface();
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, cx, bottomY - ry * 0.35);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.04, 0.1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.05, 0.04, 0.1, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.04, 0.1, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

}  // namespace frostlark::scenes

// SceneGenerator: painting, decoys, fairness touches and file output for one scene.
// Depends on cairo, the painter and scene book, object sprites, fairness and picture files.
#include "scene_generator.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/stat.h>

#include "fairness.hpp"
#include "image_io.hpp"
#include "object_sprite.hpp"
#include "painter.hpp"
#include "rng.hpp"
#include "scene_book.hpp"

namespace frostlark::scenes {

namespace {

struct Box {
    double x0, y0, x1, y1;  // cairo coordinates
    bool overlaps(const Box& o, double margin) const {
        return x0 - margin < o.x1 && o.x0 - margin < x1 && y0 - margin < o.y1 && o.y0 - margin < y1;
    }
};

Box boxAround(double cx, double cy, double w, double h) {
    return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

Picture downscale(const Picture& src, int w, int h) {
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(dst);
    cairo_scale(cr, static_cast<double>(w) / src.width, static_cast<double>(h) / src.height);
    cairo_surface_t* s = src.surface();
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    Picture out = Picture::fromSurface(dst);
    cairo_surface_destroy(dst);
    return out;
}

// Lightens or darkens the ground under an object until it stands out; true when it had to.
bool groundTouch(Picture& scene, const Picture& sprite, double cx, double cy) {
    const bool brightObject = fairnessBrightness(sprite) > 120;
    for (int round = 1; round <= 10; ++round) {
        if (fairnessContrast(scene, sprite, cx, cy) >= kFairContrast) return round > 1;
        cairo_surface_t* s = scene.surface();
        cairo_t* cr = cairo_create(s);
        const double r = std::max(sprite.width, sprite.height) * 0.7;
        cairo_translate(cr, cx, cy + sprite.height * 0.08);
        cairo_scale(cr, 1.0, 0.85);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
        // A soft pool of shade (or light), strongest in the middle, fading out smoothly.
        const double a = 0.1 + 0.03 * round;
        const double c = brightObject ? 0.08 : 1.0, cb = brightObject ? 0.2 : 0.9;
        for (int k = 0; k <= 5; ++k) {
            const double t = k / 5.0;
            cairo_pattern_add_color_stop_rgba(p, t, c, c, cb, a * (1 - t * t));
        }
        cairo_set_source(cr, p);
        cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        cairo_surface_destroy(s);
    }
    return true;
}

long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

}  // namespace

HidingFigures hidingOverall(const std::vector<SceneResult>& results) {
    HidingFigures all;
    std::vector<double> ratios;
    int above = 0;
    for (const SceneResult& r : results) {
        for (const ObjectSaliency& o : r.saliency.objects) {
            ratios.push_back(o.ratio);
            above += o.percentile > 0.9;
        }
    }
    all.objects = static_cast<int>(ratios.size());
    all.medianRatio = saliencyMedian(ratios);
    all.shareAboveP90 = ratios.empty() ? 0 : static_cast<double>(above) / ratios.size();
    return all;
}

bool sceneGenerate(const SceneJob& job, SceneResult& result, std::string& error) {
    const SceneEntry& entry = *job.entry;
    const int n = entry.number;
    const int count = objectCountOf(n);
    result.number = n;

    // 1. The picture itself.
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface);
    Rng rng(static_cast<std::uint64_t>(n) * 7919u);
    Painter painter(cr, rng, kPictureWidth, kPictureHeight);
    painter.colour(hex(0xFFFFFF));
    cairo_paint(cr);
    const SceneFrame frame = scenePaint(n, painter);
    painter.vignette(0.28);
    cairo_destroy(cr);
    Picture scene = Picture::fromSurface(surface);
    cairo_surface_destroy(surface);

    // 2. The objects, drawn in the scene's light.
    const std::vector<char32_t> objects = codepointsOf(entry.objects);
    const double tint = 0.55 + 0.45 * frame.ambient;
    std::vector<Box> objectBoxes;
    std::vector<double> cxs, cys;
    for (int o = 1; o <= count; ++o) {
        Rng look(static_cast<std::uint64_t>(n) * 1000u + static_cast<std::uint64_t>(o));
        SpriteLook sl;
        sl.longSide = count == 15 ? look.range(96, 128) : look.range(86, 118);
        sl.angle = look.chance(0.55) ? look.range(-0.35, 0.35) : 0.0;
        sl.tint = tint;
        if (n == 1 && o == 8) {
            sl.canvas = kHitAreaSide;
            sl.angle = 0;
        }
        result.objects.push_back(spriteMake(job.atlas->picture(objects[o - 1]), sl));
        const ObjectSpot& spot = job.layout->spot(n, o);
        cxs.push_back(spot.x);
        cys.push_back(kPictureHeight - spot.y);
        const Picture& sp = result.objects.back();
        const double hw = std::max<double>(sp.width, 1.1 * kHitAreaSide);
        const double hh = std::max<double>(sp.height, 1.1 * kHitAreaSide);
        objectBoxes.push_back(boxAround(cxs.back(), cys.back(), hw, hh));
    }

    // 3. Decoys: other emoji, painted into the picture around the hiding places and elsewhere.
    // The scene's own decoys, then general clutter that is not one of its objects.
    const std::vector<char32_t> ownDecoys = codepointsOf(entry.decoys);
    std::vector<char32_t> clutter;
    for (char32_t c : codepointsOf(clutterPool())) {
        if (std::find(objects.begin(), objects.end(), c) == objects.end() &&
            std::find(ownDecoys.begin(), ownDecoys.end(), c) == ownDecoys.end()) {
            clutter.push_back(c);
        }
    }
    std::vector<Box> decoyBoxes;
    Rng drng(static_cast<std::uint64_t>(n) * 31337u);
    auto tryDecoy = [&](double cx, double cy) {
        SpriteLook sl;
        sl.longSide = drng.range(72, 112);
        sl.angle = drng.range(-0.45, 0.45);
        sl.tint = tint;
        const std::vector<char32_t>& from =
            drng.chance(0.6) || clutter.empty() ? ownDecoys : clutter;
        const char32_t cp =
            from[static_cast<size_t>(drng.between(0, static_cast<int>(from.size()) - 1))];
        Picture d = spriteMake(job.atlas->picture(cp), sl);
        const Box b = boxAround(cx, cy, d.width, d.height);
        if (b.x0 < 0 || b.x1 > kPictureWidth || b.y0 < frame.decoyTop || b.y1 > frame.decoyBottom)
            return;
        for (const Box& ob : objectBoxes) {
            // Decoys may brush the tap area but never the object's own picture.
            const Box inner = {ob.x0 + 12, ob.y0 + 12, ob.x1 - 12, ob.y1 - 12};
            if (b.overlaps(inner, 0)) return;
        }
        for (const Box& db : decoyBoxes) {
            if (b.overlaps(db, -18)) return;
        }
        decoyBoxes.push_back(b);
        spritePaint(scene, d, cx, cy);
    };
    for (int o = 0; o < count; ++o) {
        for (int k = 0; k < 6; ++k) {
            const double a = drng.range(0, 2 * M_PI), dist = drng.range(125, 175);
            const size_t before = decoyBoxes.size();
            tryDecoy(cxs[static_cast<size_t>(o)] + dist * std::cos(a),
                     cys[static_cast<size_t>(o)] + dist * std::sin(a));
            if (decoyBoxes.size() > before) break;
        }
    }
    const int extra = count == 15 ? 26 : 14;
    for (int k = 0, placed = 0; k < extra * 8 && placed < extra; ++k) {
        const size_t before = decoyBoxes.size();
        tryDecoy(drng.range(340, 2460), drng.range(frame.decoyTop + 60, frame.decoyBottom - 60));
        if (decoyBoxes.size() > before) ++placed;
    }

    // 4. Fairness: every object must stand out from the ground under it.
    result.lowestContrast = 1e9;
    for (int o = 0; o < count; ++o) {
        const Picture& sp = result.objects[static_cast<size_t>(o)];
        if (groundTouch(scene, sp, cxs[static_cast<size_t>(o)], cys[static_cast<size_t>(o)])) {
            ++result.shadedSpots;
        }
        result.lowestContrast = std::min(
            result.lowestContrast,
            fairnessContrast(scene, sp, cxs[static_cast<size_t>(o)], cys[static_cast<size_t>(o)]));
    }

    // 5. Files.
    char name[64];
    std::snprintf(name, sizeof name, "/PA_LvlBG_%d.jpg", n);
    const std::string jpegPath = job.outDir + name;
    if (!pictureWriteJpeg(scene, jpegPath, 85, error)) return false;
    result.jpegBytes = fileSize(jpegPath);
    for (int o = 1; o <= count; ++o) {
        std::snprintf(name, sizeof name, "/Level%d_obj_%d.png", n, o);
        if (!pictureWritePng(result.objects[static_cast<size_t>(o - 1)], job.outDir + name, error))
            return false;
    }

    // 6. The measure of the hiding, on the picture with its objects drawn as the game draws
    // them (in object order, later ones above), and small copies for the contact sheets.
    if (job.keepContact) result.thumb = downscale(scene, 560, 307);
    std::vector<SaliencyBox> boxes;
    for (int o = 0; o < count; ++o) {
        const Picture& sp = result.objects[static_cast<size_t>(o)];
        const double cx = cxs[static_cast<size_t>(o)], cy = cys[static_cast<size_t>(o)];
        spritePaint(scene, sp, cx, cy);
        boxes.push_back({std::round(cx - sp.width / 2.0), std::round(cy - sp.height / 2.0),
                         std::round(cx - sp.width / 2.0) + sp.width,
                         std::round(cy - sp.height / 2.0) + sp.height});
    }
    result.saliency = saliencyMeasure(saliencyMapOf(scene), boxes, kPanX0, kPanX1);
    if (job.keepContact) result.composite = downscale(scene, 1400, 768);
    return true;
}

}  // namespace frostlark::scenes

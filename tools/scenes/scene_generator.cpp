// SceneGenerator: painting, supports, decoys, the scene's light on every thing, the measure
// of the hiding and file output for one scene.
// Depends on cairo, the painter and scene book, placement, scene light, object sprites,
// fairness, saliency and picture files.
#include "scene_generator.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sys/stat.h>

#include "fairness.hpp"
#include "image_io.hpp"
#include "look_alike.hpp"
#include "object_sprite.hpp"
#include "painter.hpp"
#include "rng.hpp"
#include "scene_book.hpp"
#include "scene_light.hpp"

namespace frostlark::scenes {

namespace {

// Turns one scene job into a background JPEG and one PNG per object. sceneGenerate paints the
// scene, makes the object sprites and their boxes, stamps decoys that keep clear of those boxes,
// then has groundTouch adjust the ground before anything is written. The objects are not in the
// JPEG; they are painted in later, for the contact-sheet composite alone. Random choices come from
// seeds built on the scene and object numbers, so the order of draws shapes the picture. Box is
// the rectangle used for the spacing tests.
struct Box {
    double x0, y0, x1, y1;  // cairo coordinates
    // A positive margin demands a gap and a negative one tolerates overlap. With -18, a box ending
    // at x 100 and one starting at 85 do not count as overlapping, because 85 + 18 is not below
    // 100. Edges that just touch at margin 0 do not overlap either.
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
    // The scale is set before the source, so the source is placed in its own pixel units and
    // shrinks to fill w by h.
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

// Solid pixels of `sprite` centred at (cx, cy) that every screen shows at 1x.
long solidShown(const Picture& sprite, double cx, double cy) {
    const int ox = static_cast<int>(std::round(cx - sprite.width / 2.0));
    const int oy = static_cast<int>(std::round(cy - sprite.height / 2.0));
    long n = 0;
    for (int y = 0; y < sprite.height; ++y) {
        if (oy + y >= kPanelLine) continue;
        for (int x = 0; x < sprite.width; ++x) {
            if (ox + x < kPanX0 || ox + x >= kPanX1) continue;
            n += (sprite.pixels[static_cast<size_t>(y) * sprite.width + x] >> 24) >= 128;
        }
    }
    return n;
}

long fileSize(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : 0;
}

// A line things can rest on: a shelf, a table top, a row of the floor or the snow.
struct Surface {
    double x0, x1, y;  // cairo pixels; y is the resting line
    Support kind;
    double weight;     // how often decoys are put on it, per pixel of length
    double refX = -1;  // where the composition's own plank or table is known to be, if it is
    std::vector<char32_t> things = {};  // what is put on it, if not the scene's usual mix
};

// One object before it is drawn: where it sits and what it rests on.
struct Placed {
    double cx, cy;  // centre, cairo pixels
    Support support;
    Picture sprite;
    char32_t codepoint = 0;
    VectorLook look = {};
};

// The colours of one drawing passed through the scene's light and grade.
ColourMap gradeColours(const LightGrade& grade) {
    if (grade.identity) return {};
    return [grade](double& r, double& g, double& b) { grade.apply(r, g, b); };
}

const Rgb kShelfWood = hex(0x8A5A34);

// How many of the kinds most like an object its neighbours are chosen from.
constexpr size_t kLookAlikeChoice = 4;
// How much more often a decoy goes to a shelf, sill, table or ledge than to as long a row of
// the floor.
constexpr double kRaisedShare = 1.6;
// Places tried for each decoy a scene wants: most places are refused (no floor under them,
// in front of a table, over an object's middle, on another decoy).
constexpr int kDecoyTries = 20;
// At most this share of a scene's decoys goes to the rows of its floor, and at least this
// share to its surfaces in the upper half, where the composition has any there.
constexpr double kMostFloorShare = 0.45;
constexpr double kLeastUpperShare = 0.3;
// How far a look-alike's colours move toward its object's mean colour.
constexpr double kLookAlikeColour = 0.6;

// Mean straight colour over the solid pixels of a picture, channels 0-1.
std::array<double, 3> meanColourOf(const Picture& p) {
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (const std::uint32_t q : p.pixels) {
        const unsigned a = q >> 24;
        if (a < 128) continue;
        r += ((q >> 16) & 255) / static_cast<double>(a);
        g += ((q >> 8) & 255) / static_cast<double>(a);
        b += (q & 255) / static_cast<double>(a);
        ++n;
    }
    if (n == 0) return {0.5, 0.5, 0.5};
    return {std::min(r / n, 1.0), std::min(g / n, 1.0), std::min(b / n, 1.0)};
}

// The cord and nail a hanging thing hangs from, its top at (x, top).
void cordPaint(Picture& scene, double x, double top, Rng& rng) {
    cairo_surface_t* s = scene.surface();
    cairo_t* cr = cairo_create(s);
    const double hook = std::max(20.0, top - rng.range(90, 200));
    cairo_set_source_rgba(cr, 0x3A / 255.0, 0x2A / 255.0, 0x22 / 255.0, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, hook);
    cairo_line_to(cr, x, top);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0x8A / 255.0, 0x7A / 255.0, 0x6A / 255.0);
    cairo_arc(cr, x, hook, 6, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
}

// Paints the planks, tables and cords the objects rest on, grouping neighbours at one height
// on one plank, and adds surfaces for the decoys, the floor's rows at `floorShare` of their
// usual weight. At 0 it adds none: the composition's own stands carry every thing. Compositions
// that paint their own supports only get the surfaces.
void supportsPaint(Picture& scene, int number, const std::vector<Placed>& placed, bool paint,
                   double floorShare, Rng& rng, std::vector<Surface>& surfaces) {
    const bool standsOnly = floorShare <= 0;
    cairo_surface_t* s = scene.surface();
    cairo_t* cr = cairo_create(s);
    Painter painter(cr, rng, kPictureWidth, kPictureHeight);
    const SceneGround ground = sceneGroundOf(number);
    std::vector<size_t> order(placed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return placed[a].cx < placed[b].cx; });
    std::vector<bool> done(placed.size(), false);
    for (size_t oi = 0; oi < order.size(); ++oi) {
        const size_t i = order[oi];
        if (done[i]) continue;
        const Placed& p = placed[i];
        const double bottom = p.cy + p.sprite.height / 2.0;
        if (p.support == Support::Floor || p.support == Support::Water ||
            p.support == Support::Sky) {
            // Nothing is put beside a thing in the sky.
            if (p.support != Support::Sky && !standsOnly) {
                surfaces.push_back({p.cx - 260, p.cx + 260, bottom, p.support, 1.0});
            }
            done[i] = true;
            continue;
        }
        if (p.support == Support::Hanging) {
            done[i] = true;
            if (paint) cordPaint(scene, p.cx, p.cy - p.sprite.height / 2.0 + 8, rng);
            continue;
        }
        // A plank or table top shared by the neighbours resting at the same height.
        double x0 = p.cx - p.sprite.width / 2.0, x1 = p.cx + p.sprite.width / 2.0, last = p.cx;
        double sumBottom = bottom;
        int members = 1;
        done[i] = true;
        for (size_t oj = oi + 1; oj < order.size(); ++oj) {
            const size_t j = order[oj];
            const Placed& q = placed[j];
            const double qb = q.cy + q.sprite.height / 2.0;
            if (done[j] || q.support != p.support || std::fabs(qb - bottom) > 14) continue;
            if (q.cx - last > 460) break;
            done[j] = true;
            last = q.cx;
            x1 = std::max(x1, q.cx + q.sprite.width / 2.0);
            sumBottom += qb;
            ++members;
        }
        const double line = sumBottom / members;
        if (!paint) {
            // The composition's own support is known to lie under the objects only.
            if (!standsOnly) surfaces.push_back({x0, x1, line, p.support, 0.3, p.cx});
            continue;
        }
        x0 -= rng.range(130, 260);
        x1 += rng.range(130, 260);
        surfaces.push_back({x0 + 10, x1 - 10, line, p.support, 2.2});
        const Rgb wood = mix(kShelfWood, hex(0x5A3A22), rng.range(0, 0.6));
        if (p.support == Support::Table) {
            const double legs = ground.floorAt((x0 + x1) / 2) + rng.range(30, 90) - line;
            painter.table(x0, line + 8, x1 - x0, std::max(60.0, legs), wood,
                          mix(hex(0xF4EBD9), hex(0xC23A3A), rng.range(0, 0.5)), rng.chance(0.5));
        } else {
            if (p.support == Support::Ledge) {
                // Outdoors the plank stands on two posts in the snow.
                for (const double px : {x0 + (x1 - x0) * 0.2, x0 + (x1 - x0) * 0.8}) {
                    const double foot = ground.floorAt(px) + 30;
                    painter.verticalGradient(px - 9, line, 18, foot - line, shade(wood, 0.8),
                                             shade(wood, 0.6));
                    painter.shadow(px, foot, 30, 8, 0.3);
                }
            }
            painter.shelf(x0, line, x1 - x0, wood, false);
            if (p.support == Support::Ledge) {
                painter.colour(hex(0xF4F8FF));
                painter.roundRect(x0 - 6, line - 8, x1 - x0 + 12, 16, 8);
                cairo_fill(cr);
            }
        }
    }
    // Shelves that hold only decoys, so that a plank never points at an object.
    if (paint && !ground.outdoor) {
        for (int k = 0, made = 0; k < 120 && made < 6; ++k) {
            const double w = rng.range(480, 820), x0 = rng.range(200, kPictureWidth - 200 - w);
            const double line = rng.range(380, ground.floorY - 330);
            bool clear = true;
            for (const Placed& p : placed) {
                if (p.cx + 90 > x0 && p.cx - 90 < x0 + w && std::fabs(p.cy - line) < 170)
                    clear = false;
            }
            for (const Surface& f : surfaces) {
                if (f.x1 > x0 && f.x0 < x0 + w && std::fabs(f.y - line) < 140) clear = false;
            }
            if (!clear) continue;
            painter.shelf(x0, line, w, mix(kShelfWood, hex(0x5A3A22), rng.range(0, 0.6)), false);
            surfaces.push_back({x0 + 10, x0 + w - 10, line, Support::Shelf, 2.2});
            ++made;
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    // Rows of the floor or the snow from the back to the front.
    const double front = kPictureHeight - 190;
    const double rowWeight = 0.5 * floorShare;
    for (double y = ground.floorY + 50; y < front && rowWeight > 0; y += 70) {
        if (ground.slope != 0) {
            for (double x = 150; x < kPictureWidth - 150; x += 300) {
                const double fy = ground.floorAt(x) + (y - ground.floorY);
                if (fy < front) surfaces.push_back({x, x + 300, fy, Support::Floor, rowWeight});
            }
        } else if (!(ground.waterTop >= 0 && y > ground.waterTop && y < ground.waterBottom)) {
            surfaces.push_back({150, kPictureWidth - 150.0, y, Support::Floor, rowWeight});
        }
    }
}

}  // namespace

VectorLook objectLook(int scene, int object, const ObjectSpot& spot, Support support,
                      const EmojiAtlas& atlas) {
    Rng look(static_cast<std::uint64_t>(scene) * 1000u + static_cast<std::uint64_t>(object));
    const double cx = spot.x, cy = kPictureHeight - spot.y;
    const char32_t cp = objectCodepoint(scene, object);
    VectorLook sl;
    sl.shade = kThingShade;
    sl.longSide = depthLongSide(scene, support, cy + 50, look) * kindScaleOf(cp);
    sl.angle = thingTurn(cp, support, look);
    if (scene == 1 && object == 8) {
        sl.canvas = kHitAreaSide;
        sl.angle = 0;
    }
    // A large thing near the edge of what every screen shows, or near the bottom panel, is
    // drawn only as large as fits there.
    auto fits = [&](const Picture& p) {
        return cx - p.width / 2.0 >= kPanX0 && cx + p.width / 2.0 <= kPanX1 &&
               cy - p.height / 2.0 >= 0 && cy + p.height / 2.0 <= kPictureHeight - kPanelWide;
    };
    while (sl.canvas == 0 && sl.longSide > kSmallestLongSide && !fits(atlas.draw(cp, sl))) {
        sl.longSide -= 4;
    }
    // Thin things, and things partly behind a tall phone's panel, are drawn larger until they
    // show enough of themselves (within the tap area).
    while (sl.canvas == 0 && sl.longSide < 124 &&
           solidShown(atlas.draw(cp, sl), cx, cy) < kLeastSolidPixels) {
        sl.longSide += 4;
    }
    return sl;
}

double thingTurn(char32_t codepoint, Support support, Rng& rng) {
    const bool resting = support == Support::Floor || support == Support::Table ||
                         support == Support::Shelf || support == Support::Ledge;
    // Long things lie down on what they rest on, often on their side.
    if (resting && liesDown(codepoint) && rng.chance(0.5)) {
        return (rng.chance(0.5) ? 1 : -1) * rng.range(0.6, M_PI / 2);
    }
    const double turn = support == Support::Hanging ? 0.08 : 0.25;
    return rng.chance(0.55) ? rng.range(-turn, turn) : 0.0;
}

char32_t objectCodepoint(int scene, int object) {
    const std::vector<char32_t> objects =
        codepointsOf(sceneCatalog()[static_cast<size_t>(scene - 1)].objects);
    return objects[static_cast<size_t>(object - 1)];
}

Picture objectSprite(int scene, int object, const ObjectSpot& spot, Support support,
                     const EmojiAtlas& atlas) {
    return atlas.draw(objectCodepoint(scene, object),
                      objectLook(scene, object, spot, support, atlas));
}

Picture sceneComposition(int number, SceneFrame& frame) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPictureWidth, kPictureHeight);
    cairo_t* cr = cairo_create(surface);
    Rng rng(static_cast<std::uint64_t>(number) * 7919u);
    Painter painter(cr, rng, kPictureWidth, kPictureHeight);
    painter.colour(hex(0xFFFFFF));
    cairo_paint(cr);
    frame = scenePaint(number, painter);
    if (sceneGroundOf(number).outdoor) painter.snowfall(2600);
    painter.vignette(0.28);
    cairo_destroy(cr);
    Picture scene = Picture::fromSurface(surface);
    cairo_surface_destroy(surface);
    return scene;
}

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

LookAlikeFigures lookAlikeFigures(const std::vector<SceneResult>& results) {
    LookAlikeFigures f;
    std::vector<double> counts;
    long without = 0;
    for (const SceneResult& r : results) {
        for (const int n : r.lookAlikes) {
            counts.push_back(n);
            without += n == 0;
        }
    }
    if (!counts.empty()) {
        f.median = saliencyMedian(counts);
        f.shareWithout = static_cast<double>(without) / static_cast<double>(counts.size());
    }
    std::vector<double> among;
    long alone = 0, covered = 0;
    for (const SceneResult& r : results) {
        for (const int n : r.amongThings) {
            among.push_back(n);
            alone += n < kFewestAround;
        }
        for (const double c : r.coveredShare) covered += c >= kLeastCovering;
    }
    if (!among.empty()) {
        f.amongMedian = saliencyMedian(among);
        f.shareAlone = static_cast<double>(alone) / static_cast<double>(among.size());
        f.shareCovered = static_cast<double>(covered) / static_cast<double>(among.size());
    }
    return f;
}

std::vector<int> amongThingsOf(const SceneResult& result) {
    struct Thing {
        double cx, cy, side;
    };
    std::vector<Thing> things;
    for (const SaliencyBox& b : result.objectBoxes) {
        things.push_back(
            {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, std::max(b.x1 - b.x0, b.y1 - b.y0)});
    }
    const size_t objects = things.size();
    for (const SceneResult::DecoyNote& d : result.decoyNotes) {
        things.push_back({d.cx, d.cy, static_cast<double>(std::max(d.width, d.height))});
    }
    std::vector<int> counts;
    for (size_t o = 0; o < objects; ++o) {
        const Thing& t = things[o];
        int n = 0;
        for (size_t k = 0; k < things.size(); ++k) {
            const Thing& u = things[k];
            if (k == o || u.side < t.side * 0.5 || u.side > t.side * 2) continue;
            n += std::hypot(u.cx - t.cx, u.cy - t.cy) <= 1.5 * t.side;
        }
        counts.push_back(n);
    }
    return counts;
}

std::vector<double> coveredShares(const std::vector<Picture>& objects,
                                  const std::vector<SaliencyBox>& boxes) {
    auto solid = [&](size_t k, double x, double y) {
        const int px = static_cast<int>(x - boxes[k].x0), py = static_cast<int>(y - boxes[k].y0);
        const Picture& p = objects[k];
        if (px < 0 || py < 0 || px >= p.width || py >= p.height) return false;
        return (p.pixels[static_cast<size_t>(py) * p.width + px] >> 24) >= 128;
    };
    std::vector<double> shares;
    for (size_t o = 0; o < objects.size(); ++o) {
        long all = 0, under = 0;
        for (int y = 0; y < objects[o].height; ++y) {
            for (int x = 0; x < objects[o].width; ++x) {
                const double px = boxes[o].x0 + x, py = boxes[o].y0 + y;
                if (!solid(o, px, py)) continue;
                ++all;
                bool hidden = false;
                for (size_t k = o + 1; k < objects.size() && !hidden; ++k) {
                    hidden = boxes[k].x0 <= px && px < boxes[k].x1 && boxes[k].y0 <= py &&
                             py < boxes[k].y1 && solid(k, px, py);
                }
                under += hidden;
            }
        }
        shares.push_back(all ? static_cast<double>(under) / static_cast<double>(all) : 0.0);
    }
    return shares;
}

namespace {

// What a scene's decoys may not be, learnt from the rounds before: kinds that came out drawn as
// one of its objects is, and look-alikes that took too much of their object's colour.
struct DecoyRules {
    std::set<char32_t> refused;
    std::map<size_t, double> colourShare;  // by decoy index, where less than kLookAlikeColour
    double shareOf(size_t decoy) const {
        const auto it = colourShare.find(decoy);
        return it == colourShare.end() ? kLookAlikeColour : it->second;
    }
};

// Rounds of painting a scene again until no decoy is drawn as one of its objects is.
constexpr int kDecoyRounds = 6;

// Returns false with `error` on a write failure; sets `again` (and changes `rules`) instead of
// writing files when a decoy came out too like an object's panel picture.
bool generateOnce(const SceneJob& job, SceneResult& result, std::string& error, DecoyRules& rules,
                  bool lastRound, bool& again) {
    again = false;
    const SceneEntry& entry = *job.entry;
    const int n = entry.number;
    const int count = objectCountOf(n);
    result.number = n;

    // 1. The picture itself.
    SceneFrame frame;
    Picture scene = sceneComposition(n, frame);
    const SceneTone tone = toneOf(scene);

    // 2. The objects' sizes and turns, from where they rest.
    const std::vector<char32_t> objects = codepointsOf(entry.objects);
    std::vector<Placed> placed;
    for (int o = 1; o <= count; ++o) {
        const ObjectSpot& spot = job.layout->spot(n, o);
        Placed p{static_cast<double>(spot.x),
                 static_cast<double>(kPictureHeight - spot.y),
                 job.supports->at(n, o),
                 {}};
        p.codepoint = objectCodepoint(n, o);
        p.look = objectLook(n, o, spot, p.support, *job.atlas);
        p.sprite = job.atlas->draw(p.codepoint, p.look);
        placed.push_back(std::move(p));
    }
    std::vector<Box> objectBoxes;
    for (const Placed& p : placed) {
        objectBoxes.push_back(boxAround(p.cx, p.cy, p.sprite.width, p.sprite.height));
    }

    // 3. What they rest on.
    Rng srng(static_cast<std::uint64_t>(n) * 4099u);
    std::vector<Surface> surfaces;
    supportsPaint(scene, n, placed, !scenePaintsOwnSupports(n), frame.floorShare, srng, surfaces);
    // A room kept tidy has its things on its furniture only.
    if (!frame.floorClutter) {
        std::erase_if(surfaces, [](const Surface& f) { return f.kind == Support::Floor; });
    }
    // The composition's own boards, rims and spars, filled with the things that belong there.
    for (const FrameStand& st : frame.stands) {
        surfaces.push_back(
            {st.x0, st.x1, st.y, st.kind, st.weight, (st.x0 + st.x1) / 2, codepointsOf(st.things)});
    }
    // What stands beside an object on one of them: the same things as along the rest of it.
    auto standThings = [&](const Placed& p) {
        const double bottom = p.cy + p.sprite.height / 2.0;
        for (const FrameStand& st : frame.stands) {
            if (st.kind == p.support && p.cx > st.x0 - 40 && p.cx < st.x1 + 40 &&
                std::fabs(bottom - st.y) < 24) {
                return codepointsOf(st.things);
            }
        }
        return std::vector<char32_t>{};
    };

    // 4. Decoys: the things of the scene's own setting, in the same style and scales, on the
    // same surfaces, overlapping each other and lying under the edges of objects; a few copies
    // of a kind at most, and beside every object things that look like it.
    const std::vector<char32_t> dressing = codepointsOf(dressingOf(n));
    const std::vector<char32_t> floorThings = codepointsOf(floorThingsOf(n));
    const std::vector<char32_t> hangers = codepointsOf(hangingThings());
    std::map<char32_t, int> copies;
    auto spare = [&](char32_t c) {
        return copies[c] < kMostCopiesOfAKind && !rules.refused.count(c);
    };
    auto hangs = [&](char32_t c) {
        return std::find(hangers.begin(), hangers.end(), c) != hangers.end();
    };
    struct Decoy {
        double cx, rest;
        Support kind;
        Picture sprite;  // its outline for the placing, from the reference picture
        char32_t codepoint;
        VectorLook look;
        int like = -1;  // the object it is put beside to look like, if any
    };
    std::vector<Decoy> decoys;
    Rng drng(static_cast<std::uint64_t>(n) * 31337u);
    double totalWeight = 0;
    // Things are spread over the scene's shelves, sills, tables and ledges more than over as
    // long a row of its floor, so that the upper half holds its share where the place has
    // things there.
    // Where the composition names surfaces in the upper half, the rows of the floor together
    // take no more than kMostFloorShare of the things and those upper surfaces at least
    // kLeastUpperShare, so that the things fill the scene over its height, not a heap along
    // the floor.
    auto rawShare = [](const Surface& f) {
        return (f.x1 - f.x0) * f.weight * (f.kind == Support::Floor ? 1.0 : kRaisedShare);
    };
    double floorRaw = 0, upperRaw = 0, otherRaw = 0;
    for (const Surface& f : surfaces) {
        if (f.kind == Support::Floor) {
            floorRaw += rawShare(f);
        } else if (f.y < kPictureHeight / 2.0) {
            upperRaw += rawShare(f);
        } else {
            otherRaw += rawShare(f);
        }
    }
    double floorScale = 1, upperScale = 1;
    if (upperRaw > 0) {
        upperScale = std::max(
            1.0, kLeastUpperShare * (floorRaw + otherRaw) / ((1 - kLeastUpperShare) * upperRaw));
        const double raised = upperRaw * upperScale + otherRaw;
        floorScale = std::min(1.0, kMostFloorShare * raised / ((1 - kMostFloorShare) * floorRaw));
    }
    auto share = [&](const Surface& f) {
        const double scale = f.kind == Support::Floor     ? floorScale
                             : f.y < kPictureHeight / 2.0 ? upperScale
                                                          : 1.0;
        return rawShare(f) * scale;
    };
    for (const Surface& f : surfaces) totalWeight += share(f);
    // A decoy on `f` at x, or with `side` -1 or +1 just left or right of object `beside`,
    // overlapping its edge a little.
    // A thing put on the floor must have floor under it, not a wall or a tree in front.
    const GroundLook groundLook(scene);
    auto onGround = [&](double x, double y) { return groundLook.at(scene, x, y); };
    auto tryDecoy = [&](const Surface& f, double x, int side, const Box* beside, char32_t kind = 0,
                        int like = -1) {
        // A floor with things of its own takes those half the time; a stand takes what the
        // composition names for it; only things that hang hang.
        const std::vector<char32_t>* from = &dressing;
        if (f.kind == Support::Floor && !floorThings.empty() && drng.chance(0.5)) {
            from = &floorThings;
        }
        if (!f.things.empty()) from = &f.things;
        std::vector<char32_t> open;
        for (const char32_t c : *from) {
            if (spare(c) && (f.kind != Support::Hanging || hangs(c))) open.push_back(c);
        }
        if ((kind == 0 && open.empty()) || (kind != 0 && !spare(kind))) return false;
        const char32_t cp =
            kind != 0
                ? kind
                : open[static_cast<size_t>(drng.between(0, static_cast<int>(open.size()) - 1))];
        SpriteLook sl;
        sl.shadowAlpha = 0;
        sl.longSide = depthLongSide(n, f.kind, f.y, drng) * drng.range(0.9, 1.05) * kindScaleOf(cp);
        sl.angle = thingTurn(cp, f.kind, drng);
        Picture d = spriteMake(job.atlas->picture(cp), sl);
        VectorLook vl;
        vl.longSide = sl.longSide;
        vl.angle = sl.angle;
        vl.shade = kThingShade;
        if (beside) {
            const double tuck = drng.range(0.1, 0.25) * (beside->x1 - beside->x0);
            x = side < 0 ? beside->x0 - d.width / 2.0 + tuck : beside->x1 + d.width / 2.0 - tuck;
        }
        const Box b = boxAround(x, f.y - d.height / 2.0 + 4, d.width, d.height);
        if (b.x0 < 0 || b.x1 > kPictureWidth || b.y0 < 20 || b.y1 > kPictureHeight - 20) {
            return false;
        }
        if (!beside && f.kind == Support::Floor &&
            !(onGround(x - d.width * 0.3, f.y + 6) && onGround(x + d.width * 0.3, f.y + 6))) {
            return false;
        }
        // Nothing on the floor in front of a table the composition painted: its top and its
        // front stay in view, so that what stands on it is seen to stand on it.
        if (!beside && f.kind == Support::Floor) {
            for (const Surface& t : surfaces) {
                if (t.kind != Support::Table || t.refX < 0) continue;
                if (b.x1 > t.x0 - 140 && b.x0 < t.x1 + 140 && b.y1 > t.y - 10 && b.y0 < t.y + 260) {
                    return false;
                }
            }
        }
        // On a plank, sill or table the composition painted, both ends of the thing must rest
        // on it, not on the wall beyond its end.
        if (f.refX >= 0 &&
            (f.kind == Support::Shelf || f.kind == Support::Table || f.kind == Support::Ledge)) {
            for (const double end : {x - d.width * 0.3, x + d.width * 0.3}) {
                if (!sameSurface(scene, f.refX, end, f.y + 9)) return false;
            }
        }
        for (const Box& ob : objectBoxes) {
            // Under the edges of an object, never under its middle.
            const double mx = (ob.x1 - ob.x0) * 0.2, my = (ob.y1 - ob.y0) * 0.2;
            const Box inner = {ob.x0 + mx, ob.y0 + my, ob.x1 - mx, ob.y1 - my};
            if (b.overlaps(inner, 0)) return false;
        }
        for (const Decoy& e : decoys) {
            // Overlapping, but never one hidden behind the other.
            const double ox = std::min(b.x1, e.cx + e.sprite.width / 2.0) -
                              std::max(b.x0, e.cx - e.sprite.width / 2.0);
            const double oy = std::min(b.y1, e.rest) - std::max(b.y0, e.rest - e.sprite.height);
            if (ox > 0 && oy > 0 && ox * oy > 0.4 * d.width * d.height) return false;
        }
        decoys.push_back({x, f.y + 4, f.kind, std::move(d), cp, vl, like});
        ++copies[cp];
        return true;
    };
    // Every object among things like it: neighbours on its own support, on both sides.
    for (size_t o = 0; o < placed.size(); ++o) {
        const Placed& p = placed[o];
        if (p.support == Support::Sky) continue;
        const Surface f{0,
                        0,
                        p.cy + p.sprite.height / 2.0 - 4,
                        p.support,
                        0,
                        scenePaintsOwnSupports(n) ? p.cx : -1.0,
                        standThings(p)};
        // The kinds most like it that may still be painted and may rest where it rests.
        const std::vector<char32_t>& local = f.things.empty() ? dressing : f.things;
        const KindLook own = kindLookOf(job.atlas->picture(p.codepoint));
        std::vector<KindLook> looks;
        for (const char32_t c : local) looks.push_back(kindLookOf(job.atlas->picture(c)));
        std::vector<char32_t> alike;
        for (const size_t k : mostAlike(own, looks)) {
            const char32_t c = local[k];
            if (spare(c) && (p.support != Support::Hanging || hangs(c))) alike.push_back(c);
            if (alike.size() == kLookAlikeChoice) break;
        }
        for (int side : {-1, 1}) {
            for (int k = 0; k < 4 && !alike.empty(); ++k) {
                const size_t pick =
                    static_cast<size_t>(drng.between(0, static_cast<int>(alike.size()) - 1));
                if (!spare(alike[pick])) continue;
                if (tryDecoy(f, 0, side, &objectBoxes[o], alike[pick], static_cast<int>(o))) break;
            }
        }
    }
    const int wanted = static_cast<int>(dressing.size()) * kMostCopiesOfAKind;
    for (int k = 0;
         k < wanted * kDecoyTries && static_cast<int>(decoys.size()) < wanted && totalWeight > 0;
         ++k) {
        double pick = drng.range(0, totalWeight);
        const Surface* f = &surfaces.front();
        for (const Surface& g : surfaces) {
            pick -= share(g);
            f = &g;
            if (pick <= 0) break;
        }
        tryDecoy(*f, drng.range(f->x0, f->x1), 0, nullptr);
    }
    // Back to front, so nearer things overlap farther ones.
    std::stable_sort(decoys.begin(), decoys.end(),
                     [](const Decoy& a, const Decoy& b) { return a.rest < b.rest; });
    for (size_t di = 0; di < decoys.size(); ++di) {
        Decoy& d = decoys[di];
        const LocalLight local = lightAround(scene, d.cx, d.rest - d.sprite.height / 2.0, 110);
        const LightGrade grade = lightGradeOf(thingColoursOf(job.atlas->picture(d.codepoint)),
                                              local, tone, frame.ambient, 1.0, 1.0);
        ColourMap colours = gradeColours(grade);
        const double toward = rules.shareOf(di);
        if (d.like >= 0 && toward > 0) {
            // A look-alike takes on part of its object's colour in its own drawing, keeping its
            // own light and dark.
            const std::array<double, 3> own = meanColourOf(job.atlas->picture(d.codepoint));
            const std::array<double, 3> want =
                meanColourOf(job.atlas->picture(placed[static_cast<size_t>(d.like)].codepoint));
            colours = [grade, own, want, toward](double& r, double& g, double& b) {
                r = std::clamp(r + toward * (want[0] - own[0]), 0.0, 1.0);
                g = std::clamp(g + toward * (want[1] - own[1]), 0.0, 1.0);
                b = std::clamp(b + toward * (want[2] - own[2]), 0.0, 1.0);
                grade.apply(r, g, b);
            };
        }
        d.sprite = job.atlas->draw(d.codepoint, d.look, colours);
        const double cy = d.rest - d.sprite.height / 2.0;
        contactShadow(scene, d.cx, d.rest, d.sprite.width * 0.9, d.kind);
        if (d.kind == Support::Hanging)
            cordPaint(scene, d.cx, cy - d.sprite.height / 2.0 + 8, drng);
        spritePaint(scene, d.sprite, d.cx, cy);
        result.decoyNotes.push_back(
            {d.codepoint, d.kind, d.cx, cy, d.sprite.width, d.sprite.height});
    }
    result.decoys = static_cast<int>(decoys.size());

    // 5. The objects in the same light, with their contact shadows; one that would no longer
    // stand out clearly from the ground under it is drawn with less of the light.
    result.lowestContrast = 1e9;
    for (int o = 0; o < count; ++o) {
        Placed& p = placed[static_cast<size_t>(o)];
        const LocalLight local = lightAround(scene, p.cx, p.cy, 110);
        contactShadow(scene, p.cx, p.cy + p.sprite.height / 2.0, p.sprite.width * 0.9, p.support);
        Picture lit;
        double contrast = 0;
        double used = 1.0;
        double gradeUsed = 1.0;
        // Less of the local light first, keeping the grade every decoy has; less of the grade
        // only where that is not enough.
        struct Step {
            double light, grade;
        };
        for (const Step step : {Step{1.0, 1.0}, Step{0.6, 1.0}, Step{0.3, 1.0}, Step{0.0, 1.0},
                                Step{0.0, 0.6}, Step{0.0, 0.3}, Step{0.0, 0.0}}) {
            used = std::min(step.light, step.grade);
            gradeUsed = step.grade;
            const LightGrade grade =
                lightGradeOf(thingColoursOf(job.atlas->picture(p.codepoint)), local, tone,
                             frame.ambient, step.light, step.grade);
            lit = job.atlas->draw(p.codepoint, p.look, gradeColours(grade));
            contrast = fairnessDeltaE(scene, lit, p.cx, p.cy);
            if (contrast >= kFairDeltaE) break;
        }
        result.dimmedLight.push_back(used < 1.0);
        result.keptBright += used < 1.0;
        result.keptUngraded += gradeUsed < 1.0;
        result.lowestContrast = std::min(result.lowestContrast, contrast);
        result.objects.push_back(std::move(lit));
    }

    // No decoy is drawn as an object is: another of its kind, or a thing recoloured toward it,
    // keeps a clear difference of colour or form from its panel picture. One that does not
    // is drawn with less of the object's colour, or its kind is left out, and the scene is
    // painted again.
    result.nearestDecoy.assign(static_cast<size_t>(count), 1e9);
    bool refusedAKind = false;
    for (size_t di = 0; di < decoys.size(); ++di) {
        const Decoy& d = decoys[di];
        bool tooLike = false;
        for (size_t o = 0; o < static_cast<size_t>(count); ++o) {
            const double apart = panelDistance(result.objects[o], d.sprite);
            result.nearestDecoy[o] = std::min(result.nearestDecoy[o], apart);
            tooLike = tooLike || apart < kLeastPanelDistance;
        }
        if (!tooLike || lastRound) continue;
        const double toward = rules.shareOf(di);
        if (d.like >= 0 && toward > 0) {
            rules.colourShare[di] = toward > kLookAlikeColour / 2 ? kLookAlikeColour / 2 : 0;
        } else {
            rules.refused.insert(d.codepoint);
            refusedAKind = true;
        }
        again = true;
    }
    // Leaving out a kind moves the decoys after it: their colours start afresh.
    if (refusedAKind) rules.colourShare.clear();
    if (again) return true;
    result.decoyPictures.clear();
    for (const Decoy& d : decoys) result.decoyPictures.push_back(d.sprite);

    // 5. Files.
    if (job.writeFiles) {
        char name[64];
        std::snprintf(name, sizeof name, "/PA_LvlBG_%d.jpg", n);
        const std::string jpegPath = job.outDir + name;
        if (!pictureWriteJpeg(scene, jpegPath, 85, error)) return false;
        result.jpegBytes = fileSize(jpegPath);
        for (int o = 1; o <= count; ++o) {
            std::snprintf(name, sizeof name, "/Level%d_obj_%d.png", n, o);
            if (!pictureWritePng(result.objects[static_cast<size_t>(o - 1)], job.outDir + name,
                                 error))
                return false;
        }
    }

    // 6. The measure of the hiding, on the picture with its objects drawn as the game draws
    // them (in object order, later ones above), and small copies for the contact sheets.
    if (job.keepContact) result.thumb = downscale(scene, 560, 307);
    std::vector<SaliencyBox> boxes;
    for (int o = 0; o < count; ++o) {
        const Picture& sp = result.objects[static_cast<size_t>(o)];
        const double cx = placed[static_cast<size_t>(o)].cx, cy = placed[static_cast<size_t>(o)].cy;
        spritePaint(scene, sp, cx, cy);
        boxes.push_back({std::round(cx - sp.width / 2.0), std::round(cy - sp.height / 2.0),
                         std::round(cx - sp.width / 2.0) + sp.width,
                         std::round(cy - sp.height / 2.0) + sp.height});
    }
    const SaliencyMap map = saliencyMapOf(scene);
    result.saliency = saliencyMeasure(map, boxes, kPanX0, kPanX1);
    std::vector<PlaceBox> places;
    for (const SaliencyBox& b : boxes) places.push_back({b.x0, b.y0, b.x1, b.y1});
    result.lookAlikes = lookAlikeCounts(scene, result.objects, places, kPanX0, kPanX1, kPanelLine);
    result.objectBoxes = boxes;
    result.amongThings = amongThingsOf(result);
    result.coveredShare = coveredShares(result.objects, boxes);
    // The same figures for the decoys, which a player should not tell from the objects.
    std::vector<SaliencyBox> decoyBoxes;
    for (const Decoy& d : decoys) {
        const double x0 = std::round(d.cx - d.sprite.width / 2.0);
        const double y0 = std::round(d.rest - d.sprite.height);
        if (x0 >= kPanX0 && x0 + d.sprite.width <= kPanX1) {
            decoyBoxes.push_back({x0, y0, x0 + d.sprite.width, y0 + d.sprite.height});
        }
    }
    result.decoySaliency = saliencyMeasure(map, decoyBoxes, kPanX0, kPanX1);
    if (job.keepContact) result.composite = downscale(scene, 1400, 768);
    return true;
}

}  // namespace

bool sceneGenerate(const SceneJob& job, SceneResult& result, std::string& error) {
    DecoyRules rules;
    for (int round = 0; round < kDecoyRounds; ++round) {
        bool again = false;
        result = SceneResult{};
        if (!generateOnce(job, result, error, rules, round + 1 == kDecoyRounds, again)) {
            return false;
        }
        if (!again) return true;
    }
    return true;
}

}  // namespace frostlark::scenes

// frostlark_scenes: the asset generator of the scene pictures, the object pictures and the
// contact sheets. Reads the layout and supports tables and the vector art set; writes into an
// output folder. Depends on every module of tools/scenes and on std::thread for parallel scenes.
//
//   frostlark_scenes --out DIR --layout FILE --supports FILE --art DIR [--contact DIR]
//                    [-j N] [--only 3,7]
//   frostlark_scenes --make-layout FILE     (writes a fresh layout table and stops)
//   frostlark_scenes --layout FILE --make-supports FILE
//                                           (guesses every object's support and stops)
//   frostlark_scenes --layout FILE --supports FILE --art DIR --settle
//                                           (moves objects floating outdoors onto the ground,
//                                            rewriting both tables, and stops)
//   frostlark_scenes --layout FILE --supports FILE --art DIR --hide [-j N] [--only 3,7]
//                                           (moves objects that stand out most or stand
//                                            alone in their finished scene into the clutter,
//                                            takes objects that do not hang off their cords,
//                                            tucks a few beside others to be partly covered,
//                                            in every scene or the listed ones, rewriting
//                                            both tables, and stops)
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "contact_sheets.hpp"
#include "task_pool.h"
#include "emoji_atlas.hpp"
#include "layout_table.hpp"
#include "placement.hpp"
#include "scene_catalog.hpp"
#include "scene_generator.hpp"
#include "scene_light.hpp"

using namespace frostlark::scenes;
namespace tools = frostlark::tools;

namespace {

// How far apart two objects of a scene stay when the passes below move them, in pixels: their
// tap areas, 130 wide, never overlap (with a little room).
constexpr int kObjectGap = 134;

// The hiding pass: objects above this saliency (times the picture's mean) look for a better
// place among this many spots each (on the floor, and indoors every other one anywhere on the
// wall or floor).
constexpr double kHideTarget = 1.25;
constexpr int kHideTries = 8;
// A move is kept when it lowers the scene's hiding cost by this much ...
constexpr double kHideGain = 0.1;
// ... while no more than this share of the scene's objects move ...
constexpr double kHideShare = 0.5;
// ... and the scene loses no more than this many decoys to the room the object takes.
constexpr int kHideDecoysLost = 12;
// An object with fewer things of about its size around it than this costs the scene as much
// as standing out a little, for each thing it lacks.
constexpr int kWantedAround = 3;
constexpr double kAloneCost = 0.15;
// About this share of a scene's objects is partly covered by another, or covers one: the
// hiding pass tries tucking an object beside another on its support, their tap areas apart
// (at least kObjectGap between centres) ...
constexpr double kCoveredShare = 0.2;
constexpr int kTuckTries = 4;
// ... and keeps it where it hides the scene's objects nearly as well as before.
constexpr double kTuckSlack = 1.0;
// Half a 7.6 mm finger at the 2x view on the densest screen, picture pixels.
constexpr int kFingerZoomed = 44;
// Scenes painted at most this many times by the pass, for the moves and for the tucks.
constexpr int kMostMoveTries = 48;
constexpr int kMostTuckTries = 16;

int usage() {
    std::fprintf(stderr,
                 "usage: frostlark_scenes --out DIR --layout FILE --supports FILE --art DIR "
                 "[--contact DIR] [-j N] [--only LIST]\n"
                 "       frostlark_scenes --make-layout FILE\n"
                 "       frostlark_scenes --layout FILE --make-supports FILE\n"
                 "       frostlark_scenes --layout FILE --supports FILE --art DIR --settle\n"
                 "       frostlark_scenes --layout FILE --supports FILE --art DIR --hide [-j N] "
                 "[--only LIST]\n");
    return 2;
}

// Creates each parent in turn: "out/a" makes "out", then "out/a". The results of mkdir are ignored
// because a folder may exist already; the final stat decides whether the path is usable.
bool makeDir(const std::string& path) {
    std::string part;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (!part.empty()) mkdir(part.c_str(), 0755);
        }
        if (i < path.size()) part += path[i];
    }
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Checks that every scene's objects are distinct, never among its decoys, and in the art set.
bool catalogLoad(EmojiAtlas& atlas, std::string& error) {
    for (const SceneEntry& e : sceneCatalog()) {
        const std::vector<char32_t> objects = codepointsOf(e.objects);
        // The scene's decoys and the things on its floor, which must not be objects either.
        const std::vector<char32_t> decoys = codepointsOf(e.decoys + floorThingsOf(e.number));
        if (static_cast<int>(objects.size()) != objectCountOf(e.number)) {
            error = "scene " + std::to_string(e.number) + ": has " +
                    std::to_string(objects.size()) + " objects, needs " +
                    std::to_string(objectCountOf(e.number));
            return false;
        }
        std::set<char32_t> seen(objects.begin(), objects.end());
        if (seen.size() != objects.size()) {
            error = "scene " + std::to_string(e.number) + ": two objects are the same emoji";
            return false;
        }
        for (char32_t d : decoys) {
            if (seen.count(d)) {
                error = "scene " + std::to_string(e.number) +
                        ": a decoy or floor thing is also an object";
                return false;
            }
        }
        for (char32_t c : objects) {
            if (!atlas.load(c, error)) return false;
        }
        for (char32_t c : decoys) {
            if (!atlas.load(c, error)) return false;
        }
    }
    for (const SceneEntry& e : sceneCatalog()) {
        const size_t kinds = codepointsOf(dressingOf(e.number)).size();
        if (kinds < kFewestDressingKinds) {
            error = "scene " + std::to_string(e.number) + ": its dressing has only " +
                    std::to_string(kinds) + " kinds of thing, needs " +
                    std::to_string(kFewestDressingKinds);
            return false;
        }
        for (char32_t c : codepointsOf(dressingOf(e.number))) {
            if (!atlas.load(c, error)) return false;
        }
    }
    return true;
}

// Writes the measure of the hiding, one line a scene and one for all, as CSV into `path`.
bool hidingWrite(const std::vector<SceneResult>& results, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f,
                 "scene,objects,median_saliency_over_mean,share_above_p90,decoys,"
                 "decoy_median_saliency_over_mean,decoy_share_above_p90,median_look_alikes,"
                 "share_without_look_alike,median_among_things,share_alone,share_covered,"
                 "nearest_decoy_to_a_panel\n");
    for (const SceneResult& r : results) {
        const LookAlikeFigures alike = lookAlikeFigures({r});
        double margin = 1e9;
        for (const double d : r.nearestDecoy) margin = std::min(margin, d);
        std::fprintf(f, "%d,%zu,%.3f,%.3f,%zu,%.3f,%.3f,%.2f,%.3f,%.1f,%.3f,%.3f,%.1f\n", r.number,
                     r.saliency.objects.size(), r.saliency.medianRatio, r.saliency.shareAboveP90,
                     r.decoySaliency.objects.size(), r.decoySaliency.medianRatio,
                     r.decoySaliency.shareAboveP90, alike.median, alike.shareWithout,
                     alike.amongMedian, alike.shareAlone, alike.shareCovered, margin);
    }
    const HidingFigures all = hidingOverall(results);
    const LookAlikeFigures alike = lookAlikeFigures(results);
    std::fprintf(f, "all,%d,%.3f,%.3f,,,,%.2f,%.3f,%.1f,%.3f,%.3f,\n", all.objects, all.medianRatio,
                 all.shareAboveP90, alike.median, alike.shareWithout, alike.amongMedian,
                 alike.shareAlone, alike.shareCovered);
    if (std::fclose(f) != 0) return false;
    // The same figures object by object, beside hiding.csv.
    const std::string each = path.substr(0, path.rfind('/') + 1) + "objects.csv";
    std::FILE* g = std::fopen(each.c_str(), "w");
    if (!g) return false;
    std::fprintf(g,
                 "scene,object,saliency_over_mean,percentile,look_alikes,nearest_decoy,"
                 "among_things,covered\n");
    for (const SceneResult& r : results) {
        for (size_t o = 0; o < r.objects.size(); ++o) {
            std::fprintf(g, "%d,%zu,%.3f,%.3f,%d,%.1f,%d,%.3f\n", r.number, o + 1,
                         r.saliency.objects[o].ratio, r.saliency.objects[o].percentile,
                         r.lookAlikes[o], r.nearestDecoy[o], r.amongThings[o], r.coveredShare[o]);
        }
    }
    return std::fclose(g) == 0;
}

// How badly a scene hides its objects: the excess of every object's saliency over what the
// scene's own things show, and the objects that stand out above nine tenths of its areas.
// Objects standing alone, without things of their size around them, cost as much too.
double hidingCost(const SceneResult& r) {
    double cost = 0;
    for (const ObjectSaliency& o : r.saliency.objects) {
        cost += std::max(0.0, o.ratio - kHideTarget) + (o.percentile > 0.9 ? 0.5 : 0.0);
    }
    for (const int n : r.amongThings) cost += kAloneCost * std::max(0, kWantedAround - n);
    return cost;
}

// Objects of the scene partly covered by a later one, or covering an earlier one, within what
// the fairness floor allows; false when one is covered beyond it.
bool coveringOf(const SceneResult& r, int& partly) {
    partly = 0;
    std::vector<bool> part(r.coveredShare.size(), false);
    for (size_t o = 0; o < r.coveredShare.size(); ++o) {
        const double c = r.coveredShare[o];
        if (c > kMostCovering) return false;
        if (c < kLeastCovering) continue;
        part[o] = true;
        // The one above it: the later object whose box meets its box most.
        const SaliencyBox& a = r.objectBoxes[o];
        for (size_t q = o + 1; q < r.objectBoxes.size(); ++q) {
            const SaliencyBox& b = r.objectBoxes[q];
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) part[q] = true;
        }
    }
    for (const bool p : part) partly += p;
    return true;
}

// Whether an object shows a thing that hangs where it hangs.
bool hangsRightly(char32_t c, Support s) {
    return s != Support::Hanging || emojiHangs(c);
}

// Moves, in scene `e`, the objects that stand out most among the scene's things: each tries a
// few spots on the floor and, indoors, on the walls (the scene painted again each time, as its
// supports and decoys follow the objects) and keeps the one that hides the scene's objects
// best, if any does, while every object stays clearly visible (at least three quarters of it
// uncovered) and the scene keeps its decoys; an object hanging that does not hang always moves.
// Then a few objects are tucked beside others until about a fifth are partly covered or cover.
// Only this scene's rows of the tables change. Returns how many objects moved, or -1 with
// `error` set.
int hideInScene(const SceneEntry& e, const EmojiAtlas& atlas, LayoutTable& layout,
                SupportTable& supports, std::string& error) {
    int measured = 0;
    auto measure = [&](const LayoutTable& l, const SupportTable& s, SceneResult& r) {
        SceneJob job{&e, &l, &s, &atlas, "", false, false};
        ++measured;
        return sceneGenerate(job, r, error);
    };
    // Where the composition paints what the objects rest on, a thing on a plank, sill or table
    // top only slides along it, one on the ground moves on the ground, and one hanging or on a
    // raised floor (a loft) stays: the composition's supports keep their things.
    const bool ownSupports = scenePaintsOwnSupports(e.number);
    SceneResult now;
    if (!measure(layout, supports, now)) return -1;
    double cost = hidingCost(now);
    SceneFrame frame;
    const Picture picture = sceneComposition(e.number, frame);
    const GroundLook ground(picture);
    const auto onFloor = [&](double x, double y) { return ground.at(picture, x, y); };
    const std::vector<char32_t> emoji = codepointsOf(e.objects);
    Rng rng(static_cast<std::uint64_t>(e.number) * 6007u);
    int moved = 0;
    // The most salient first.
    std::vector<int> order;
    for (int o = 1; o <= objectCountOf(e.number); ++o) {
        const double ratio = now.saliency.objects[static_cast<size_t>(o - 1)].ratio;
        const Support kind = supports.at(e.number, o);
        const ObjectSpot at = layout.spot(e.number, o);
        const double rest = kPictureHeight - at.y + 56;
        // On the floor, but a loft's or a stage's the composition painted, not the ground.
        const bool raised =
            kind == Support::Floor &&
            (rest < sceneGroundOf(e.number).floorAt(at.x) || !ground.at(picture, at.x - 25, rest) ||
             !ground.at(picture, at.x + 25, rest));
        const bool stays = ownSupports && (raised || kind == Support::Hanging ||
                                           kind == Support::Water || kind == Support::Sky);
        const size_t k = static_cast<size_t>(o - 1);
        const bool alone = now.amongThings[k] < kWantedAround;
        // A thing that does not hang never stays on a cord.
        const bool misHung = !hangsRightly(codepointsOf(e.objects)[k], kind);
        if (misHung || (!layoutRowFixed(e.number, o) && !stays && (ratio > kHideTarget || alone))) {
            order.push_back(o);
        }
    }
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return now.saliency.objects[static_cast<size_t>(a - 1)].ratio >
               now.saliency.objects[static_cast<size_t>(b - 1)].ratio;
    });
    for (int o : order) {
        const char32_t c32 = emoji[static_cast<size_t>(o - 1)];
        const bool misHung = !hangsRightly(c32, supports.at(e.number, o));
        if ((moved >= objectCountOf(e.number) * kHideShare || measured > kMostMoveTries) &&
            !misHung) {
            break;
        }
        LayoutTable bestLayout;
        SupportTable bestSupports;
        SceneResult best;
        // One that hangs but does not hang takes the best place it finds.
        double bestCost = misHung ? 1e18 : cost - kHideGain;
        for (int k = 0; k < kHideTries; ++k) {
            LayoutTable l = layout;
            SupportTable s = supports;
            bool placed = false;
            if (misHung) {
                placed = placeOnFloor(e.number, o, c32, kObjectGap, onFloor, rng, l, s);
            } else if (ownSupports && supports.at(e.number, o) != Support::Floor &&
                       supports.at(e.number, o) != Support::Hanging) {
                const ObjectSpot at = layout.spot(e.number, o);
                const double rest =
                    kPictureHeight - at.y +
                    objectSprite(e.number, o, at, supports.at(e.number, o), atlas).height / 2.0 + 5;
                placed = slideAlong(
                    e.number, o, kObjectGap, rest,
                    [&](double refX, double x, double y) {
                        return sameSurface(picture, refX, x, y);
                    },
                    rng, l);
            } else {
                // Every other try anywhere indoors, on a plank, table or floor of its own.
                placed = k % 2 == 1 && !ownSupports
                             ? placeIndoors(e.number, o, c32, kObjectGap, onFloor, rng, l, s)
                             : placeOnFloor(e.number, o, c32, kObjectGap, onFloor, rng, l, s);
            }
            if (!placed || !hangsRightly(c32, s.at(e.number, o))) continue;
            SceneResult r;
            if (!measure(l, s, r)) return -1;
            const double c = hidingCost(r);
            int partly = 0;
            if (!coveringOf(r, partly)) continue;
            // The scene keeps its things: a move that leaves less room for the decoys is
            // no better hiding.
            if (c < bestCost && r.lowestContrast >= kFairDeltaE - 2 &&
                r.decoys >= now.decoys - kHideDecoysLost) {
                bestLayout = l;
                bestSupports = s;
                best = std::move(r);
                bestCost = c;
            }
        }
        if (bestCost < (misHung ? 1e18 : cost - kHideGain)) {
            layout = bestLayout;
            supports = bestSupports;
            now = std::move(best);
            cost = bestCost;
            ++moved;
        }
    }
    // Then objects tucked beside others on their supports, partly covered or covering, until
    // about a fifth of the scene's objects are.
    const int count = objectCountOf(e.number);
    int partly = 0;
    coveringOf(now, partly);
    const int tucksFrom = measured;
    for (int o = 1;
         o <= count && partly < count * kCoveredShare && measured - tucksFrom < kMostTuckTries;
         ++o) {
        if (layoutRowFixed(e.number, o) ||
            (ownSupports && supports.at(e.number, o) != Support::Floor))
            continue;
        if (now.coveredShare[static_cast<size_t>(o - 1)] >= kLeastCovering) continue;
        LayoutTable bestLayout;
        SupportTable bestSupports;
        SceneResult best;
        double bestCost = cost + kTuckSlack;
        int bestPartly = partly;
        for (int k = 0; k < kTuckTries; ++k) {
            const int q = rng.between(1, count);
            const Support under = supports.at(e.number, q);
            if (q == o || under == Support::Sky || under == Support::Hanging ||
                under == Support::Water || layoutRowFixed(e.number, q)) {
                continue;
            }
            const ObjectSpot at = layout.spot(e.number, q);
            const Picture pq = objectSprite(e.number, q, at, under, atlas);
            const Picture po = objectSprite(e.number, o, at, under, atlas);
            // On the same line as the other, resting at its depth, the tap areas (about 130
            // pixels square, or the picture where it is larger) apart, and a finger's width
            // zoomed in beyond the earlier one's, which takes the taps where two meet: only
            // things larger than their tap area come near enough to cover one another.
            const int earlier = o < q ? po.width : pq.width;
            const int apart =
                std::max(kObjectGap, std::max(earlier / 2, kHitAreaSide * 11 / 20) + kFingerZoomed);
            ObjectSpot want{at.x + (rng.chance(0.5) ? apart : -apart),
                            at.y - pq.height / 2 + po.height / 2};
            if (want.x < 480 || want.x > 2320 || want.y < kShownMinY || want.y > kShownMaxY)
                continue;
            bool clear = true;
            for (int p = 1; p <= count && clear; ++p) {
                if (p == o || p == q) continue;
                const ObjectSpot& other = layout.spot(e.number, p);
                clear =
                    std::max(std::abs(other.x - want.x), std::abs(other.y - want.y)) >= kObjectGap;
            }
            if (!clear) continue;
            LayoutTable l = layout;
            SupportTable s = supports;
            l.spot(e.number, o) = want;
            s.at(e.number, o) = under;
            if (!hangsRightly(emoji[static_cast<size_t>(o - 1)], under)) continue;
            SceneResult r;
            if (!measure(l, s, r)) return -1;
            int p = 0;
            const bool within = coveringOf(r, p);
            if (!within || p <= bestPartly) continue;
            const double c = hidingCost(r);
            if (c < bestCost && r.lowestContrast >= kFairDeltaE - 2 &&
                r.decoys >= now.decoys - kHideDecoysLost) {
                bestLayout = l;
                bestSupports = s;
                best = std::move(r);
                bestCost = c;
                bestPartly = p;
            }
        }
        if (bestPartly > partly) {
            layout = bestLayout;
            supports = bestSupports;
            now = std::move(best);
            cost = bestCost;
            partly = bestPartly;
            ++moved;
        }
    }
    return moved;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, layoutPath, supportsPath, artPath, contactDir, makeLayout, makeSupports;
    bool settle = false, hide = false;
    std::set<int> only;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out") {
            outDir = value();
        } else if (a == "--layout") {
            layoutPath = value();
        } else if (a == "--supports") {
            supportsPath = value();
        } else if (a == "--make-supports") {
            makeSupports = value();
        } else if (a == "--settle") {
            settle = true;
        } else if (a == "--hide") {
            hide = true;
        } else if (a == "--art") {
            artPath = value();
        } else if (a == "--contact") {
            contactDir = value();
        } else if (a == "--make-layout") {
            makeLayout = value();
        } else if (a == "-j" || a == "--jobs") {
            jobs = static_cast<unsigned>(std::max(1, std::atoi(value().c_str())));
        } else if (a.rfind("-j", 0) == 0 && a.size() > 2) {
            jobs = static_cast<unsigned>(std::max(1, std::atoi(a.c_str() + 2)));
        } else if (a == "--only") {
            const std::string list = value();
            for (size_t p = 0; p < list.size();) {
                only.insert(std::atoi(list.c_str() + p));
                const size_t comma = list.find(',', p);
                p = comma == std::string::npos ? list.size() : comma + 1;
            }
        } else {
            return usage();
        }
    }
    if (!makeLayout.empty()) {
        LayoutTable table;
        table.makeDefault();
        if (!table.save(makeLayout)) {
            std::fprintf(stderr, "scenes: %s: cannot write\n", makeLayout.c_str());
            return 1;
        }
        return 0;
    }
    if (layoutPath.empty() || (outDir.empty() && makeSupports.empty() && !settle && !hide))
        return usage();

    const auto start = std::chrono::steady_clock::now();
    std::string error;
    LayoutTable layout;
    if (!layout.load(layoutPath, error)) {
        std::fprintf(stderr, "scenes: %s\n", error.c_str());
        return 1;
    }
    SupportTable supports;
    if (!makeSupports.empty()) {
        for (const SceneEntry& e : sceneCatalog()) {
            const std::vector<char32_t> objects = codepointsOf(e.objects);
            for (int o = 1; o <= objectCountOf(e.number); ++o) {
                const ObjectSpot& spot = layout.spot(e.number, o);
                // The resting line of an object of middling size centred on its spot.
                supports.at(e.number, o) =
                    supportGuess(e.number, objects[static_cast<size_t>(o - 1)], spot.x,
                                 kPictureHeight - spot.y + 50);
            }
        }
        if (!supports.save(makeSupports)) {
            std::fprintf(stderr, "scenes: %s: cannot write\n", makeSupports.c_str());
            return 1;
        }
        return 0;
    }
    if (supportsPath.empty()) return usage();
    if (!supports.load(supportsPath, error)) {
        std::fprintf(stderr, "scenes: %s\n", error.c_str());
        return 1;
    }
    if (artPath.empty()) return usage();
    EmojiAtlas atlas;
    if (!atlas.open(artPath, error) || !catalogLoad(atlas, error)) {
        std::fprintf(stderr, "scenes: %s\n", error.c_str());
        return 1;
    }
    if (hide) {
        // Each scene works on copies of the tables, and its rows are copied back at the end.
        const std::vector<SceneEntry>& catalog = sceneCatalog();
        std::vector<LayoutTable> layouts(catalog.size(), layout);
        std::vector<SupportTable> supportsOf(catalog.size(), supports);
        std::vector<int> moved(catalog.size(), 0);
        std::vector<tools::Task> tasks;
        for (size_t i = 0; i < catalog.size(); ++i) {
            if (!only.empty() && !only.count(catalog[i].number)) continue;
            tasks.push_back(
                {"scene " + std::to_string(catalog[i].number), [&, i](unsigned, std::string& err) {
                     moved[i] = hideInScene(catalog[i], atlas, layouts[i], supportsOf[i], err);
                     return moved[i] >= 0;
                 }});
        }
        const std::vector<tools::TaskFailure> hideFailures = tools::runTasks(tasks, {jobs});
        if (!hideFailures.empty()) {
            std::fprintf(stderr, "scenes: %s\n", hideFailures.front().message().c_str());
            return 1;
        }
        int total = 0;
        for (size_t i = 0; i < catalog.size(); ++i) {
            const int n = catalog[i].number;
            for (int o = 1; o <= objectCountOf(n); ++o) {
                layout.spot(n, o) = layouts[i].spot(n, o);
                supports.at(n, o) = supportsOf[i].at(n, o);
            }
            total += moved[i];
        }
        if (!layout.save(layoutPath) || !supports.save(supportsPath)) {
            std::fprintf(stderr, "scenes: cannot rewrite %s or %s\n", layoutPath.c_str(),
                         supportsPath.c_str());
            return 1;
        }
        std::printf("scenes: %d objects moved into the clutter\n", total);
        return 0;
    }
    if (settle) {
        int moved = 0, aligned = 0;
        for (const SceneEntry& e : sceneCatalog()) {
            SceneFrame frame;
            const Picture picture = sceneComposition(e.number, frame);
            const GroundLook ground(picture);
            moved += settleOnGround(
                e.number, codepointsOf(e.objects), kObjectGap,
                [&](double x, double y) { return ground.at(picture, x, y); }, layout, supports);
            aligned += alignRests(
                e.number, kObjectGap,
                [&](int o) {
                    return objectSprite(e.number, o, layout.spot(e.number, o),
                                        supports.at(e.number, o), atlas)
                        .height;
                },
                layout, supports);
        }
        // Objects that would stand out too little in the scene's full light move to another
        // place on the floor, a few rounds, as each move changes the decoys around.
        int relit = 0;
        for (int round = 0; round < 3; ++round) {
            for (const SceneEntry& e : sceneCatalog()) {
                if (scenePaintsOwnSupports(e.number)) continue;
                SceneJob job{&e, &layout, &supports, &atlas, "", false, false};
                SceneResult r;
                if (!sceneGenerate(job, r, error)) {
                    std::fprintf(stderr, "scenes: %s\n", error.c_str());
                    return 1;
                }
                SceneFrame frame;
                const Picture picture = sceneComposition(e.number, frame);
                const GroundLook ground(picture);
                Rng rng(static_cast<std::uint64_t>(e.number) * 5501u + round);
                const std::vector<char32_t> emoji = codepointsOf(e.objects);
                for (int o = 1; o <= objectCountOf(e.number); ++o) {
                    if (!r.dimmedLight[static_cast<size_t>(o - 1)] || layoutRowFixed(e.number, o))
                        continue;
                    relit += placeOnFloor(
                        e.number, o, emoji[static_cast<size_t>(o - 1)], kObjectGap,
                        [&](double x, double y) { return ground.at(picture, x, y); }, rng, layout,
                        supports);
                }
            }
        }
        if (!layout.save(layoutPath) || !supports.save(supportsPath)) {
            std::fprintf(stderr, "scenes: cannot rewrite %s or %s\n", layoutPath.c_str(),
                         supportsPath.c_str());
            return 1;
        }
        std::printf(
            "scenes: %d objects moved onto the ground, %d lined up on shared supports, %d moved "
            "where they stood out too little\n",
            moved, aligned, relit);
        return 0;
    }
    if (!makeDir(outDir) || (!contactDir.empty() && !makeDir(contactDir))) {
        std::fprintf(stderr, "scenes: cannot create %s\n", outDir.c_str());
        return 1;
    }

    std::vector<const SceneEntry*> todo;
    for (const SceneEntry& e : sceneCatalog()) {
        if (only.empty() || only.count(e.number)) todo.push_back(&e);
    }
    std::vector<SceneResult> results(todo.size());
    const bool tty = isatty(fileno(stdout));
    std::vector<tools::Task> sceneTasks;
    for (size_t i = 0; i < todo.size(); ++i) {
        sceneTasks.push_back(
            {"scene " + std::to_string(todo[i]->number), [&, i](unsigned, std::string& err) {
                 SceneJob job{todo[i], &layout, &supports, &atlas, outDir, !contactDir.empty()};
                 return sceneGenerate(job, results[i], err);
             }});
    }
    tools::PoolOptions sceneRun{jobs, true, nullptr};
    if (tty) {
        sceneRun.onDone = [](size_t done, size_t total) {
            std::printf("\rscenes: %zu/%zu ...", done, total);
            std::fflush(stdout);
        };
    }
    const std::vector<tools::TaskFailure> failures = tools::runTasks(sceneTasks, sceneRun);
    if (!failures.empty()) {
        std::fprintf(stderr, "%sscenes: %s\n", tty ? "\n" : "", failures.front().message().c_str());
        return 1;
    }
    if (!contactDir.empty() && !contactSheetsWrite(results, contactDir, jobs, error)) {
        std::fprintf(stderr, "%sscenes: %s\n", tty ? "\n" : "", error.c_str());
        return 1;
    }
    if (!contactDir.empty() && !hidingWrite(results, contactDir + "/hiding.csv")) {
        std::fprintf(stderr, "%sscenes: %s/hiding.csv: cannot write\n", tty ? "\n" : "",
                     contactDir.c_str());
        return 1;
    }
    const HidingFigures hiding = hidingOverall(results);
    long bytes = 0, biggest = 0;
    int objects = 0, keptBright = 0, keptUngraded = 0, decoys = 0;
    double lowest = 1e9;
    for (const SceneResult& r : results) {
        bytes += r.jpegBytes;
        biggest = std::max(biggest, r.jpegBytes);
        objects += static_cast<int>(r.objects.size());
        lowest = std::min(lowest, r.lowestContrast);
        keptBright += r.keptBright;
        keptUngraded += r.keptUngraded;
        decoys += r.decoys;
    }
    const LookAlikeFigures alike = lookAlikeFigures(results);
    // Let go of cairo's and fontconfig's caches (the captions' fonts) so leak checkers stay quiet.
    cairo_debug_reset_static_data();
    FcFini();
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%sscenes: %zu/%zu pictures, %d objects, %d decoys, %.1f MB (largest %.0f KB), lowest "
        "contrast %.1f Delta E (%d objects kept brighter, %d of them less graded), object saliency "
        "%.2f x the mean, %.0f "
        "%% above the 90th percentile, median %.0f look-alikes an object (%.0f %% with none), "
        "%.1f s on %u threads\n",
        tty ? "\r" : "", todo.size(), todo.size(), objects, decoys, bytes / 1e6, biggest / 1e3,
        lowest, keptBright, keptUngraded, hiding.medianRatio, hiding.shareAboveP90 * 100,
        alike.median, alike.shareWithout * 100, secs,
        std::min<unsigned>(jobs, static_cast<unsigned>(todo.size())));
    return 0;
}

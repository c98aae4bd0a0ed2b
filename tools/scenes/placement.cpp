// Placement: support kinds, the floor lines of the compositions, depth scaling and the
// supports table file.
// Depends on placement.hpp, scene_catalog.hpp (the things that hang) and the standard library.
#include "placement.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "emoji_atlas.hpp"
#include "scene_catalog.hpp"

namespace frostlark::scenes {

namespace {

// Decides what the objects of a scene rest on, where its floor begins and how large things are
// drawn, and moves objects to better spots. The work starts from sceneGroundOf: supportGuess
// compares a resting line with that ground to choose a support kind. placeOnFloor and placeIndoors
// try random spots, test them against the other objects and then update the layout and the
// supports together. Layout y counts upwards from the bottom of the picture while the ground lines
// count downwards from the top, hence the conversions with kPictureHeight - y. Scene and object
// numbers start at 1.
constexpr const char* kSupportNames[] = {"floor",   "shelf", "table", "ledge",
                                         "hanging", "water", "sky"};

// Emoji that fly or belong to the sky.
constexpr char32_t kFlyers[] = {0x1F426, 0x1F989, 0x1F986, 0x1F98B, 0x1F41E, 0x1F388,
                                0x1FA81, 0x2604,  0x1FA90, 0x1F680, 0x1F319, 0x2B50};
// The height of a table top above the floor line, pixels.
constexpr double kTableHeight = 300;
// Resting lines closer than this to the floor line count as on the floor.
constexpr double kFloorReach = 40;

}  // namespace

// The enum value is the index into kSupportNames, so the names must stay in the order of the
// enumerators: Support::Ledge is 3 and gives "ledge".
const char* supportName(Support s) {
    return kSupportNames[static_cast<int>(s)];
}

bool supportParse(const std::string& name, Support& s) {
    // The bound must match the length of kSupportNames and the number of enumerators. For an
    // unknown name s is left as it was.
    for (int i = 0; i < 7; ++i) {
        if (name == kSupportNames[i]) {
            s = static_cast<Support>(i);
            return true;
        }
    }
    return false;
}

SceneGround sceneGroundOf(int scene) {
    SceneGround g;
    switch (scene) {
        // Outdoors: where the snow or the ground begins, from each composition.
        case 1:
            g = {900, 0, -1, -1, true};
            break;
        case 2:
            // The near shore's snow: the lake's ice carries only what stands by its hole.
            g = {1300, 0, -1, -1, true};
            break;
        case 4:
            g = {880, 0, -1, -1, true};
            break;
        case 11:
            g = {770, 0, -1, -1, true};
            break;
        case 15:
            // The water band ends exactly at the floor line, and supportGuess tests for water
            // first: a resting line of 1080 is Water although it lies within kFloorReach of 1100,
            // while 1100 itself is Floor.
            g = {1100, 0, 700, 1100, true};
            break;
        case 16:
            g = {860, 0, -1, -1, true};
            break;
        case 20:
            g = {990, 0, -1, -1, true};
            break;
        case 21:
            // The snow in front of the near boards: the ice and the boards carry nothing.
            g = {1300, 0, -1, -1, true};
            break;
        case 24:
            g = {900, 0, -1, -1, true};
            break;
        case 27:
            g = {800, 0, -1, -1, true};
            break;
        case 28:
            // The snow in front of the fence: the flat and the piste carry nothing loose.
            g = {1300, 0, -1, -1, true};
            break;
        case 29:
            g = {962, 0, 620, 962, true};
            break;
        // Indoors: where the floor begins.
        case 6:
        case 9:
            g.floorY = 1120;
            break;
        case 7:
        case 8:
        case 23:
            g.floorY = 1100;
            break;
        case 5:
        case 13:
        case 17:
        case 26:
        case 30:
        case 31:
            g.floorY = 1060;
            break;
        case 33:
            g.floorY = 1010;
            break;
        case 10:
        case 22:
            g.floorY = 1000;
            break;
        case 34:
            g.floorY = 1000;
            break;
        default:
            // A scene without a case of its own counts as indoors, so supportGuess can give it
            // shelves and tables.
            g.floorY = 1080;
            break;
    }
    return g;
}

bool scenePaintsOwnSupports(int scene) {
    // For these scenes settleOnGround, alignRests and placeIndoors return without moving anything.
    // placeOnFloor and slideAlong do not consult the list, so their callers decide whether a move
    // is wanted.
    switch (scene) {
        case 1:
        case 4:
        case 5:
        case 2:
        case 6:
        case 3:
        case 8:
        case 10:
        case 11:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 19:
        case 20:
        case 21:
        case 22:
        case 23:
        case 24:
        case 26:
        case 28:
        case 29:
        case 30:
        case 33:
        case 35:
            return true;
        default:
            return false;
    }
}

bool emojiFlies(char32_t emoji) {
    return std::find(std::begin(kFlyers), std::end(kFlyers), emoji) != std::end(kFlyers);
}

bool emojiHangs(char32_t emoji) {
    // One list for objects and decoys alike: only what hangs in such a place hangs.
    static const std::vector<char32_t> hangers = codepointsOf(hangingThings());
    return std::find(hangers.begin(), hangers.end(), emoji) != hangers.end();
}

Support supportGuess(int scene, char32_t emoji, double cx, double restY) {
    const SceneGround g = sceneGroundOf(scene);
    const double floor = g.floorAt(cx);
    // The order of the tests matters: water comes before the floor because the two can overlap,
    // and the height tests further down rely on the floor having been ruled out.
    if (g.waterTop >= 0 && restY > g.waterTop && restY < g.waterBottom) return Support::Water;
    if (restY >= floor - kFloorReach) return Support::Floor;
    if (g.outdoor) {
        if (emojiFlies(emoji)) return Support::Sky;
        if (emojiHangs(emoji)) return Support::Hanging;
        return Support::Ledge;
    }
    if (restY >= floor - kTableHeight - 120) return Support::Table;
    if (restY < 360 && emojiHangs(emoji)) return Support::Hanging;
    return Support::Shelf;
}

double depthLongSide(int scene, Support support, double restY, Rng& rng) {
    const bool many = objectCountOf(scene) > 15;
    const double nearest = many ? 112 : 122, farthest = many ? 72 : 80;
    const SceneGround g = sceneGroundOf(scene);
    // Things on the walls are as far back as the back of the floor; on the floor and in the
    // snow they come nearer the lower they rest.
    double y = restY;
    if (!g.outdoor && support != Support::Floor) y = g.floorY;
    if (g.outdoor && (support == Support::Sky || support == Support::Hanging)) {
        y = std::min(restY, g.floorY);
    }
    // t is 0 at y = 300 and higher up in the picture, and 1 at the bottom edge. At t = 0 in a
    // scene with few objects the side is 80, which the spread turns into 74.4 to 82.4.
    const double t = std::clamp((y - 300) / (kPictureHeight - 300.0), 0.0, 1.0);
    return (farthest + (nearest - farthest) * t) * rng.range(0.93, 1.03);
}

namespace {

// The resting point of an object centred at layout (x, y) is about 50 pixels below it.
bool floorUnder(const std::function<bool(double, double)>& onFloor, int x, int y) {
    // Converts the upward layout y to cairo's downward y, then goes 50 pixels down to the object's
    // bottom and 6 more, so that the probes fall just below its resting line.
    const double rest = kPictureHeight - y + 50 + 6;
    return onFloor(x - 25, rest) && onFloor(x + 25, rest);
}

}  // namespace

bool placeOnFloor(int scene, int object, char32_t emoji, int gap,
                  const std::function<bool(double, double)>& onFloor, Rng& rng, LayoutTable& layout,
                  SupportTable& supports) {
    const SceneGround g = sceneGroundOf(scene);
    const int count = objectCountOf(scene);
    for (int tries = 0; tries < 3000; ++tries) {
        const int x = rng.between(480, 2320);
        // Its bottom (about 50 pixels below the centre) at or below the floor line, the whole
        // object above the lowest row the game allows.
        const int lowestUp = kShownMinY;
        // For a floor line at 1080 this keeps the centre at cairo y 1110 or lower in the picture,
        // which puts the bottom at 1160 or lower.
        const int highestUp = static_cast<int>(kPictureHeight - (g.floorAt(x) - 30 + 50 + 10));
        // An empty range must be skipped: between() with hi one less than lo would take a
        // remainder by zero.
        if (highestUp < lowestUp) continue;
        const int y = rng.between(lowestUp, highestUp);
        bool clear = true;
        for (int q = 1; q <= count && clear; ++q) {
            if (q == object) continue;
            const ObjectSpot& other = layout.spot(scene, q);
            // The larger of the two axis distances counts: with a gap of 130, an offset of (140,
            // 20) is clear and (100, 100) is not.
            clear = std::max(std::abs(other.x - x), std::abs(other.y - y)) >= gap;
        }
        if (!clear || !floorUnder(onFloor, x, y)) continue;
        // Both tables change only here, after every test has passed, so a failed search leaves the
        // object where it was.
        layout.spot(scene, object) = {x, y};
        supports.at(scene, object) = supportGuess(scene, emoji, x, kPictureHeight - y + 50);
        return true;
    }
    return false;
}

bool placeIndoors(int scene, int object, char32_t emoji, int gap,
                  const std::function<bool(double, double)>& onFloor, Rng& rng, LayoutTable& layout,
                  SupportTable& supports) {
    const SceneGround g = sceneGroundOf(scene);
    if (g.outdoor || scenePaintsOwnSupports(scene)) return false;
    const int count = objectCountOf(scene);
    for (int tries = 0; tries < 3000; ++tries) {
        const int x = rng.between(480, 2320);
        // Below the top edge's garlands and lamps, above the lowest row the game allows.
        const int y = rng.between(kShownMinY, kShownMaxY);
        bool clear = true;
        for (int q = 1; q <= count && clear; ++q) {
            if (q == object) continue;
            const ObjectSpot& other = layout.spot(scene, q);
            clear = std::max(std::abs(other.x - x), std::abs(other.y - y)) >= gap;
        }
        if (!clear) continue;
        const Support kind = supportGuess(scene, emoji, x, kPictureHeight - y + 50);
        // Only the floor has to show in the picture already; planks, table tops and cords are
        // painted by the generator.
        if (kind == Support::Floor && !floorUnder(onFloor, x, y)) continue;
        if (kind == Support::Water || kind == Support::Sky) continue;
        layout.spot(scene, object) = {x, y};
        supports.at(scene, object) = kind;
        return true;
    }
    return false;
}

bool slideAlong(int scene, int object, int gap, double restY,
                const std::function<bool(double, double, double)>& sameUnder, Rng& rng,
                LayoutTable& layout) {
    const int count = objectCountOf(scene);
    const ObjectSpot from = layout.spot(scene, object);
    for (int tries = 0; tries < 200; ++tries) {
        const int step = rng.between(60, 320) * (rng.chance(0.5) ? -1 : 1);
        const int x = from.x + step;
        if (x < 480 || x > 2320) continue;
        bool clear = true;
        for (int q = 1; q <= count && clear; ++q) {
            if (q == object) continue;
            const ObjectSpot& other = layout.spot(scene, q);
            clear = std::max(std::abs(other.x - x), std::abs(other.y - from.y)) >= gap;
        }
        // The same plank or table top all the way there and under both ends of the thing.
        const int dir = step > 0 ? 1 : -1;
        // Nine probes run from the old centre to 40 pixels past the new one in the direction of
        // travel; for a step of 320 they are 45 pixels apart.
        for (int k = 0; k <= 8 && clear; ++k) {
            clear = sameUnder(from.x, from.x + (step + dir * 40) * k / 8.0, restY);
        }
        // The trailing end needs its own probe because the nine can step over it: for a step of 60
        // they fall at 12.5 and 25, while that end is at 20.
        if (!clear || !sameUnder(from.x, x - dir * 40, restY)) continue;
        layout.spot(scene, object).x = x;
        return true;
    }
    return false;
}

int settleOnGround(int scene, const std::vector<char32_t>& emoji, int gap,
                   const std::function<bool(double, double)>& onFloor, LayoutTable& layout,
                   SupportTable& supports) {
    const SceneGround g = sceneGroundOf(scene);
    if (scenePaintsOwnSupports(scene)) return 0;
    const int count = objectCountOf(scene);
    // Seeding from the scene number alone makes the moves independent of which other scenes were
    // processed before.
    Rng rng(static_cast<std::uint64_t>(scene) * 7717u);
    int moved = 0;
    for (int o = 1; o <= count; ++o) {
        const Support now = supports.at(scene, o);
        const ObjectSpot at = layout.spot(scene, o);
        const bool floating = g.outdoor && (now == Support::Ledge || now == Support::Hanging);
        const bool blocked = now == Support::Floor && !floorUnder(onFloor, at.x, at.y);
        if (!(floating || blocked) || layoutRowFixed(scene, o)) continue;
        // emoji counts from 0 and objects from 1, so emoji must hold at least count entries. The
        // layout is updated at once, and later objects keep clear of the new spot. A failed search
        // adds 0.
        moved += placeOnFloor(scene, o, emoji[static_cast<size_t>(o - 1)], gap, onFloor, rng,
                              layout, supports);
    }
    return moved;
}

int alignRests(int scene, int gap, const std::function<int(int)>& heightOf, LayoutTable& layout,
               const SupportTable& supports) {
    const SceneGround g = sceneGroundOf(scene);
    if (g.outdoor || scenePaintsOwnSupports(scene)) return 0;
    const int count = objectCountOf(scene);
    // Resting lines, picture pixels from the bottom (y up).
    std::vector<int> rest(static_cast<size_t>(count) + 1);
    for (int o = 1; o <= count; ++o) rest[o] = layout.spot(scene, o).y - heightOf(o) / 2;
    std::vector<bool> grouped(static_cast<size_t>(count) + 1, false);
    int moved = 0;
    for (int o = 1; o <= count; ++o) {
        const Support kind = supports.at(scene, o);
        if (grouped[o] || (kind != Support::Shelf && kind != Support::Table)) continue;
        // Neighbours of one kind within reach along x and near in height, transitively.
        const int reachY = kind == Support::Table ? 110 : 70;
        std::vector<int> group{o};
        grouped[o] = true;
        // The group grows while it is scanned, which is why the loop uses an index: push_back may
        // invalidate iterators. Shelf lines at 300, 360 and 420, if close enough along x, end up
        // together through the middle one although the outer two are 120 apart.
        for (size_t k = 0; k < group.size(); ++k) {
            for (int q = 1; q <= count; ++q) {
                if (grouped[q] || supports.at(scene, q) != kind) continue;
                const ObjectSpot &a = layout.spot(scene, group[k]), &b = layout.spot(scene, q);
                if (std::abs(a.x - b.x) < 520 && std::abs(rest[group[k]] - rest[q]) < reachY) {
                    grouped[q] = true;
                    group.push_back(q);
                }
            }
        }
        if (group.size() < 2) continue;
        std::vector<int> lines;
        for (int q : group) lines.push_back(rest[q]);
        std::sort(lines.begin(), lines.end());
        // For an even count this takes the upper of the two middle lines: 300, 310, 330, 340 gives
        // 330. It is a line some member already has, so that member need not move.
        const int line = lines[lines.size() / 2];
        for (int q : group) {
            if (layoutRowFixed(scene, q) || rest[q] == line) continue;
            ObjectSpot want = layout.spot(scene, q);
            // The centre shifts by as much as the line does: an object resting at 350 with a
            // target of 362 has its centre moved from 400 to 412.
            want.y += line - rest[q];
            if (want.y < kShownMinY || want.y > kShownMaxY) continue;
            bool clear = true;
            for (int r = 1; r <= count && clear; ++r) {
                if (r == q) continue;
                const ObjectSpot& other = layout.spot(scene, r);
                clear = std::max(std::abs(other.x - want.x), std::abs(other.y - want.y)) >= gap;
            }
            if (!clear) continue;
            layout.spot(scene, q) = want;
            rest[q] = line;
            ++moved;
        }
    }
    return moved;
}

bool SupportTable::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the supports table";
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line.rfind("scene,object,support", 0) != 0) {
        error = path + ":1: header must be scene,object,support";
        return false;
    }
    std::array<std::array<bool, 30>, kSceneCount> seen{};
    for (int lineNo = 2; std::getline(in, line); ++lineNo) {
        if (line.empty()) continue;
        std::stringstream fields(line);
        std::string a, b, c;
        std::getline(fields, a, ',');
        std::getline(fields, b, ',');
        std::getline(fields, c, ',');
        const int scene = std::atoi(a.c_str()), object = std::atoi(b.c_str());
        Support kind;
        // atoi gives 0 for text that is not a number, which fails here too. The scene is tested
        // before objectCountOf uses it, and both numbers before they index the arrays.
        if (scene < 1 || scene > kSceneCount || object < 1 || object > objectCountOf(scene)) {
            error = path + ":" + std::to_string(lineNo) + ": no object " + b + " in scene " + a;
            return false;
        }
        if (!supportParse(c, kind)) {
            error = path + ":" + std::to_string(lineNo) + ": unknown support \"" + c + "\"";
            return false;
        }
        if (seen[scene - 1][object - 1]) {
            error = path + ":" + std::to_string(lineNo) + ": scene " + a + " object " + b +
                    " appears twice";
            return false;
        }
        seen[scene - 1][object - 1] = true;
        kinds_[scene - 1][object - 1] = kind;
    }
    // Without this check an object left out of the file would silently keep its earlier kind,
    // which is Floor in a fresh table.
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            if (!seen[s - 1][o - 1]) {
                error = path + ": scene " + std::to_string(s) + " object " + std::to_string(o) +
                        " has no support";
                return false;
            }
        }
    }
    return true;
}

bool SupportTable::save(const std::string& path) const {
    // Binary mode keeps each line end a single newline on every platform.
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << "scene,object,support\n";
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            out << s << ',' << o << ',' << supportName(at(s, o)) << '\n';
        }
    }
    return static_cast<bool>(out);
}

}  // namespace frostlark::scenes

// LayoutTable: reading, writing and first filling of the layout CSV.
// Depends on rng.hpp for the fixed-seed filling and the standard library for file I/O.
#include "layout_table.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rng.hpp"

namespace frostlark::scenes {

namespace {

// Range in which new spots are drawn: inside the shown range (kShownMinX and the rest) with room
// for a 150-pixel object to stay wholly inside the part of the picture a 4:3 screen shows.
constexpr int kDrawMinX = 480, kDrawMaxX = 2320, kDrawMinY = 370, kDrawMaxY = 1300;

bool parseInt(const std::string& text, int& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' && *end != '\r') return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

bool layoutRowFixed(int scene, int object) {
    for (const FixedRow& p : kFixedRows) {
        if (p.scene == scene && p.object == object) return true;
    }
    return false;
}

bool LayoutTable::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open the layout table";
        return false;
    }
    std::string line;
    if (!std::getline(in, line) || line.rfind("scene,object,x,y", 0) != 0) {
        error = path + ":1: header must be scene,object,x,y";
        return false;
    }
    std::array<std::array<bool, 30>, kSceneCount> seen{};
    int lineNo = 1;
    int rows = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line.empty() || line == "\r") continue;
        std::stringstream fields(line);
        std::string f[4];
        int v[4] = {};
        for (int i = 0; i < 4; ++i) {
            if (!std::getline(fields, f[i], ',') || !parseInt(f[i], v[i])) {
                error = path + ":" + std::to_string(lineNo) + ": expected four whole numbers";
                return false;
            }
        }
        const int scene = v[0], object = v[1];
        if (scene < 1 || scene > kSceneCount || object < 1 || object > objectCountOf(scene)) {
            error =
                path + ":" + std::to_string(lineNo) + ": no object " + f[1] + " in scene " + f[0];
            return false;
        }
        if (seen[scene - 1][object - 1]) {
            error = path + ":" + std::to_string(lineNo) + ": scene " + f[0] + " object " + f[1] +
                    " appears twice";
            return false;
        }
        if (v[2] < 0 || v[2] >= kPictureWidth || v[3] < 0 || v[3] >= kPictureHeight) {
            error = path + ":" + std::to_string(lineNo) + ": position outside the picture";
            return false;
        }
        seen[scene - 1][object - 1] = true;
        spots_[scene - 1][object - 1] = {v[2], v[3]};
        ++rows;
    }
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            if (!seen[s - 1][o - 1]) {
                error = path + ": scene " + std::to_string(s) + " object " + std::to_string(o) +
                        " is missing";
                return false;
            }
        }
    }
    (void)rows;
    return true;
}

bool LayoutTable::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    out << "scene,object,x,y\n";
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            out << s << ',' << o << ',' << spot(s, o).x << ',' << spot(s, o).y << '\n';
        }
    }
    return static_cast<bool>(out);
}

void LayoutTable::makeDefault() {
    for (int s = 1; s <= kSceneCount; ++s) {
        const int count = objectCountOf(s);
        // Minimum distance between centres along the farther axis, pixels.
        const int gap = count == 15 ? 230 : 172;
        for (int attempt = 0;; ++attempt) {
            Rng rng(static_cast<std::uint64_t>(s) * 1000 + static_cast<std::uint64_t>(attempt));
            std::vector<bool> pinned(count, false);
            for (const FixedRow& p : kFixedRows) {
                if (p.scene == s) {
                    spot(s, p.object) = {p.x, p.y};
                    pinned[p.object - 1] = true;
                }
            }
            bool ok = true;
            for (int o = 1; o <= count && ok; ++o) {
                if (pinned[o - 1]) continue;
                int tries = 0;
                for (;; ++tries) {
                    if (tries > 4000) {
                        ok = false;
                        break;
                    }
                    ObjectSpot c{rng.between(kDrawMinX, kDrawMaxX),
                                 rng.between(kDrawMinY, kDrawMaxY)};
                    bool clear = true;
                    for (int q = 1; q <= count && clear; ++q) {
                        if (q == o || (q > o && !pinned[q - 1])) continue;
                        const ObjectSpot& other = spot(s, q);
                        if (std::max(std::abs(other.x - c.x), std::abs(other.y - c.y)) < gap) {
                            clear = false;
                        }
                    }
                    if (clear) {
                        spot(s, o) = c;
                        break;
                    }
                }
            }
            if (ok) break;
        }
    }
}

}  // namespace frostlark::scenes

// LayoutTable: reading, writing and first filling of the layout CSV.
#include "layout_table.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "rng.hpp"

namespace frostlark::scenes {

namespace {

// Range in which new spots are drawn: inside the shown range (kShownMinX and the rest) with room
// for a 150-pixel object to stay wholly inside the part of the picture a 4:3 screen shows.
constexpr int kDrawMinX = 480, kDrawMaxX = 2320, kDrawMinY = 370, kDrawMaxY = 1300;

// The rows are read by the rules of the game's own reader (play/layout_table.cpp), so that a
// table the game accepts is one the generator accepts: a UTF-8 byte-order mark before the
// header, spaces and tabs about a line and its fields, CRLF line ends, and blank lines and
// lines starting with '#' after the header.
constexpr std::string_view kHeader = "scene,object,x,y";

// The result is a view into the caller's text, so that text must outlive it. A carriage return is
// cut only at the end, where a CRLF line leaves one.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

// from_chars stops at the first character that is no digit, so the test on ptr refuses "12a", and
// a number too large for int fails through ec. A leading minus is read, a leading plus is not.
bool parseWhole(std::string_view s, int& out) {
    s = trim(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Exactly four whole numbers separated by commas.
bool parseRow(std::string_view line, int (&v)[4]) {
    // The first three fields must be followed by a comma and the fourth must not: "1,2,3" fails at
    // i = 2 and "1,2,3,4," at i = 3.
    for (int i = 0; i < 4; ++i) {
        const size_t comma = line.find(',');
        if (!parseWhole(line.substr(0, comma), v[i]) ||
            (i < 3) != (comma != std::string_view::npos)) {
            return false;
        }
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    return true;
}

}  // namespace

bool layoutRowFixed(int scene, int object) {
    for (const FixedRow& p : kFixedRows) {
        if (p.scene == scene && p.object == object) return true;
    }
    return false;
}

// Rows are stored as they pass the checks, so after a false return the table may already hold some
// of the file's spots.
bool LayoutTable::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the layout table";
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string content = bytes.str();
    const std::string_view text(content);
    // Each scene gets 30 flags, though scenes with 15 objects use only the first 15.
    std::array<std::array<bool, 30>, kSceneCount> seen{};
    bool headerSeen = false;
    int lineNo = 0;
    size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    // With <= an empty file still makes one pass, whose empty line fails the header test. After a
    // final line end the extra pass sees a blank line and skips it.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(at, end - at));
        at = end + 1;
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo) + ": ";
        // The header has to be the very first line; blank and comment lines are skipped only after
        // it.
        if (!headerSeen) {
            if (line != kHeader) {
                error = where + "header must be scene,object,x,y";
                return false;
            }
            headerSeen = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        int v[4] = {};
        if (!parseRow(line, v)) {
            error = where + "expected four whole numbers scene,object,x,y, got \"" +
                    std::string(line) + "\"";
            return false;
        }
        const int scene = v[0], object = v[1];
        const std::string s = std::to_string(scene), o = std::to_string(object);
        // This must come before the lookups below, which use scene and object as array indexes.
        if (scene < 1 || scene > kSceneCount || object < 1 || object > objectCountOf(scene)) {
            error = where + "no object " + o + " in scene " + s;
            return false;
        }
        if (seen[scene - 1][object - 1]) {
            error = where + "scene " + s + " object " + o + " appears twice";
            return false;
        }
        // The limit here is the whole picture, wider than the kShown range, so a spot outside that
        // range still loads.
        if (v[2] < 0 || v[2] >= kPictureWidth || v[3] < 0 || v[3] >= kPictureHeight) {
            error = where + "position outside the picture";
            return false;
        }
        seen[scene - 1][object - 1] = true;
        spots_[scene - 1][object - 1] = {v[2], v[3]};
    }
    // Duplicates and unknown objects were refused above, so one flag an object is enough to prove
    // the table complete; the first gap found is the one reported.
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            if (!seen[s - 1][o - 1]) {
                error = path + ": scene " + std::to_string(s) + " object " + std::to_string(o) +
                        " is missing";
                return false;
            }
        }
    }
    return true;
}

bool LayoutTable::save(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    // This must stay equal to kHeader, or load refuses the file.
    out << "scene,object,x,y\n";
    for (int s = 1; s <= kSceneCount; ++s) {
        for (int o = 1; o <= objectCountOf(s); ++o) {
            out << s << ',' << o << ',' << spot(s, o).x << ',' << spot(s, o).y << '\n';
        }
    }
    return static_cast<bool>(out);
}

// Draws random spots for the objects one by one and keeps a spot only when it is clear of those
// already placed. When an object finds no room, the whole scene starts again with another seed.
void LayoutTable::makeDefault() {
    for (int s = 1; s <= kSceneCount; ++s) {
        const int count = objectCountOf(s);
        // Minimum distance between centres along the farther axis, pixels.
        const int gap = count == 15 ? 230 : 172;
        // There is no limit on attempts: the loop ends only when every object of the scene has a
        // spot.
        for (int attempt = 0;; ++attempt) {
            // The seed depends only on scene and attempt (scene 2, attempt 3 gives 2003), so a
            // scene's draws do not hang on how many the scenes before it used.
            Rng rng(static_cast<std::uint64_t>(s) * 1000 + static_cast<std::uint64_t>(attempt));
            std::vector<bool> pinned(count, false);
            // Fixed rows go in first so that every draw keeps clear of them. They are not tested
            // against the draw range or each other: objects 2 and 15 of scene 1 lie only 207
            // pixels apart on their farther axis, under the gap of 230.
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
                    // Gives up after 4001 draws, since earlier spots may have left no room for
                    // this object.
                    if (tries > 4000) {
                        ok = false;
                        break;
                    }
                    // Braces fix the order of evaluation, x before y; with a plain function call
                    // the order could differ and change the layout.
                    ObjectSpot c{rng.between(kDrawMinX, kDrawMaxX),
                                 rng.between(kDrawMinY, kDrawMaxY)};
                    bool clear = true;
                    for (int q = 1; q <= count && clear; ++q) {
                        // Later objects that are not fixed still hold spots from a former attempt
                        // or table, so they must not block this one.
                        if (q == o || (q > o && !pinned[q - 1])) continue;
                        const ObjectSpot& other = spot(s, q);
                        // One axis far enough apart is enough: at a gap of 172, spots 172 apart in
                        // x may share the same y.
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

// layout_table.cpp: the level to scene mapping and the reader of the layout table.
#include "play/layout_table.h"

#include <charconv>  // from_chars: whole numbers without locale or exceptions

#include "engine/assets.h"  // Assets::readFile
#include "engine/engine.h"  // Engine::current()
#include "engine/log.h"     // Log::error

namespace play {

// Maps level numbers onto a repeating run of scenes and keeps where each scene's objects stand,
// read from comma-separated text. loadFromAssets fetches the file through the current engine, so
// an engine must exist by then; parse checks the rows and fills the grid of spots, and position
// looks them up. A scene's kind sets how many objects it has, which is the limit parse holds its
// rows to.
int sceneOfLevel(int level) {
    // Scenes count from 1, so a multiple of the count must give the last scene, not 0: with 35
    // scenes, level 35 and level 70 give 35, while level 36 gives 1.
    if (level % kSceneCount == 0) return kSceneCount;
    if (level <= kSceneCount) return level;
    return level % kSceneCount;
}

int setKindOfScene(int scene) {
    return scene <= kLastSmallScene ? 1 : 2;
}

int objectCountOfKind(int kind) {
    return kind == 1 ? kSmallSetObjects : kLargeSetObjects;
}

namespace {

constexpr std::string_view kHeader = "scene,object,x,y";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The carriage return is dropped too, so a file with Windows line ends reads the same.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}

bool parseWhole(std::string_view s, int& out) {
    s = trim(s);
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, out);
    // The whole field must be used up: "12a" stops before the end and fails, and a number too
    // large for int fails through ec. A minus sign is accepted, a plus sign is not.
    return ec == std::errc() && ptr == end;
}

}  // namespace

// Stops at the first bad row, with the file and line in error; rows placed before it stay in the
// table. Meant for a fresh table, since a spot already set counts as a duplicate.
bool LayoutTable::parse(std::string_view text, const std::string& fileName, std::string& error) {
    int lineNo = 0;
    bool headerSeen = false;
    size_t at = 0;
    // A UTF-8 byte-order mark before the header is tolerated.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") at = 3;
    // The bound includes the size so that a last line without a newline is read. After a final
    // newline this gives one more, empty line, which is skipped below.
    while (at <= text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = trim(text.substr(at, end - at));
        at = end + 1;
        ++lineNo;
        const std::string where = fileName + ":" + std::to_string(lineNo) + ": ";

        // The header has to come first: even a blank line or a # comment above it is refused.
        if (!headerSeen) {
            if (line != kHeader) {
                error = where + "the first row must be the header scene,object,x,y";
                return false;
            }
            headerSeen = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;

        int v[4] = {};
        std::string_view rest = line;
        for (int i = 0; i < 4; ++i) {
            const size_t comma = rest.find(',');
            const std::string_view field = rest.substr(0, comma);
            // The first three fields need a comma after them and the fourth must have none, so
            // "1,2,3" fails at the third field and "1,2,3,4,5" at the fourth.
            if (!parseWhole(field, v[i]) || (i < 3 && comma == std::string_view::npos) ||
                (i == 3 && comma != std::string_view::npos)) {
                error = where + "expected four whole numbers scene,object,x,y, got \"" +
                        std::string(line) + "\"";
                return false;
            }
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        }
        const int scene = v[0], object = v[1];
        if (scene < 1 || scene > kSceneCount) {
            error = where + "scene " + std::to_string(scene) + " is not 1 to 35";
            return false;
        }
        const int count = objectCountOfKind(setKindOfScene(scene));
        if (object < 1 || object > count) {
            error = where + "scene " + std::to_string(scene) + " has no object " +
                    std::to_string(object);
            return false;
        }
        // Scene and object count from 1, the grid from 0; the range checks above keep both indexes
        // valid.
        Spot& spot = spots_[scene - 1][object - 1];
        if (spot.set) {
            error = where + "scene " + std::to_string(scene) + " object " + std::to_string(object) +
                    " appears twice";
            return false;
        }
        spot = {true, v[2], v[3]};
        ++rows_;
    }
    if (!headerSeen) {
        error = fileName + ":1: the table is empty";
        return false;
    }
    return true;
}

std::optional<engine::Vec2> LayoutTable::position(int scene, int object) const {
    // An object number beyond a small scene's own count can pass this check; its spot was never
    // set, so the next test gives no position.
    if (scene < 1 || scene > kSceneCount || object < 1 || object > kMaxObjects) {
        return std::nullopt;
    }
    const Spot& spot = spots_[scene - 1][object - 1];
    if (!spot.set) return std::nullopt;
    return engine::Vec2(static_cast<float>(spot.x), static_cast<float>(spot.y));
}

// A table comes back in every case; failures go only to the log, and spots that were not read have
// no position.
LayoutTable LayoutTable::loadFromAssets() {
    LayoutTable table;
    engine::Engine& e = engine::Engine::current();
    // Asked first so that a missing table gives this one line rather than the reader's too.
    const std::optional<std::string> bytes =
        e.assets().exists(kLayoutFile) ? e.assets().readFile(kLayoutFile) : std::nullopt;
    if (!bytes) {
        e.log().error("%s: cannot read the layout table; the objects stay parked", kLayoutFile);
        return table;
    }
    std::string error;
    if (!table.parse(*bytes, kLayoutFile, error)) {
        e.log().error("%s", error.c_str());
    }
    return table;
}

}  // namespace play

// game_driver.cpp: the in-process game under the runner, its script, and stretches of play.
#include "tests/reliability/game_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/application.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/layer.h"
#include "platforms/offscreen/sim_script.h"

namespace reliability {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, so FROSTLARK_ASSETS="" still gives the
// directory compiled into the build.
fs::path assetsDir() {
    if (const char* env = std::getenv("FROSTLARK_ASSETS"); env && *env) return env;
    return FROSTLARK_ASSETS_DIR;
}

// LocalDate counts years from 1900 and months from 0, so both are shifted here: year 126, month 0,
// day 1 becomes "2026-01-01".
std::string dateText(engine::LocalDate d) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.yearSince1900 + 1900, d.month + 1, d.day);
    return buf;
}

// Every month gets 28 days, so each result is a real calendar date and a larger number is always a
// later date. For 400: day 1 + 8 = 9, month 14 % 12 = 2 (March), year 126 + 1, which dateText
// writes as "2027-03-09". The argument must not be negative, as the remainders would then be
// negative too.
engine::LocalDate dayNumber(int days) {
    engine::LocalDate d;
    d.day = 1 + days % 28;
    d.month = (days / 28) % 12;
    d.yearSince1900 = 126 + days / (28 * 12);
    return d;
}

GameDriver::GameDriver(const fs::path& storeFile, uint32_t seed, engine::LocalDate today,
                       engine::Size framePixels, const fs::path& assets) {
    offscreen::SimLaunchConfig config;
    config.framePixels = framePixels;
    config.assetsRoot = assets;
    config.seed = seed;
    config.storeFile = storeFile;
    // A new driver is a new process of the game: the globals start at their load values.
    resetApplicationGlobals();
    // The runner writes into out_ and err_, which run() and globals() empty before each use so
    // that they read one command's text only.
    runner_ = std::make_unique<offscreen::SimRunner>(config, today, out_, err_);
    std::string error;
    // A failed launch does not throw; it is left in lastError_, so a caller should look at
    // lastError() straight after construction.
    if (!runner_->start(&error)) lastError_ = "launch: " + error;
    quietDebugLines();
}

// Replaces the log sink with one that drops every line not starting with "error: ". The sink
// captures this driver, so it must not be called once the driver is gone.
void GameDriver::quietDebugLines() {
    // The pan-zoom layer's debug lines would flood a long run; errors still go to stderr.
    runner_->session().engine().log().setSink([this](const std::string& line) {
        if (line.rfind("error: ", 0) != 0) return;
        errorLines_.push_back(line);
        std::fprintf(stderr, "%s\n", line.c_str());
    });
}

GameDriver::~GameDriver() = default;

// The parse gives an error message, a command, or neither. A line is recorded only after it has
// executed, so the script holds no line that was rejected or failed.
bool GameDriver::run(const std::string& line) {
    auto parsed = offscreen::parseSimLine(line);
    if (auto* message = std::get_if<std::string>(&parsed)) return fail(line + ": " + *message);
    auto* command = std::get_if<offscreen::SimCommand>(&parsed);
    // Neither a message nor a command: there is nothing to execute, which counts as success and is
    // not recorded.
    if (!command) return true;
    err_.str("");
    if (!runner_->execute(*command)) return fail(line + ": " + err_.str());
    // A restart needs the filtering sink put in place again, or the debug lines would come back
    // and errorLines_ would stop growing.
    if (command->op == offscreen::SimOp::Restart) quietDebugLines();
    const bool isDump = line.rfind("dump", 0) == 0;
    if (!isDump && recording_) script_ += line + "\n";
    return true;
}

// The point is rounded to a tenth in the text, and that same text is both run and recorded, so a
// replayed script taps exactly where this run did.
void GameDriver::tap(engine::Vec2 at) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "tap %.1f %.1f", at.x, at.y);
    run(buf);
}

void GameDriver::wait(double seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "wait %.3f", seconds);
    run(buf);
}

namespace {

// Walks the tree parent first, then children in order. A hidden node ends the walk for its whole
// subtree, and a null scene simply visits nothing.
void visit(const engine::Node* node, const std::function<void(const engine::Node&)>& f) {
    if (!node || !node->isVisible()) return;
    f(*node);
    for (const engine::Node* child : node->children()) visit(child, f);
}

Seen seenOf(const engine::Node& n) {
    const engine::Rect box = n.worldBoundingBox();
    Seen s;
    s.centre = box.centre();
    s.opacity = n.opacity();
    s.tag = n.tag();
    s.width = box.size.width;
    s.height = box.size.height;
    return s;
}

// The %n is not counted in sscanf's result, and it is reached only if ".png" matched.
// "Level3_obj_12.png" gives 2 fields and used = 17, its full length. With another ending used
// stays 0, and with extra text after ".png" it is shorter than the name, so both are refused.
bool isSceneObjectPicture(const std::string& p) {
    int level = 0, object = 0, used = 0;
    return std::sscanf(p.c_str(), "Level%d_obj_%d.png%n", &level, &object, &used) == 2 &&
           static_cast<size_t>(used) == p.size();
}

}  // namespace

// Opacity is not looked at here: a fully faded node is still returned if its box is larger than
// half a unit each way. Callers that care must test Seen::opacity themselves, as tapToMainMenu
// does.
std::vector<Seen> GameDriver::find(const std::string& picture) const {
    std::vector<Seen> out;
    visit(runner_->session().engine().director().runningScene(), [&](const engine::Node& n) {
        if (n.pictureName() != picture) return;
        const Seen s = seenOf(n);
        if (s.width > 0.5f && s.height > 0.5f) out.push_back(s);
    });
    return out;
}

std::optional<Seen> GameDriver::first(const std::string& picture) const {
    auto all = find(picture);
    if (all.empty()) return std::nullopt;
    return all.front();
}

// Tells the screen by its background picture, with the main menu tested first. None means that no
// known background is showing, as can happen between two screens.
Screen GameDriver::screen() const {
    if (first("MS_BG.png")) return Screen::MainMenu;
    if (first("LS_BG.png")) return Screen::LevelSelect;
    Screen s = Screen::None;
    visit(runner_->session().engine().director().runningScene(), [&](const engine::Node& n) {
        if (n.pictureName().rfind("PA_LvlBG_", 0) == 0) s = Screen::Play;
    });
    return s;
}

std::vector<Seen> GameDriver::listedObjects() const {
    std::vector<Seen> out;
    visit(runner_->session().engine().director().runningScene(), [&](const engine::Node& n) {
        // The panel's copies carry the object number as tag; the scene's own have none.
        if (n.tag() != -1 || n.opacity() != 255 || !isSceneObjectPicture(n.pictureName())) return;
        const Seen s = seenOf(n);
        if (s.width > 0.5f && s.height > 0.5f) out.push_back(s);
    });
    return out;
}

std::vector<Seen> GameDriver::pictures() const {
    std::vector<Seen> out;
    visit(runner_->session().engine().director().runningScene(), [&](const engine::Node& n) {
        if (n.pictureName().empty()) return;
        const Seen s = seenOf(n);
        if (s.width > 0.5f && s.height > 0.5f) out.push_back(s);
    });
    return out;
}

// The dump is not recorded, so reading the globals leaves the script as it was. Parsing is told
// not to throw: output that is not JSON gives a discarded value, which the caller can test with
// is_discarded().
nlohmann::json GameDriver::globals() {
    out_.str("");
    run("dump globals");
    return nlohmann::json::parse(out_.str(), nullptr, false);
}

const engine::StoreValues& GameDriver::store() const {
    return runner_->session().engine().store().entries();
}

bool GameDriver::fail(const std::string& why) {
    lastError_ = why;
    return false;
}

// The time is game time, passed in recorded waits of 0.1 s, so a replay waits just as long. The
// screen is tested before each wait and once more after the last.
bool GameDriver::waitFor(Screen s, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        if (screen() == s) return true;
        wait(0.1);
    }
    return screen() == s || fail("the expected screen did not come");
}

bool GameDriver::findAll() {
    int found = 0;
    // The guard bounds taps and waits together, so a panel that never refills ends the loop after
    // at most 400 turns. found counts taps, not confirmed finds; the check after the loop decides
    // whether the list is really empty.
    for (int guard = 0; guard < 400 && found < 10; ++guard) {
        const auto listed = listedObjects();
        if (listed.empty()) {  // the panel refills after a find's animation
            wait(0.1);
            continue;
        }
        tap(listed.front().centre);
        wait(0.05);
        ++found;
    }
    return listedObjects().empty() || fail("objects left to find");
}

bool GameDriver::completeLevel(int level) {
    run("net on");
    if (!waitFor(Screen::MainMenu, 3)) return fail("not on the main menu: " + lastError_);
    auto play = first("MS_Play.png");
    if (!play) return fail("no play button");
    tap(play->centre);
    if (!waitFor(Screen::LevelSelect, 3)) return fail("the level select did not open");
    wait(0.6);  // the fade in ends and the touch lock opens
    // The level select opens on the page of the first level without stars: when the level
    // is not on it, the tile in its place on the page shown.
    std::vector<Seen> tiles = find("LS_LvlBtn.png");
    if (tiles.empty()) return fail("no level tiles");
    // Sorting by tag puts the tiles in level order, which the fallback index below relies on.
    std::sort(tiles.begin(), tiles.end(),
              [](const Seen& a, const Seen& b) { return a.tag < b.tag; });
    std::optional<Seen> tile;
    for (const Seen& s : tiles)
        if (s.tag == level) tile = s;
    // The remainder gives the same place on the page shown: with twelve tiles tagged 13 to 24,
    // level 3 takes index 2, the tile tagged 15. The empty check above keeps the divisor from
    // being zero.
    if (!tile) tile = tiles[static_cast<size_t>(level - 1) % tiles.size()];
    tap(tile->centre);
    if (!waitFor(Screen::Play, 3)) return fail("the play screen did not open");
    wait(0.6);
    if (!findAll()) return false;
    wait(2.0);  // the result popup grows in (and a rate prompt may come)
    if (auto no = first("RatePopupNoBtn.png")) {
        tap(no->centre);
        wait(1.0);
    }
    std::optional<Seen> menu;
    for (const Seen& s : find("UI_Menu.png"))
        if (s.width > 20) menu = s;
    if (!menu) return fail("no result popup after the tenth find");
    tap(menu->centre);
    if (!waitFor(Screen::LevelSelect, 3)) return fail("the result's menu did not lead back");
    wait(0.6);
    // One picture for the page arrows and the back button, which is the highest of them.
    std::optional<Seen> back;
    for (const Seen& s : find("BackBtn.png"))
        if (!back || s.centre.y > back->centre.y) back = s;
    if (!back) return fail("no back button on the level select");
    tap(back->centre);
    if (!waitFor(Screen::MainMenu, 3)) return fail("back did not reach the main menu");
    wait(0.6);
    return true;
}

bool GameDriver::switchSetting(int which) {
    if (screen() != Screen::MainMenu) return fail("not on the main menu");
    auto gear = first("MS_Setting.png");
    if (!gear) return fail("no settings button");
    tap(gear->centre);
    wait(1.0);
    // A switch shows one picture when on and another when off, so both are collected; together
    // they must make exactly two. Sorting by height then fixes which is which whatever their
    // states: 0 is the upper one, 1 the lower.
    std::vector<Seen> switches = find("Pause_On.png");
    for (const Seen& s : find("Pause_Off.png")) switches.push_back(s);
    if (switches.size() != 2) return fail("the settings popup shows no two switches");
    std::sort(switches.begin(), switches.end(),
              [](const Seen& a, const Seen& b) { return a.centre.y > b.centre.y; });
    tap(switches[static_cast<size_t>(which % 2)].centre);
    wait(0.5);
    auto close = first("LC_Close.png");
    if (!close) return fail("no close button on the settings popup");
    tap(close->centre);
    wait(1.0);
    return true;
}

// True means the button was there and the steps were played; the hint count itself is not read
// here.
bool GameDriver::earnHints() {
    if (screen() != Screen::MainMenu) return fail("not on the main menu");
    run("video ready");
    wait(0.1);
    auto free = first("ShopPanBtn8.png");
    if (!free) return fail("no free-hints button");
    tap(free->centre);
    wait(0.5);
    run("reward");
    wait(1.0);
    if (auto ok = first("MsgOkay.png")) {  // any message the video left behind
        tap(ok->centre);
        wait(0.8);
    }
    return true;
}

bool GameDriver::tapToMainMenu(int maxTaps) {
    // Of several nodes with the same picture, takes the widest that is not fully transparent, or
    // nothing if there is none.
    auto widest = [this](const std::string& picture) {
        std::optional<Seen> best;
        for (const Seen& s : find(picture))
            if (s.opacity > 0 && (!best || s.width > best->width)) best = s;
        return best;
    };
    for (int taps = 0; taps < maxTaps; ++taps) {
        if (screen() == Screen::MainMenu) return true;
        std::optional<Seen> target;
        // Popup buttons are tried before the screen's own, in this order, and the first one
        // showing wins. The pause button is a fallback for the play screen: it is tapped in one
        // turn, and the menu button it brings up is found in a later one.
        for (const char* picture :
             {"MsgOkay.png", "RatePopupNoBtn.png", "LC_Close.png", "P_Close.png", "UI_Menu.png"}) {
            if ((target = widest(picture))) break;
        }
        if (!target && screen() == Screen::Play) target = widest("PauseBtn.png");
        if (!target && screen() == Screen::LevelSelect) {
            for (const Seen& s : find("BackBtn.png"))
                if (!target || s.centre.y > target->centre.y) target = s;
        }
        // With nothing to tap the turn still passes a second, which lets a fade or animation
        // finish. Such turns count towards maxTaps too.
        if (target) tap(target->centre);
        wait(1.0);
    }
    return screen() == Screen::MainMenu;
}

}  // namespace reliability

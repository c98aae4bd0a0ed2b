// monkey_test.cpp: random play across every screen, in this process: taps anywhere or on
// what shows, drags, pinches, back keys, the network and video readiness flipping, rewards,
// going to the background and back, restarts and new days. After every step the game must
// hold its invariants: at most ten objects found, hints never below zero, stored stars 0 to
// 3, stored points never going down, at most one music track, every message popup in a known
// state; and every so often a few taps must lead back to the main menu (never wedged).
// FROSTLARK_MONKEY_EVENTS sets the number of events (default 1500; the long run uses 10^6,
// under the sanitizers). FROSTLARK_MONKEY_SEED picks another random play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "state/globals.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "play/play_area.h"
#include "tests/reliability/game_driver.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

// Unset, non-numeric, zero and negative values all give the fallback. atol stops at the first
// character that is not a digit, so "1e6" means 1 event; a million has to be written as 1000000.
long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    const long n = v ? std::atol(v) : 0;
    return n > 0 ? n : fallback;
}

class Monkey {
  public:
    // The monkey draws from its own generator, so the choice of events depends on the seed and on
    // what the game shows when it looks for something to aim at.
    Monkey(GameDriver& game, uint32_t seed) : game_(game), rng_(seed) {}

    /// One random event; returns its script lines (for the failure message).
    std::string step() {
        std::string lines;
        // The line is noted before it is run, so a failure message also shows a line that the game
        // refused.
        auto run = [&](const std::string& line) {
            lines += line + "\n";
            game_.run(line);
        };
        char buf[96];
        // One draw from 0 to 99 picks the event, so the width of each range below is its share in
        // percent: 40 taps, 10 drags, 6 pinches and so on. From 90 up nothing is done except the
        // closing frames.
        const int kind = pick(100);
        if (kind < 40) {  // a tap: onwards, on something drawn, or anywhere
            // The random point is drawn first and stays in use when there is nothing to aim at,
            // for example during a fade or when kind is 30 to 39.
            engine::Vec2 at = anywhere();
            std::vector<Seen> aims;
            if (kind < 15) {
                switch (game_.screen()) {
                    case Screen::MainMenu:
                        aims = game_.find("MS_Play.png");
                        break;
                    case Screen::LevelSelect:
                        aims = game_.find("LS_LvlBtn.png");
                        break;
                    case Screen::Play:
                        aims = game_.listedObjects();
                        for (const char* p : {"UI_Next.png", "UI_Replay.png", "UI_Menu.png"})
                            for (const Seen& s : game_.find(p)) aims.push_back(s);
                        break;
                    case Screen::None:
                        break;
                }
            } else if (kind < 30) {
                aims = game_.pictures();
            }
            if (!aims.empty()) at = aims[static_cast<size_t>(pick(aims.size()))].centre;
            std::snprintf(buf, sizeof buf, "tap %.1f %.1f", at.x, at.y);
            run(buf);
        } else if (kind < 50) {  // a drag
            engine::Vec2 at = anywhere();
            std::snprintf(buf, sizeof buf, "down 0 %.1f %.1f", at.x, at.y);
            run(buf);
            // Each move shifts the finger by -100 to 100 on both axes without clamping, so a drag
            // may leave the frame, and the game has to cope with that as well.
            for (int i = 0; i < 4; ++i) {
                at.x += static_cast<float>(pick(201)) - 100;
                at.y += static_cast<float>(pick(201)) - 100;
                std::snprintf(buf, sizeof buf, "move 0 %.1f %.1f", at.x, at.y);
                run(buf);
                run("frames 1");
            }
            std::snprintf(buf, sizeof buf, "up 0 %.1f %.1f", at.x, at.y);
            run(buf);
        } else if (kind < 56) {  // a pinch, in or out, ended in either order
            // Two fingers lie at equal distances left and right of c and go from d0 to d1 in three
            // steps: 50 to 200 passes 100, 150 and 200. The last step reaches d1, so the fingers
            // are lifted where they last moved.
            const engine::Vec2 c = anywhere();
            const float d0 = 20 + static_cast<float>(pick(150)),
                        d1 = 20 + static_cast<float>(pick(300));
            std::snprintf(buf, sizeof buf, "down 1 %.1f %.1f", c.x - d0, c.y);
            run(buf);
            std::snprintf(buf, sizeof buf, "down 2 %.1f %.1f", c.x + d0, c.y);
            run(buf);
            for (int i = 1; i <= 3; ++i) {
                const float d = d0 + (d1 - d0) * static_cast<float>(i) / 3;
                std::snprintf(buf, sizeof buf, "move 1 %.1f %.1f", c.x - d, c.y);
                run(buf);
                std::snprintf(buf, sizeof buf, "move 2 %.1f %.1f", c.x + d, c.y);
                run(buf);
                run("frames 1");
            }
            const bool firstUp = pick(2) == 0;
            std::snprintf(buf, sizeof buf, "up %d %.1f %.1f", firstUp ? 1 : 2,
                          c.x + (firstUp ? -d1 : d1), c.y);
            run(buf);
            std::snprintf(buf, sizeof buf, "up %d %.1f %.1f", firstUp ? 2 : 1,
                          c.x + (firstUp ? d1 : -d1), c.y);
            run(buf);
        } else if (kind < 60) {
            run("key back");
        } else if (kind < 66) {
            // pick(3) is non-zero two times in three, so the network is on more often than off;
            // the video line below is weighted the same way.
            run(pick(3) ? "net on" : "net off");
        } else if (kind < 72) {
            run(pick(3) ? "video ready" : "video none");
        } else if (kind < 76) {
            run("reward");
        } else if (kind < 80) {
            run("background");
            run("frames " + std::to_string(pick(30)));
            run("foreground");
        } else if (kind < 81) {
            run("restart");
        } else if (kind < 82) {
            // The new date is drawn afresh from 400 days, so it can lie before the current one as
            // well as after it.
            run("date " + dateText(dayNumber(static_cast<int>(pick(400)))));
        } else if (kind < 90) {
            // Between 0.2 and 2.0 seconds, in steps of 0.2.
            run("wait " + std::to_string(0.2 + 0.2 * static_cast<double>(pick(10))));
        }
        // Every event is followed by 1 to 6 frames, so the game has run on before the invariants
        // are checked. Whether it ended itself is asked only after these frames.
        run("frames " + std::to_string(1 + pick(6)));
        if (game_.ended()) run("restart");  // the player starts the game again
        return lines;
    }

  private:
    // Uniform from 0 to n - 1. n must not be 0, since n - 1 would wrap round to the largest
    // size_t; step() therefore tests aims for emptiness first. The standard does not fix how the
    // distribution uses the generator, so one seed may play differently with another standard
    // library.
    long pick(size_t n) {
        return static_cast<long>(std::uniform_int_distribution<size_t>(0, n - 1)(rng_));
    }
    // The ranges are those of GameDriver's default frame of 1024 by 768, which the test below
    // uses.
    engine::Vec2 anywhere() {
        return {static_cast<float>(pick(1024)), static_cast<float>(pick(768))};
    }
    GameDriver& game_;
    std::mt19937 rng_;
};

/// The invariants; returns what is broken, or empty.
std::string brokenInvariant(GameDriver& game, int32_t& lastPoints) {
    // Without a scene or a first child screenLayer is null. The cast below then gives null too,
    // and only the checks tied to a screen are skipped; hints, store and music are still checked.
    engine::Scene* scene = game.session().engine().director().runningScene();
    engine::Node* screenLayer = scene && scene->childCount() > 0 ? scene->children()[0] : nullptr;
    if (auto* play = dynamic_cast<PlayArea*>(screenLayer)) {
        if (play->foundCount() < 0 || play->foundCount() > PlayArea::kFindListSize)
            return "found count " + std::to_string(play->foundCount());
    }
    if (HINTCOUNT < 0) return "HINTCOUNT " + std::to_string(HINTCOUNT);
    const engine::StoreValues& store = game.store();
    for (const auto& [key, value] : store) {
        // Store values can be of other types; only the 32-bit integers are checked here.
        const int32_t* n = std::get_if<int32_t>(&value);
        if (!n) continue;
        if (key.rfind("STARCOUNT", 0) == 0 && (*n < 0 || *n > 3))
            return key + " " + std::to_string(*n);
        if (key == "HINTCOUNT" && *n < 0) return "stored HINTCOUNT " + std::to_string(*n);
        if (key == "SCORECOUNT") {
            // lastPoints belongs to the caller and must be the same variable on every call,
            // restarts included, since it carries the highest total seen. While the key is not in
            // the store it stays unchanged.
            if (*n < lastPoints)
                return "points went down from " + std::to_string(lastPoints) + " to " +
                       std::to_string(*n);
            lastPoints = *n;
        }
    }
    const engine::RecordingAudio& audio = game.session().audio();
    // Only tracks playing the music file are counted, so sound effects may overlap freely.
    int music = 0;
    for (int id : audio.activeTracks())
        if (audio.fileOf(id) == "BGSound.mp3") ++music;
    if (music > 1) return std::to_string(music) + " music tracks";
    if (screenLayer) {
        // Only direct children of the screen's layer are looked at; a popup's tag holds its state,
        // 0 to 2.
        for (const engine::Node* child : screenLayer->children()) {
            if (child->pictureName() != "MsgPop.png") continue;
            if (child->tag() < 0 || child->tag() > 2)
                return "message popup state " + std::to_string(child->tag());
        }
    }
    return {};
}

TEST(Monkey, RandomPlayOnEveryScreenKeepsTheInvariantsAndNeverWedges) {
    const long events = envNumber("FROSTLARK_MONKEY_EVENTS", 1500);
    const auto seed = static_cast<uint32_t>(envNumber("FROSTLARK_MONKEY_SEED", 2026));
    constexpr long kEscapeEvery = 100;
    constexpr int kEscapeTaps = 12;

    // mkdtemp replaces the X's inside the buffer it is given, so the pattern has to be a
    // modifiable string.
    std::string pattern = (fs::temp_directory_path() / "frostlark-monkey-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    {
        // The inner block destroys the game before its store directory is removed below.
        GameDriver game(dir / "settings.store", seed, dayNumber(0));
        ASSERT_TRUE(game.lastError().empty()) << game.lastError();
        game.setRecording(false);
        Monkey monkey(game, seed);
        int32_t lastPoints = 0;
        std::map<Screen, long> visits;
        long escapes = 0;
        std::string recent;  // the last few events, for the failure message
        for (long i = 1; i <= events; ++i) {
            const std::string lines = monkey.step();
            // Keeps the message short on long runs: above 3000 characters only the last 1500 are
            // kept before the new event is added. The cut may fall within a line, so the first
            // line shown can be incomplete.
            recent = (recent.size() > 3000 ? recent.substr(recent.size() - 1500) : recent) +
                     "# event " + std::to_string(i) + "\n" + lines;
            ++visits[game.screen()];
            const std::string broken = brokenInvariant(game, lastPoints);
            ASSERT_TRUE(broken.empty()) << broken << " after event " << i << ":\n" << recent;
            // The last event is followed by an escape too, whatever its number: 250 events give
            // escapes after 100, 200 and 250. The taps of an escape are not added to recent, and
            // the invariants are checked again only after the next event.
            if (i % kEscapeEvery == 0 || i == events) {
                ASSERT_TRUE(game.tapToMainMenu(kEscapeTaps)) << "wedged after event " << i << ":\n"
                                                             << recent;
                ++escapes;
            }
        }
        std::cout << "[ monkey ] " << events << " events (seed " << seed
                  << "): " << visits[Screen::MainMenu] << " on the main menu, "
                  << visits[Screen::LevelSelect] << " on the level select, " << visits[Screen::Play]
                  << " on the play screen, " << visits[Screen::None] << " in fades; " << escapes
                  << " escapes to the main menu; " << lastPoints << " points\n";
        // Guards against an empty success: a run that stayed in the menus would keep the
        // invariants without testing the play screen.
        EXPECT_GT(visits[Screen::Play], 0) << "the monkey never reached the play screen";
    }
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing. A failed ASSERT above returns
    // from the test earlier, so the directory with its store then stays on disk.
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace reliability

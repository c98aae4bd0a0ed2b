// game_driver.h: the whole game running in this process under the automation runner, driven
// one script line at a time. Every line that changes the game is kept, so the same play can
// be handed to the frostlark-sim program as a script (same seed, date and store give the
// same game). Helpers find what the player sees by picture and play common stretches: finish
// a level, switch a sound setting, earn hints with a video.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/geometry.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "platforms/offscreen/sim_runner.h"

namespace reliability {

/// The generated asset tree (FROSTLARK_ASSETS, else the build's).
std::filesystem::path assetsDir();
/// "YYYY-MM-DD" of a date.
std::string dateText(engine::LocalDate d);
/// The date days after 2026-01-01 (months of 28 days keep the arithmetic trivial).
engine::LocalDate dayNumber(int days);

/// A node the player can see: its world box centre, opacity and tag.
struct Seen {
    engine::Vec2 centre;
    int opacity = 0;
    int tag = -1;
    float width = 0, height = 0;
};

enum class Screen { None, MainMenu, LevelSelect, Play };

class GameDriver {
  public:
    GameDriver(const std::filesystem::path& storeFile, uint32_t seed, engine::LocalDate today,
               engine::Size framePixels = {1024, 768},
               const std::filesystem::path& assets = assetsDir());
    ~GameDriver();

    /// Runs one script line; kept in the script unless it is a dump. False (with the runner's
    /// message in lastError()) when the line is bad or failed.
    bool run(const std::string& line);
    void tap(engine::Vec2 at);
    void wait(double seconds);
    const std::string& script() const { return script_; }
    /// Off: lines are run but not kept (long runs).
    void setRecording(bool on) { recording_ = on; }
    const std::string& lastError() const { return lastError_; }
    /// The game's error lines so far (missing or corrupt files), in order.
    const std::vector<std::string>& errorLines() const { return errorLines_; }

    /// The running scene's nodes showing picture, drawn with a non-empty box.
    std::vector<Seen> find(const std::string& picture) const;
    std::optional<Seen> first(const std::string& picture) const;
    Screen screen() const;
    /// Objects of the find list still to be found (listed, opacity 255) in the scene picture.
    std::vector<Seen> listedObjects() const;
    /// Every node with a picture drawn with a non-empty box (what a player could aim at).
    std::vector<Seen> pictures() const;
    /// The game ended itself (the back key on the main menu).
    bool ended() { return runner_->session().ended(); }
    nlohmann::json globals();
    const engine::StoreValues& store() const;
    offscreen::SimRunner& runner() { return *runner_; }
    offscreen::SimSession& session() { return runner_->session(); }

    // Stretches of play; each returns false (lastError() says why) when the game did not
    // get where the player expected.
    /// From the main menu: into the level select, level `level` (or, when the page shown
    /// does not hold it, the tile in its place there), all ten objects, the result's menu
    /// button, back to the main menu.
    bool completeLevel(int level);
    /// On the play screen: taps the ten objects of the find list as they are listed.
    bool findAll();
    /// From the main menu: the settings popup, one of its two switches, closed again.
    bool switchSetting(int which);
    /// From the main menu: a ready video, watched to the end (two more hints).
    bool earnHints();
    /// Taps what leads back (OK, no thanks, close, pause then menu, the result's menu, the
    /// level select's back button) until the main menu shows; false when maxTaps were not
    /// enough.
    bool tapToMainMenu(int maxTaps);

  private:
    bool fail(const std::string& why);
    void quietDebugLines();
    bool waitFor(Screen s, double seconds);

    std::ostringstream out_, err_;
    std::unique_ptr<offscreen::SimRunner> runner_;
    std::string script_;
    std::string lastError_;
    bool recording_ = true;
    std::vector<std::string> errorLines_;
};

}  // namespace reliability

// layout_table.h: the scene layouts: for each of the 35 scenes, where each hidden object's
// centre lies in the scene picture (picture pixels, origin lower-left, y up), and the level
// to scene mapping. The table is the data file "layout.csv" in the assets root, with the
// header "scene,object,x,y" and one row per object. Loading reads
// the file through Engine::current().assets() and reports faults on Engine::current().log().
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace play {

constexpr int kSceneCount = 35;
/// Scenes 1 to 25 hide 15 objects (set kind 1), scenes 26 to 35 hide 30 (set kind 2).
constexpr int kLastSmallScene = 25;
constexpr int kSmallSetObjects = 15;
constexpr int kLargeSetObjects = 30;
constexpr int kMaxObjects = kLargeSetObjects;
/// The layout table's file name in the assets root.
inline constexpr const char* kLayoutFile = "layout.csv";

/// Scene number (1 to 35) of a level (counted from 1): levels 1, 36, 71 ... play scene 1.
int sceneOfLevel(int level);
/// Set kind of a scene: 1 (15 objects) or 2 (30 objects).
int setKindOfScene(int scene);
/// Number of objects of a set kind: 15 for kind 1, 30 otherwise.
int objectCountOfKind(int kind);

class LayoutTable {
  public:
    /// Parses the CSV text. On the first fault it stops, sets error to one line naming the
    /// file and the row ("layout.csv:12: ...") and returns false; rows read before the fault
    /// stay in the table. A table without a fault may still lack rows (see position()).
    bool parse(std::string_view text, const std::string& fileName, std::string& error);
    /// The centre of object (1-based) of scene (1-based), or empty when the table has no row.
    std::optional<engine::Vec2> position(int scene, int object) const;
    /// Rows held.
    int rowCount() const { return rows_; }

    /// Reads kLayoutFile from the current engine's assets. A missing or faulty file logs one
    /// error line naming the file (and the row) and gives whatever rows were read.
    static LayoutTable loadFromAssets();

  private:
    struct Spot {
        bool set = false;
        int x = 0, y = 0;
    };
    std::array<std::array<Spot, kMaxObjects>, kSceneCount> spots_{};
    int rows_ = 0;
};

}  // namespace play

// LayoutTable: where each hidden object's centre lies in its scene picture.
// Positions are picture pixels with the origin at the
// picture's lower-left corner and y upwards; the table is read from and written to the
// "scene,object,x,y" CSV file that the game loads.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace frostlark::scenes {

constexpr int kSceneCount = 35;
constexpr int kPictureWidth = 2800;   ///< scene picture width, pixels
constexpr int kPictureHeight = 1536;  ///< scene picture height, pixels

/// Objects hidden in a scene: 15 in scenes 1 to 25, 30 in scenes 26 to 35.
constexpr int objectCountOf(int scene) {
    return scene <= 25 ? 15 : 30;
}

/// Where an object's centre may lie, picture pixels: inside the part of the picture that every
/// screen shape shows.
constexpr int kShownMinX = 421, kShownMaxX = 2375, kShownMinY = 350, kShownMaxY = 1331;

/// A row of the layout table whose position no pass of the generator changes.
struct FixedRow {
    int scene, object, x, y;
};
/// The fixed rows: 12 over scenes 1, 6, 20, 26 and 35.
inline constexpr FixedRow kFixedRows[] = {
    {1, 1, 468, 833},    {1, 2, 1841, 938},  {1, 3, 1488, 599},  {1, 4, 2009, 617},
    {1, 15, 1634, 800},  {6, 4, 1930, 827},  {6, 5, 769, 722},   {20, 1, 2012, 778},
    {26, 1, 1637, 1046}, {26, 2, 1399, 787}, {35, 1, 2283, 578}, {35, 30, 1697, 1181},
};

struct ObjectSpot {
    int x = 0;  ///< picture pixels from the left edge
    int y = 0;  ///< picture pixels from the bottom edge
};

/// Whether this row is one of kFixedRows.
bool layoutRowFixed(int scene, int object);

class LayoutTable {
  public:
    /// Reads a CSV file by the rules the game reads it by (a byte-order mark, blank lines and
    /// '#' comment lines allowed); every object needs a row with its position inside the
    /// picture. On any fault returns false and sets `error` to one line naming the file (and
    /// the line).
    bool load(const std::string& path, std::string& error);
    /// Writes the table as CSV; returns false when the file cannot be written.
    bool save(const std::string& path) const;

    /// The spot of object `object` (1-based) of scene `scene` (1-based).
    const ObjectSpot& spot(int scene, int object) const { return spots_[scene - 1][object - 1]; }
    ObjectSpot& spot(int scene, int object) { return spots_[scene - 1][object - 1]; }

    /// Fills every scene with spots far enough apart, keeping the fixed rows.
    void makeDefault();

  private:
    std::array<std::array<ObjectSpot, 30>, kSceneCount> spots_{};
};

}  // namespace frostlark::scenes

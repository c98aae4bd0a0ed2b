// LayoutTable: where each hidden object's centre lies in its scene picture.
// Depends on the standard library only. Positions are picture pixels with the origin at the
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

struct ObjectSpot {
    int x = 0;  ///< picture pixels from the left edge
    int y = 0;  ///< picture pixels from the bottom edge
};

/// Whether the game's design fixes this row's position (12 rows over scenes 1, 6, 20, 26, 35).
bool layoutRowFixed(int scene, int object);

class LayoutTable {
  public:
    /// Reads a CSV file; on any fault returns false and sets `error` to one line naming the file.
    bool load(const std::string& path, std::string& error);
    /// Writes the table as CSV; returns false when the file cannot be written.
    bool save(const std::string& path) const;

    /// The spot of object `object` (1-based) of scene `scene` (1-based).
    const ObjectSpot& spot(int scene, int object) const { return spots_[scene - 1][object - 1]; }
    ObjectSpot& spot(int scene, int object) { return spots_[scene - 1][object - 1]; }

    /// Fills every scene with spots far enough apart, keeping the given pinned rows.
    void makeDefault();

  private:
    std::array<std::array<ObjectSpot, 30>, kSceneCount> spots_{};
};

}  // namespace frostlark::scenes

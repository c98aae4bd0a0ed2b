// Placement: what each thing in a scene rests on and how large it is drawn there.
// Every hidden object has a support kind in a table of its own (tools/scenes/supports.csv, beside
// the layout table, whose format the game fixes); decoys get theirs from the surface they are put
// on. Coordinates are cairo's: picture pixels from the top-left, y downwards.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "layout_table.hpp"
#include "rng.hpp"

namespace frostlark::scenes {

/// What a thing rests on.
enum class Support {
    Floor,    ///< the floor indoors, the snow or the ground outdoors
    Shelf,    ///< a plank on a wall
    Table,    ///< a table top standing on the floor
    Ledge,    ///< a snowy ledge or sill outdoors
    Hanging,  ///< a cord or hook from above
    Water,    ///< floating on water
    Sky,      ///< flying: only birds, insects, kites, balloons and things of the sky
};

/// "floor", "shelf", ... as written in the supports table.
const char* supportName(Support s);
/// The kind named `name`; false when it is none of them.
bool supportParse(const std::string& name, Support& s);

/// Where the floor and any water lie in a scene picture.
struct SceneGround {
    double floorY = 1080;     ///< the floor or ground begins below this line at x = 0
    double slope = 0;         ///< change of that line per pixel to the right (a hillside)
    double waterTop = -1;     ///< a band of water from here ...
    double waterBottom = -1;  ///< ... to here, or none when negative
    bool outdoor = false;
    /// The floor line at picture x.
    double floorAt(double x) const { return floorY + slope * x; }
};
SceneGround sceneGroundOf(int scene);

/// Scenes whose own composition paints what their objects rest on, so the generator paints
/// no supports there and moves their objects only along what they rest on.
bool scenePaintsOwnSupports(int scene);

/// The support an emoji would naturally take at the given resting line (`restY`, its bottom).
Support supportGuess(int scene, char32_t emoji, double cx, double restY);

/// Whether the emoji is a thing that flies or belongs to the sky (may rest on `Sky`).
bool emojiFlies(char32_t emoji);
/// Whether the emoji can hang from a cord or hook: one of hangingThings().
bool emojiHangs(char32_t emoji);

/// Longer side (pixels) of a thing resting at `restY` on `support`: smaller further back
/// (higher in the picture), never larger than the tap area the game gives every object.
/// `objectCount` is the scene's (15 or 30); `rng` adds a little spread.
double depthLongSide(int scene, Support support, double restY, Rng& rng);

class SupportTable;

/// Moves objects that would rest on nothing fitting down onto the floor: outdoors those on a
/// ledge in mid-air or hanging from the sky, anywhere those on the "floor" whose resting
/// point shows no floor (`onFloor`, cairo pixels, says what does). They go where room is left
/// between the tap areas (`gap` pixels between centres along one axis at least) and the floor
/// shows under them; fixed rows and scenes that paint their own supports stay. `emoji` are
/// the scene's objects in order. Returns how many moved; their supports are guessed again.
int settleOnGround(int scene, const std::vector<char32_t>& emoji, int gap,
                   const std::function<bool(double, double)>& onFloor, LayoutTable& layout,
                   SupportTable& supports);

/// Moves object `object` (showing `emoji`) to a random spot on floor that shows, `gap` pixels
/// clear of the others along one axis; false when none is found in a few thousand tries.
bool placeOnFloor(int scene, int object, char32_t emoji, int gap,
                  const std::function<bool(double, double)>& onFloor, Rng& rng, LayoutTable& layout,
                  SupportTable& supports);

/// Moves object `object` indoors to a random spot on the wall or the floor, `gap` pixels clear
/// of the others along one axis, resting on what `supportGuess` gives there (a plank, a table
/// top or a cord, which the generator paints, or floor that shows); false outdoors, in scenes
/// that paint their own supports, or when no spot is found in a few thousand tries.
bool placeIndoors(int scene, int object, char32_t emoji, int gap,
                  const std::function<bool(double, double)>& onFloor, Rng& rng, LayoutTable& layout,
                  SupportTable& supports);

/// Moves object `object` sideways along the plank, sill or table top it rests on, its resting
/// line at `restY` (cairo pixels): 60 to 320 pixels either way, as far as `sameUnder(refX, x,
/// y)` says the surface under its spot (refX) goes on at x, 40 pixels beyond both of its new
/// ends, and `gap` pixels clear of the others along one axis. False when no such spot is
/// found in a few hundred tries.
bool slideAlong(int scene, int object, int gap, double restY,
                const std::function<bool(double, double, double)>& sameUnder, Rng& rng,
                LayoutTable& layout);

/// Lines up objects indoors that rest near each other at nearly one height on shelves or
/// tables, so that they share one plank or table top: each group's resting lines (an object's
/// bottom: its centre plus half of `heightOf(object)`) move to the group's middle one, where
/// that keeps the tap areas `gap` apart and the rows the game allows. Fixed rows and scenes
/// that paint their own supports stay. Returns how many objects moved.
int alignRests(int scene, int gap, const std::function<int(int)>& heightOf, LayoutTable& layout,
               const SupportTable& supports);

/// The support kind of every hidden object.
class SupportTable {
  public:
    /// Reads "scene,object,support" lines; false with a one-line `error` naming the file.
    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path) const;
    Support at(int scene, int object) const { return kinds_[scene - 1][object - 1]; }
    Support& at(int scene, int object) { return kinds_[scene - 1][object - 1]; }

  private:
    std::array<std::array<Support, 30>, kSceneCount> kinds_{};
};

}  // namespace frostlark::scenes

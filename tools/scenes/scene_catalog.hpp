// SceneCatalog: what each of the 35 scenes is: its title, whether it is outdoors under falling
// snow, the emoji that become its hidden objects and the emoji it may use as decoys.
// The pictures come from emoji_atlas.hpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace frostlark::scenes {

struct SceneEntry {
    int number = 0;          ///< 1 to 35
    const char* title = "";  ///< shown on the contact sheets
    bool snow = false;       ///< the game adds falling snow at run time
    std::string objects;     ///< UTF-8 emoji, one per object, in object order
    std::string decoys;      ///< UTF-8 emoji painted into the picture as clutter
};

/// All 35 scenes, index 0 is scene 1.
const std::vector<SceneEntry>& sceneCatalog();

/// The most kinds of thing a scene's dressing holds, and the fewest.
constexpr size_t kMostDressingKinds = 60;
constexpr size_t kFewestDressingKinds = 30;
/// The most copies of one kind of thing painted into a scene.
constexpr int kMostCopiesOfAKind = 3;

/// UTF-8 emoji of the things that dress scene `scene`: its own decoys, its floor's things and
/// the things of the kinds of place it is (a kitchen, a quay, a rink), none of them one of
/// its objects, each kind once; empty for a number that is no scene.
const std::string& dressingOf(int scene);

/// UTF-8 emoji of the things a scene keeps on its floor (the barn's hay and tools, the
/// station's cases and parcels), used there instead of general clutter; empty where the floor
/// takes the scene's decoys and clutter like every other surface.
const std::string& floorThingsOf(int scene);

/// UTF-8 emoji of the things that may hang from a cord or a hook: ornaments, lanterns,
/// stockings, wreaths and greenery, tools and keys on their hooks, pictures and clocks.
const std::string& hangingThings();

/// How large a thing of kind `codepoint` is drawn beside others at the same depth: a thimble
/// or a ring about 0.6, a cup 0.8, most things 1, a suitcase or a guitar 1.35, a sled or a
/// ladder 1.6.
double kindScaleOf(char32_t codepoint);
/// Whether a thing of kind `codepoint` is long enough to lie on its side where it rests (a
/// key, a pencil, a bottle, a broom) and still be known.
bool liesDown(char32_t codepoint);

/// The UTF-8 text of `codepoints`.
std::string utf8Of(const std::vector<char32_t>& codepoints);

}  // namespace frostlark::scenes

// SceneCatalog: what each of the 35 scenes is: its title, whether it is outdoors under falling
// snow, the emoji that become its hidden objects and the emoji it may use as decoys.
// Depends on the standard library only; the pictures come from emoji_atlas.hpp.
#pragma once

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

/// UTF-8 emoji of general holiday clutter, used as further decoys in every scene where they
/// are not among the scene's objects.
const std::string& clutterPool();

/// UTF-8 emoji of the things a scene keeps on its floor (the barn's hay and tools, the
/// station's cases and parcels), used there instead of general clutter; empty where the floor
/// takes the scene's decoys and clutter like every other surface.
const std::string& floorThingsOf(int scene);

}  // namespace frostlark::scenes

// level_files.h: the files a level's play screen loads beyond the shared interface: its
// scene picture and the pictures of the scene's objects (and the object picture every
// scene's hit areas use).
#pragma once

#include <string>
#include <vector>

namespace play {

/// The scene picture of scene (1 to 35): "PA_LvlBG_<scene>.jpg".
std::string scenePictureName(int scene);
/// Object n (from 1) of scene: "Level<scene>_obj_<n>.png".
std::string objectPictureName(int scene, int n);
/// The picture every scene's invisible hit areas are drawn with.
inline constexpr const char* kHitAreaPicture = "Level1_obj_8.png";

/// Every file the play screen of level (from 1) needs of its scene; empty below level 1.
std::vector<std::string> levelFiles(int level);

}  // namespace play

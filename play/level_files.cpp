// level_files.cpp: the names of a level's scene files.
#include "play/level_files.h"

#include "play/layout_table.h"

namespace play {

// Builds the file names of a level's pictures: the level gives a scene, the scene a set kind, and
// the kind the object count.
std::string scenePictureName(int scene) {
    return "PA_LvlBG_" + std::to_string(scene) + ".jpg";
}

std::string objectPictureName(int scene, int n) {
    return "Level" + std::to_string(scene) + "_obj_" + std::to_string(n) + ".png";
}

std::vector<std::string> levelFiles(int level) {
    if (level < 1) return {};
    const int scene = sceneOfLevel(level);
    const int objects = objectCountOfKind(setKindOfScene(scene));
    std::vector<std::string> files;
    files.reserve(static_cast<size_t>(objects) + 2);
    files.push_back(scenePictureName(scene));
    for (int n = 1; n <= objects; ++n) files.push_back(objectPictureName(scene, n));
    // For scene 1 this name is already in the list as object 8, so it appears twice among the 17
    // names.
    files.emplace_back(kHitAreaPicture);
    return files;
}

}  // namespace play

// level_files.cpp: the names of a level's scene files.
// Depends on: level_files.h, play/layout_table.h.
#include "play/level_files.h"

#include "play/layout_table.h"

namespace play {

std::string ScenePictureName(int scene) {
    return "PA_LvlBG_" + std::to_string(scene) + ".jpg";
}

std::string ObjectPictureName(int scene, int n) {
    return "Level" + std::to_string(scene) + "_obj_" + std::to_string(n) + ".png";
}

std::vector<std::string> LevelFiles(int level) {
    if (level < 1) return {};
    const int scene = SceneOfLevel(level);
    const int objects = ObjectCountOfKind(SetKindOfScene(scene));
    std::vector<std::string> files;
    files.reserve(static_cast<size_t>(objects) + 2);
    files.push_back(ScenePictureName(scene));
    for (int n = 1; n <= objects; ++n) files.push_back(ObjectPictureName(scene, n));
    files.emplace_back(kHitAreaPicture);
    return files;
}

}  // namespace play

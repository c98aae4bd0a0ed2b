// SceneGenerator: makes one scene's files: its picture "PA_LvlBG_%d.jpg" with decoys painted
// in, and its object pictures "Level%d_obj_%d.png", and keeps small copies for contact sheets.
// Depends on the catalog, the layout table, the emoji atlas, the painter and the picture files.
#pragma once

#include <string>
#include <vector>

#include "emoji_atlas.hpp"
#include "layout_table.hpp"
#include "picture.hpp"
#include "saliency.hpp"
#include "scene_catalog.hpp"

namespace frostlark::scenes {

/// The hit-area picture's side, pixels: at scale 1.1 it gives a tap target of about 130 px.
constexpr int kHitAreaSide = 118;

struct SceneResult {
    int number = 0;
    Picture thumb;                 ///< the scene alone, small
    Picture composite;             ///< the scene with its objects at their places, medium size
    std::vector<Picture> objects;  ///< the object pictures as saved
    double lowestContrast = 0;     ///< fairness of the least visible object, 0-255
    int shadedSpots = 0;           ///< objects whose ground had to be shaded to stand out
    long jpegBytes = 0;
    SceneSaliency saliency;  ///< how much each object draws the eye at the 1x view
};

struct SceneJob {
    const SceneEntry* entry = nullptr;
    const LayoutTable* layout = nullptr;
    const EmojiAtlas* atlas = nullptr;
    std::string outDir;
    bool keepContact = false;
};

/// The measure of the hiding over many scenes' objects taken together.
struct HidingFigures {
    int objects = 0;
    double medianRatio = 0;    ///< median object saliency / its picture's mean
    double shareAboveP90 = 0;  ///< share of objects above 90 % of their scene's own areas
};
HidingFigures hidingOverall(const std::vector<SceneResult>& results);

/// Generates every file of one scene; false with a one-line `error` on a write failure.
bool sceneGenerate(const SceneJob& job, SceneResult& result, std::string& error);

/// The part of the picture every screen shape shows, picture pixels from the left: a 4:3
/// screen places the picture 188 design units (376 pixels) left of its edge and shows 1024
/// design units of it.
constexpr double kPanX0 = 376, kPanX1 = 376 + 2048;

/// Contrast below which the generator lightens or darkens the ground under an object, 0-255.
constexpr double kFairContrast = 50.0;

}  // namespace frostlark::scenes

// SceneGenerator: makes one scene's files: its picture "PA_LvlBG_%d.jpg" with decoys painted
// in, and its object pictures "Level%d_obj_%d.png", and keeps small copies for contact sheets.
#pragma once

#include <string>
#include <vector>

#include "emoji_atlas.hpp"
#include "layout_table.hpp"
#include "look_alike.hpp"
#include "picture.hpp"
#include "rng.hpp"
#include "placement.hpp"
#include "saliency.hpp"
#include "scene_book.hpp"
#include "scene_catalog.hpp"

namespace frostlark::scenes {

/// The hit-area picture's side, pixels: at scale 1.1 it gives a tap target of about 130 px.
constexpr int kHitAreaSide = 118;

struct SceneResult {
    int number = 0;
    Picture thumb;                 ///< the scene alone, small
    Picture composite;             ///< the scene with its objects at their places, medium size
    std::vector<Picture> objects;  ///< the object pictures as saved
    double lowestContrast = 0;     ///< colour difference of the least visible object, Delta E
    int keptBright = 0;            ///< objects drawn with less of the scene's light to stay visible
    int keptUngraded = 0;          ///< of those, objects drawn with less of the scene's grade
    std::vector<bool> dimmedLight;  ///< per object: drawn with less light to stay visible
    int decoys = 0;                 ///< decoys painted into the picture
    struct DecoyNote {
        char32_t codepoint;
        Support support;
        double cx, cy;              ///< centre, cairo pixels
        int width = 0, height = 0;  ///< its picture's size, pixels
    };
    std::vector<DecoyNote> decoyNotes;   ///< every decoy painted, back to front
    std::vector<Picture> decoyPictures;  ///< each decoy as painted (in its light), in that order
    long jpegBytes = 0;
    std::vector<SaliencyBox> objectBoxes;  ///< each object's box on the picture, in order
    SceneSaliency saliency;                ///< how much each object draws the eye at the 1x view
    SceneSaliency decoySaliency;  ///< the same for the decoys inside the part every screen shows
    std::vector<int>
        lookAlikes;  ///< per object: places that match its panel picture nearly as well
    /// Per object: how near the nearest decoy comes to its panel picture (panelDistance).
    std::vector<double> nearestDecoy;
    /// Per object: things of about its size (half to twice its longer side) whose centres lie
    /// within one and a half of its longer side of its centre, decoys and other objects alike.
    std::vector<int> amongThings;
    /// Per object: the share of its solid pixels under later objects.
    std::vector<double> coveredShare;
};

struct SceneJob {
    const SceneEntry* entry = nullptr;
    const LayoutTable* layout = nullptr;
    const SupportTable* supports = nullptr;
    const EmojiAtlas* atlas = nullptr;
    std::string outDir;
    bool keepContact = false;
    bool writeFiles = true;  ///< false: only compute the result and its measure
};

/// The measure of the hiding over many scenes' objects taken together.
struct HidingFigures {
    int objects = 0;
    double medianRatio = 0;    ///< median object saliency / its picture's mean
    double shareAboveP90 = 0;  ///< share of objects above 90 % of their scene's own areas
};
HidingFigures hidingOverall(const std::vector<SceneResult>& results);

/// The look-alike measure over many scenes' objects taken together.
struct LookAlikeFigures {
    double median = 0;        ///< places per object that match its panel picture nearly as well
    double shareWithout = 0;  ///< share of objects with no such place
    double amongMedian = 0;   ///< things of about its size around an object
    double shareAlone = 0;    ///< share of objects with fewer than two such things
    double shareCovered = 0;  ///< share of objects partly (5 % or more) covered by later ones
};
LookAlikeFigures lookAlikeFigures(const std::vector<SceneResult>& results);

/// The bottom panel of a wide screen hides the picture below this height, picture pixels.
constexpr double kPanelWide = 2 * (45 + 46);
/// The smallest longer side a thing is drawn with, pixels.
constexpr double kSmallestLongSide = 44;

/// How much darker the lower part of every thing is drawn, objects and decoys alike.
constexpr double kThingShade = 0.9;

/// The codepoint of object `object` of `scene` in the art set.
char32_t objectCodepoint(int scene, int object);
/// How object `object` of `scene` at `spot` resting on `support` is drawn: its size by the
/// depth it rests at, its turn, and larger where it would show too little of itself.
VectorLook objectLook(int scene, int object, const ObjectSpot& spot, Support support,
                      const EmojiAtlas& atlas);
/// How a thing of kind `codepoint` resting on `support` is turned, clockwise radians: a long
/// thing on a floor, table or shelf often lies on its side, others lean a little.
double thingTurn(char32_t codepoint, Support support, Rng& rng);
/// The picture of object `object` of `scene` at `spot` resting on `support`, as it is laid
/// out (before the scene's light and grade).
Picture objectSprite(int scene, int object, const ObjectSpot& spot, Support support,
                     const EmojiAtlas& atlas);

/// The composition of scene `number` alone (no supports, decoys or objects), with what the
/// composition tells about it in `frame`.
Picture sceneComposition(int number, SceneFrame& frame);

/// Generates every file of one scene; false with a one-line `error` on a write failure.
bool sceneGenerate(const SceneJob& job, SceneResult& result, std::string& error);

/// The part of the picture every screen shape shows, picture pixels from the left: a 4:3
/// screen places the picture 188 design units (376 pixels) left of its edge and shows 1024
/// design units of it.
constexpr double kPanX0 = 376, kPanX1 = 376 + 2048;

/// The bottom panel of a tall phone hides the picture below this line at 1x, picture pixels
/// from the top (the layer is stretched 1.2 times upwards and the panel's top is 156 units up).
constexpr double kPanelLine = kPictureHeight - 2 * 156;
/// Solid pixels every object shows in the part of the picture every screen shows at 1x, in
/// picture pixels (four make one screen pixel at 1x): 300 screen pixels and a margin.
constexpr long kLeastSolidPixels = 4 * 330;

/// Colour difference (mean Delta E) from the ground under it below which an object is drawn
/// with less of the scene's light: every object must stay clearly visible.
constexpr double kFairDeltaE = 16.0;

/// An object with fewer things of about its size around it than this stands alone.
constexpr int kFewestAround = 2;
/// An object covered by later ones over at least this share of it counts as partly covered;
/// no object is covered over more than kMostCovering of it.
constexpr double kLeastCovering = 0.05;
constexpr double kMostCovering = 0.25;

/// The things of about each object's size around it (see SceneResult::amongThings), from the
/// objects' boxes and the decoys painted.
std::vector<int> amongThingsOf(const SceneResult& result);

/// The share of each object's solid pixels under a later object, each placed at its box's
/// top-left corner.
std::vector<double> coveredShares(const std::vector<Picture>& objects,
                                  const std::vector<SaliencyBox>& boxes);

}  // namespace frostlark::scenes

// SceneLight: drawing a thing in the light of the place where it sits, and its contact shadow.
// The same calls serve hidden objects and
// decoys, so nothing in how a thing is drawn tells the two apart.
#pragma once

#include <array>
#include <vector>

#include "picture.hpp"
#include "placement.hpp"

namespace frostlark::scenes {

/// The colour and light of a part of the scene, channels 0-1.
struct LocalLight {
    double r = 0.5, g = 0.5, b = 0.5;
    double luminance = 0.5;
};

/// The colourfulness and brightness of the scene as a whole.
struct SceneTone {
    double chroma = 0.3;     ///< mean of max - min channel, 0-1
    double luminance = 0.5;  ///< mean luminance, 0-1
};

/// Mean colour of the scene in a disc of `radius` pixels around (cx, cy).
LocalLight lightAround(const Picture& scene, double cx, double cy, double radius);
/// The scene's tone over its whole picture.
SceneTone toneOf(const Picture& scene);

/// The colours of a thing as drawn, over its solid pixels.
struct ThingColours {
    bool solid = false;      ///< whether it has any solid pixel
    double chroma = 0;       ///< mean of max - min channel, 0-1
    double luminance = 0.5;  ///< mean luminance, 0-1
};
ThingColours thingColoursOf(const Picture& sprite);

/// What the scene's light and grade do to each colour of one thing: its saturation brought
/// toward the scene's (the colour taken out going to the light's cast, not to grey), its
/// light-to-dark range toward the painting's about a point below its middle (its darks stay
/// dark, its lights give way: never lifted to a grey veil), tinted toward the local colour and
/// its brightness most of the way toward the local light. The same for a drawing's
/// own colours (the art set's vector source) and for a picture's pixels.
struct LightGrade {
    bool identity = true;
    double luminance = 0.5;  ///< the thing's own mean luminance
    double saturation = 1, range = 1, tintShare = 0, brightness = 1;
    double tint[3] = {1, 1, 1};
    /// Maps one colour, channels 0-1.
    void apply(double& r, double& g, double& b) const;
};
/// `strength` 0-1 for the local light (tint and brightness), `grade` 0-1 for the scene's grade.
LightGrade lightGradeOf(const ThingColours& own, const LocalLight& local, const SceneTone& tone,
                        double ambient, double strength, double grade);

/// Draws `sprite` in place into the light: tinted toward the local colour, its saturation
/// brought toward the scene's and its brightness part of the way toward the local light.
/// `strength` 0 leaves it as it is, 1 is the full treatment.
void spriteLight(Picture& sprite, const LocalLight& local, const SceneTone& tone, double ambient,
                 double strength);
/// The same with the two halves apart: `strength` for the local light (tint and brightness),
/// `grade` for the scene's grade (saturation and light-to-dark range brought to the painting's).
/// A thing that must stand out more from its ground keeps the grade every other thing has.
void spriteLight(Picture& sprite, const LocalLight& local, const SceneTone& tone, double ambient,
                 double strength, double grade);

/// The colours of a scene's floor or snow, taken from the front of its picture where nothing
/// stands: tells whether a point of the picture shows the floor or something in front of it.
class GroundLook {
  public:
    explicit GroundLook(const Picture& scene);
    /// Whether (x, y) (cairo pixels) of `scene` looks like the floor.
    bool at(const Picture& scene, double x, double y) const;

  private:
    std::vector<std::array<double, 3>> colours_;
};

/// Whether (x, y) of `scene` shows the same surface as (refX, y) does: within a small colour
/// difference of it, looking a few pixels up and down for a plank's grain or a cloth's edge.
bool sameSurface(const Picture& scene, double refX, double x, double y);

/// Paints the soft shadow a thing `width` pixels wide casts where it rests, its bottom at
/// (cx, bottomY), into `scene`. Nothing for things in the sky; a faint ripple on water.
void contactShadow(Picture& scene, double cx, double bottomY, double width, Support support);

}  // namespace frostlark::scenes

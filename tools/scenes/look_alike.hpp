// LookAlike: how alike two kinds of thing look to an eye that holds one of them in mind (the
// panel's picture): their colour, the shape of their outline and how much of their box they
// fill. Near each hidden object the scene puts things that look like it, so that the eye meets
// several candidates; the object itself stays the only one of its kind.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "picture.hpp"

namespace frostlark::scenes {

/// What an eye takes in of a thing at a glance.
struct KindLook {
    std::array<double, 3> lab = {50, 0, 0};  ///< mean colour over its solid pixels, CIE L*a*b*
    double aspect = 0;                       ///< log of its width over its height
    double fill = 0.5;                       ///< share of its box that is solid
};
KindLook kindLookOf(const Picture& picture);

/// How unlike two kinds look: 0 for the same look, about 10 for a near colour and shape, 60
/// and more for a different colour and shape.
double kindDistance(const KindLook& a, const KindLook& b);

/// How unlike a thing's picture is an object's panel picture, each drawn as it is painted: both
/// brought to one size (the panel picture's longer side), laid over a grid of cells, and the
/// cells compared by how much of each they cover (100 for a cell full against an empty one)
/// and by the colour of what they cover (Delta E). 0 for the same picture; a thing that differs
/// clearly in colour or in form lies kLeastPanelDistance or more away.
double panelDistance(const Picture& panel, const Picture& thing);

/// Below this panelDistance a thing is drawn as the object is, and a tap on it a coin toss.
constexpr double kLeastPanelDistance = 14.0;

/// The indices of `candidates` sorted from the most like `target` to the least.
std::vector<std::size_t> mostAlike(const KindLook& target, const std::vector<KindLook>& candidates);

}  // namespace frostlark::scenes

namespace frostlark::scenes {

/// A thing's box on a picture, pixels.
struct PlaceBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

/// The look-alike measure of a finished scene, at the 1x view (half the picture's size): for
/// each object, how many other places of `composite` (the picture with every object drawn as
/// the game draws them) match the object's own picture (its panel picture) nearly as well as
/// the object's own place does. A match compares the colours of a grid of cells over the
/// object's outline; "nearly as well" is within a quarter of the object's own difference or
/// 4 Delta E of it, whichever is more. Only places inside `panX0`..`panX1` and above `bottom`
/// (picture pixels) count, each at least half an object from the next and from the object.
std::vector<int> lookAlikeCounts(const Picture& composite, const std::vector<Picture>& objects,
                                 const std::vector<PlaceBox>& boxes, double panX0, double panX1,
                                 double bottom);

}  // namespace frostlark::scenes

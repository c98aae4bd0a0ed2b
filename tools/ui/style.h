// Style: the game's winter look shared by all interface pictures: the palette, glossy round
// and pill buttons, popup frames with snow caps, holly and snowflake ornaments.
// Lengths are pixels (cairo orientation, y down).
#pragma once

#include <cstdint>

#include "canvas.h"
#include "paint.h"
#include "soft_shadow.h"

namespace frostlark::uiart {

namespace palette {
inline const Colour snow = Colour::hex(0xffffff);
inline const Colour frost = Colour::hex(0xe4f2fc);
inline const Colour ice = Colour::hex(0x6cc6f2);
inline const Colour iceDeep = Colour::hex(0x2377c4);
inline const Colour navy = Colour::hex(0x143a6e);
inline const Colour holly = Colour::hex(0xd71d27);  // the labels' red (215, 29, 39)
inline const Colour hollyDark = Colour::hex(0x8c0f18);
inline const Colour gold = Colour::hex(0xf7c63d);
inline const Colour goldDark = Colour::hex(0xc98a0c);
inline const Colour green = Colour::hex(0x2f9e55);
inline const Colour greenDark = Colour::hex(0x17603a);
inline const Colour berry = Colour::hex(0xe8323c);
}  // namespace palette

/// Glossy round button of radius r: soft shadow, snowy rim, `base` body, top highlight.
void drawGlossyDisc(Canvas& cv, double cx, double cy, double r, const Colour& base);
/// Glossy rounded-rectangle button (corner radius `radius`), same layers as the disc.
void drawGlossyPill(Canvas& cv, double x, double y, double w, double h, double radius,
                    const Colour& base);
/// Popup frame: shadow, icy border of width `border`, snowy inside, snow cap on the top edge.
void drawPopupFrame(Canvas& cv, double x, double y, double w, double h, double radius,
                    double border, std::uint64_t seed);
/// A wavy cap of snow lying on the horizontal edge y between x0 and x1, `depth` thick.
void drawSnowCap(Canvas& cv, double x0, double x1, double y, double depth, std::uint64_t seed);
/// Two holly leaves and three berries centred on (cx, cy); `size` is the sprig's width.
void drawHolly(cairo_t* cr, double cx, double cy, double size, double rotation);
/// Six-armed snowflake outline of radius r stroked with `width`.
void drawSnowflake(cairo_t* cr, double cx, double cy, double r, double width, const Colour& c);
/// Scatters faint snowflakes over the rectangle (used inside frames and on backgrounds).
void drawFlakePattern(cairo_t* cr, double x, double y, double w, double h, int count, double rMin,
                      double rMax, const Colour& c, std::uint64_t seed);
/// Fills the icon path in `fill` over a soft dark shadow (the path is in picture pixels).
void fillIcon(Canvas& cv, const ShapePath& path, const Colour& fill = palette::snow,
              double shadowAlpha = 0.45);

}  // namespace frostlark::uiart

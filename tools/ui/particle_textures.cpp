// Particle textures: white/greyscale RGBA sprites that the emitters tint ("snowflake.png",
// "sparkle.png", "star_particle.png", 64 x 64).
#include <cmath>
#include <numbers>

#include "picture_catalog.h"
#include "style.h"

namespace frostlark::uiart {
namespace {

// Draws the small sprites for the particle emitters, each centred on c, half the canvas width (32
// for 64 pixels), with sizes mostly given as fractions of it. Soft glows fade to zero alpha at
// radius 30.5, so no square edge shows. Since the fill helpers keep the path, each shape is
// cleared before the next begins.
void drawSnowflakeTexture(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0, glow = c - 1.5;  // the glow ends inside the square
    pathCircle(cr, c, c, glow);
    fillRadial(cr, c, c, glow, palette::snow.withAlpha(0.55), palette::snow.withAlpha(0));
    cairo_new_path(cr);
    drawSnowflake(cr, c, c, c * 0.8, 4.5, palette::snow);
    pathCircle(cr, c, c, 5);
    colourSet(cr, palette::snow);
    cairo_fill(cr);
}

void drawSparkleTexture(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0, glow = c - 1.5;  // glow and rays end inside the square
    pathCircle(cr, c, c, glow);
    fillRadial(cr, c, c, glow, palette::snow.withAlpha(0.7), palette::snow.withAlpha(0));
    // Left in place, the glow's circle would be filled again together with the star.
    cairo_new_path(cr);
    pathStar(cr, c, c, glow, c * 0.12, 4, 0);
    fillRadial(cr, c, c, c, palette::snow, palette::snow.withAlpha(0.3));
    cairo_new_path(cr);
    // Turned by 45 degrees, these shorter rays, 16 pixels against 30.5, fall between the long
    // ones.
    pathStar(cr, c, c, c * 0.5, c * 0.1, 4, 45);
    colourSet(cr, palette::snow.withAlpha(0.8));
    cairo_fill(cr);
}

void drawStarTexture(Canvas& cv, const Fonts&) {
    cairo_t* cr = cv.cr();
    double c = cv.width() / 2.0;
    // A five-point star reaches further up than down, so its centre sits 2 pixels low to even out
    // the margins.
    pathSoftStar(cr, c, c + 2, c * 0.92, c * 0.42, 0.3);
    fillRadial(cr, c, c - 4, c, palette::snow, Colour::hex(0xd0d0d0));
    strokeKeep(cr, 2, Colour::hex(0xa0a0a0));
    cairo_new_path(cr);
}

}  // namespace

std::vector<PictureRecipe> particleTextures() {
    return {
        {"snowflake.png", 64, 64, drawSnowflakeTexture},
        {"sparkle.png", 64, 64, drawSparkleTexture},
        {"star_particle.png", 64, 64, drawStarTexture},
    };
}

}  // namespace frostlark::uiart

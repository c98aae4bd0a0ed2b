// Painter: the brush set of the scene pictures, a thin layer over one cairo context.
// All coordinates are cairo's: pixels from the picture's top-left
// corner, y downwards (the layout table's y is converted by the caller). One Painter per
// scene; it owns no surface.
#pragma once

#include <cairo.h>

#include <vector>

#include "rng.hpp"

namespace frostlark::scenes {

/// A colour with channels 0-1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};
/// From 0xRRGGBB.
constexpr Rgb hex(unsigned v) {
    // Each byte is divided by 255. For 0xFFD27A the channels are 255, 210 and 122, so about 1,
    // 0.82 and 0.48.
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
/// a blended towards b by t (0-1).
Rgb mix(Rgb a, Rgb b, double t);
/// Darker (f < 1) or lighter towards white (f > 1).
Rgb shade(Rgb c, double f);

// Each value selects a case in Painter::wall, which has no default: a value added here without a
// case there shows just the base gradient, as Plain does.
enum class WallPattern {
    Plain,
    Stripes,
    Damask,
    Dots,
    Diamonds,
    Brick,
    Planks,
    Logs,
    Stone,
    Tiles
};
// Selects a case in Painter::floor, where an unhandled value would likewise leave the plain
// gradient and the skirting line.
enum class FloorKind { Planks, Checker, Carpet, Stone, Straw };

/// What stands on the shelves of a scene (the shelf brush takes them in turn).
enum class Goods {
    Jars,
    Bottles,
    Tins,
    Books,
    Plates,
    Cups,
    Boxes,
    Candles,
    Yarn,
    Toys,
    Plants,
    Vases
};
/// How the houses of a scene are built.
enum class HouseStyle { Cottage, Timbered, SteppedGable, Chalet, Stone };

/// A scene's choices for the brushes it shares with other scenes, so that shelves, paintings
/// and houses differ from one scene to the next.
struct PainterLook {
    std::vector<Goods> shelfGoods{Goods::Jars};
    HouseStyle houses = HouseStyle::Cottage;
};

class Painter {
  public:
    // The context and the generator are stored without copying or taking a reference, so both must
    // outlive the Painter.
    Painter(cairo_t* cr, Rng& rng, int width, int height)
        : cr_(cr), rng_(rng), width_(width), height_(height) {}

    cairo_t* cr() const { return cr_; }
    Rng& rng() { return rng_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLook(const PainterLook& look) { look_ = look; }
    const PainterLook& look() const { return look_; }

    // Basic fills.
    void colour(Rgb c, double alpha = 1.0);
    void verticalGradient(double x, double y, double w, double h, Rgb top, Rgb bottom);
    // Only adds an outline to the current path; the caller then fills or strokes it.
    void roundRect(double x, double y, double w, double h, double r);
    void glow(double cx, double cy, double r, Rgb c, double alpha);
    void shadow(double cx, double cy, double rx, double ry, double alpha);
    // Like roundRect this only builds a path, and it takes one random number for the phase of its
    // lobes.
    void blob(double cx, double cy, double r, double wobble, int lobes);
    void vignette(double strength);

    // Outdoors.
    void sky(Rgb top, Rgb bottom, double horizonY);
    /// Snow falling over the whole picture: flakes near and far, some blurred.
    void snowfall(int flakes);
    void stars(int count, double y1);
    void moon(double cx, double cy, double r);
    void aurora(double y, Rgb c);
    void mountains(double baseY, double peakMin, double peakMax, Rgb c, int peaks);
    void hills(double baseY, double amplitude, Rgb c, int bumps);
    void snowGround(double topY, Rgb c);
    void pine(double x, double baseY, double h, Rgb c);
    void bareTree(double x, double baseY, double h, Rgb c);
    void house(double x, double baseY, double w, double h, Rgb wall, Rgb roof, bool night);
    void lampPost(double x, double baseY, double h);
    void fence(double x0, double x1, double baseY, double h, Rgb c);
    void stringLights(double x0, double y0, double x1, double y1, double sag, int bulbs);
    void bunting(double x0, double y0, double x1, double y1, double sag, int flags);
    void snowman(double x, double baseY, double h);
    void bench(double x, double baseY, double w, Rgb c);
    void bush(double x, double baseY, double w, Rgb c);
    void rock(double x, double baseY, double w, Rgb c);
    void iceSheet(double cx, double cy, double rx, double ry);
    void sea(double topY, double bottomY, Rgb c);
    void stall(double x, double baseY, double w, double h, Rgb awning, Rgb wood);
    void sledDecor(double x, double baseY, double w, Rgb c);
    void snowPiles(double y, int count, double x0, double x1);

    // Indoors.
    void wall(double y0, double y1, Rgb base, WallPattern pattern, Rgb accent);
    void wainscot(double yTop, double yBottom, Rgb c);
    void floor(double y0, FloorKind kind, Rgb c, Rgb c2);
    void beams(double y, Rgb c, int count);
    void window(double x, double y, double w, double h, Rgb frame, Rgb curtain, bool night);
    void fireplace(double x, double baseY, double w, double h, Rgb stone);
    void bookcase(double x, double y, double w, double h, Rgb wood, int shelves);
    /// A wall shelf; with `filled` it carries the scene's next kind of goods.
    void shelf(double x, double y, double w, Rgb wood, bool filled);
    /// A row of one kind of goods standing on the line y from x over w.
    void goods(double x, double y, double w, Goods kind);
    /// A bracket shelf board only (no goods), its top at y.
    void ledge(double x, double y, double w, Rgb wood);
    /// A peg or hook on a wall with its tip at (x, y), for hanging things.
    void hook(double x, double y, Rgb metal);
    /// A display plinth whose top is at topY, standing on baseY.
    void plinth(double x, double topY, double baseY, double w, Rgb stone);
    void table(double x, double topY, double w, double h, Rgb wood, Rgb cloth, bool hasCloth);
    void counter(double x, double topY, double w, double h, Rgb wood, Rgb top);
    void cabinet(double x, double y, double w, double h, Rgb wood);
    void rug(double cx, double cy, double rx, double ry, Rgb a, Rgb b);
    void frame(double x, double y, double w, double h, Rgb gold);
    void chandelier(double x, double y, double w);
    void hangingLamp(double x, double y, double len, Rgb shadeColour);
    void garland(double x0, double x1, double y, double sag);
    void christmasTree(double x, double baseY, double h);
    void presents(double x, double baseY, int count);
    void crate(double x, double baseY, double w, double h, Rgb wood);
    void barrel(double x, double baseY, double w, double h, Rgb wood);
    void jar(double x, double baseY, double w, double h, Rgb c);
    void clock(double cx, double cy, double r, Rgb wood);
    void armchair(double x, double baseY, double w, double h, Rgb c);
    void pottedPlant(double x, double baseY, double h);
    void candleDecor(double x, double baseY, double h);
    void curtainDrape(double x, double y, double w, double h, Rgb c);
    void piano(double x, double baseY, double w, double h);
    void stairs(double x, double baseY, double w, double h, Rgb wood, int steps);

  private:
    /// Stains, scuffs, nail holes and faded patches over a wall band.
    void wallWear(double y0, double y1, Rgb base, Rgb accent);
    /// Sledge and ski tracks, footprints and dry grass over snow from topY down.
    void snowTracks(double topY);
    /// Clouds and haze over a sky down to the horizon.
    void skyTexture(Rgb top, Rgb bottom, double horizonY);
    void frameSubject(double x, double y, double w, double h, int subject);

    cairo_t* cr_;
    Rng& rng_;
    int width_, height_;
    PainterLook look_;
    int shelvesFilled_ = 0;
    int framesHung_ = 0;
    int frameDeck_[7] = {0, 1, 2, 3, 4, 5, 6};
};

}  // namespace frostlark::scenes

// Icons: the symbol paths that sit on buttons (pause, play, replay, menu, next, arrows, gear,
// star, share, bulb, magnifier, cross, video camera), built as fillable cairo paths.
// Each icon is centred on (cx, cy) and fits a square of side `s` pixels.
#pragma once

#include <cairo.h>

namespace frostlark::uiart::icon {

void pause(cairo_t* cr, double cx, double cy, double s);
void play(cairo_t* cr, double cx, double cy, double s);
void replay(cairo_t* cr, double cx, double cy, double s);
void menu(cairo_t* cr, double cx, double cy, double s);  ///< four tiles: the level select
void next(cairo_t* cr, double cx, double cy, double s);  ///< double chevron to the right
void arrowLeft(cairo_t* cr, double cx, double cy, double s);
void gear(cairo_t* cr, double cx, double cy, double s);
void star(cairo_t* cr, double cx, double cy, double s);
void share(cairo_t* cr, double cx, double cy, double s);
void cross(cairo_t* cr, double cx, double cy, double s);
void videoCamera(cairo_t* cr, double cx, double cy, double s);
/// A light bulb (glass, collar and base) as separate sub-paths.
void bulb(cairo_t* cr, double cx, double cy, double s);

}  // namespace frostlark::uiart::icon

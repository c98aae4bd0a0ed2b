// Contact sheets: laying out thumbnails, composites and object grids with captions.
#include "contact_sheets.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "image_io.hpp"
#include "scene_catalog.hpp"
#include "task_pool.h"

namespace frostlark::scenes {

namespace {

// Draws the sheets with cairo and writes them as PNG files, one task to a sheet.
// contactSheetsWrite() first only collects closures; the drawing happens inside runTasks(), which
// returns when all have ended, so the closures may refer to the caller's results and directory. A
// sheet is built by laying pictures with place() and text with caption(), and it then goes through
// save().
void caption(cairo_t* cr, double x, double y, const std::string& text, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    // The dark copy goes first, 2 pixels to the right and down, so that the pale text over it can
    // be read on bright pictures too.
    cairo_move_to(cr, x + 2, y + 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.8);
    cairo_show_text(cr, text.c_str());
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 0.8);
    cairo_show_text(cr, text.c_str());
}

void place(cairo_t* cr, const Picture& p, double x, double y, double scale = 1.0) {
    cairo_surface_t* s = p.surface();
    cairo_save(cr);
    // Moving before scaling keeps x and y in sheet pixels whatever the scale. The save and restore
    // around it leave the caller's coordinates as they were.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

bool save(cairo_surface_t* s, const std::string& path, std::string& error) {
    Picture p = Picture::fromSurface(s);
    // An RGB24 surface does not define its top byte, which a Picture reads as alpha, so every
    // pixel is made opaque before writing.
    for (auto& px : p.pixels) px |= 0xFF000000u;
    return pictureWritePng(p, path, error, 1);
}

// Scene numbers count from 1 and the catalogue from 0, so scene 1 is entry 0. The number must be a
// real one: 0 would wrap round to a huge index.
const char* titleOf(int number) {
    return sceneCatalog()[static_cast<size_t>(number - 1)].title;
}

}  // namespace

bool contactSheetsWrite(const std::vector<SceneResult>& results, const std::string& dir,
                        unsigned jobs, std::string& firstError) {
    std::vector<tools::Task> tasks;
    // Fits a writer that has no use for the thread index into the signature a Task wants.
    auto add = [&tasks](std::string name, std::function<bool(std::string&)> write) {
        tasks.push_back({std::move(name), [write](unsigned, std::string& e) { return write(e); }});
    };
    // All scenes.
    add("scenes.png", [&](std::string& error) {
        const int cols = 5, tw = 560, th = 307, gap = 10;
        // Rounds up so that a part-filled row gets its space: 12 scenes in 5 columns give (12 + 4)
        // / 5 = 3 rows.
        const int rows = (static_cast<int>(results.size()) + cols - 1) / cols;
        // One gap more than there are columns leaves a margin on both sides: 5 * 570 + 10 = 2860
        // pixels across.
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * (tw + gap) + gap,
                                                        rows * (th + gap) + gap);
        cairo_t* cr = cairo_create(s);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_paint(cr);
        for (size_t i = 0; i < results.size(); ++i) {
            const double x = gap + static_cast<double>(i % cols) * (tw + gap);
            const double y = gap + static_cast<double>(i / cols) * (th + gap);
            place(cr, results[i].thumb, x, y);
            caption(cr, x + 12, y + 36,
                    std::to_string(results[i].number) + " " + titleOf(results[i].number), 26);
        }
        cairo_destroy(cr);
        const bool ok = save(s, dir + "/scenes.png", error);
        cairo_surface_destroy(s);
        return ok;
    });
    // Scenes with their objects: one each, and four to a sheet.
    for (size_t i = 0; i < results.size(); ++i) {
        // `i` is captured by value, because the loop has moved on by the time the task runs.
        add("scene sheet " + std::to_string(results[i].number), [&, i](std::string& error) {
            char name[64];
            std::snprintf(name, sizeof name, "/scene_%02d.png", results[i].number);
            const SceneResult& r = results[i];
            // The scene with its objects ringed and numbered, and the measure of each.
            cairo_surface_t* s = r.composite.surface();
            cairo_t* cr = cairo_create(s);
            // The boxes are in units of a picture kPictureWidth wide, and k turns them into pixels
            // of this composite.
            const double k = static_cast<double>(r.composite.width) / kPictureWidth;
            for (size_t o = 0; o < r.objectBoxes.size(); ++o) {
                const SaliencyBox& b = r.objectBoxes[o];
                const double cx = (b.x0 + b.x1) / 2 * k, cy = (b.y0 + b.y1) / 2 * k;
                // Half the longer side would only touch the box's edges, so the ring takes 0.6 of
                // it and 4 pixels more. A box 100 wide and 60 high at k = 0.5 gets a radius of 34,
                // where half its width is 25.
                const double rad = std::max(b.x1 - b.x0, b.y1 - b.y0) * 0.6 * k + 4;
                // An object box without a measure to go with it is ringed green and labelled 0.0.
                const bool loud =
                    o < r.saliency.objects.size() && r.saliency.objects[o].percentile > 0.9;
                // A wide dark ring under the narrower coloured one leaves an outline of 1.25
                // pixels on each side, which keeps the ring visible on any background.
                cairo_set_line_width(cr, 5);
                cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
                // The caption of the object before leaves a current point behind, and cairo_arc
                // would draw a line from there to the ring.
                cairo_new_path(cr);
                cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
                cairo_stroke(cr);
                cairo_set_line_width(cr, 2.5);
                if (loud) {
                    cairo_set_source_rgb(cr, 1, 0.25, 0.2);
                } else {
                    cairo_set_source_rgb(cr, 0.3, 1, 0.5);
                }
                cairo_new_path(cr);
                cairo_arc(cr, cx, cy, rad, 0, 2 * M_PI);
                cairo_stroke(cr);
                char label[32];
                std::snprintf(label, sizeof label, "%d: %.1f", static_cast<int>(o + 1),
                              o < r.saliency.objects.size() ? r.saliency.objects[o].ratio : 0.0);
                caption(cr, cx - rad, cy - rad - 4, label, 14);
            }
            char text[160];
            std::snprintf(text, sizeof text,
                          "%d %s: median object %.2f x mean, %.0f %% above p90 (red rings); "
                          "decoys %.2f, %.0f %%",
                          r.number, titleOf(r.number), r.saliency.medianRatio,
                          r.saliency.shareAboveP90 * 100, r.decoySaliency.medianRatio,
                          r.decoySaliency.shareAboveP90 * 100);
            caption(cr, 14, r.composite.height - 16, text, 20);
            cairo_destroy(cr);
            const bool ok = save(s, dir + name, error);
            cairo_surface_destroy(s);
            return ok;
        });
    }
    // Ten scenes make three sheets, the last with two scenes and the rest of it left in the
    // background colour.
    for (size_t g = 0; g * 4 < results.size(); ++g)
        add("hidden sheet " + std::to_string(g + 1), [&, g](std::string& error) {
            const int cw = 1400, ch = 768;
            // The extra 30 pixels are three gaps of 10: before, between and after the two cells.
            cairo_surface_t* s =
                cairo_image_surface_create(CAIRO_FORMAT_RGB24, 2 * cw + 30, 2 * ch + 30);
            cairo_t* cr = cairo_create(s);
            cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
            cairo_paint(cr);
            for (size_t k = 0; k < 4 && g * 4 + k < results.size(); ++k) {
                const SceneResult& r = results[g * 4 + k];
                const double x = 10 + static_cast<double>(k % 2) * (cw + 10),
                             y = 10 + static_cast<double>(k / 2) * (ch + 10);
                place(cr, r.composite, x, y);
                char text[128];
                std::snprintf(text, sizeof text,
                              "%d %s  objects %.2f x mean, %.0f %% > p90 (decoys %.2f, %.0f %%), "
                              "lowest dE %.0f",
                              r.number, titleOf(r.number), r.saliency.medianRatio,
                              r.saliency.shareAboveP90 * 100, r.decoySaliency.medianRatio,
                              r.decoySaliency.shareAboveP90 * 100, r.lowestContrast);
                caption(cr, x + 16, y + 40, text, 26);
            }
            cairo_destroy(cr);
            char name[64];
            std::snprintf(name, sizeof name, "/hidden_%d.png", static_cast<int>(g + 1));
            const bool ok = save(s, dir + name, error);
            cairo_surface_destroy(s);
            return ok;
        });
    // Each scene's objects, numbered, on a neutral checker.
    for (const SceneResult& r : results)
        add("object sheet " + std::to_string(r.number), [&](std::string& error) {
            // 15 objects fill two rows of 8, and 16 or more go on rows of 10.
            const int cols = r.objects.size() > 15 ? 10 : 8, cell = 170;
            const int rows = (static_cast<int>(r.objects.size()) + cols - 1) / cols;
            // The 50 pixels above the grid hold the title line, which is why every cell's y starts
            // from 50.
            cairo_surface_t* s =
                cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * cell, rows * cell + 50);
            cairo_t* cr = cairo_create(s);
            for (int y = 0; y < rows * cell + 50; y += 20) {
                for (int x = 0; x < cols * cell; x += 20) {
                    // The sum of the tile's column and row is odd on every other tile, which makes
                    // the checker.
                    const double v = ((x / 20 + y / 20) % 2) ? 0.62 : 0.7;
                    cairo_set_source_rgb(cr, v, v, v + 0.03);
                    cairo_rectangle(cr, x, y, 20, 20);
                    cairo_fill(cr);
                }
            }
            caption(cr, 10, 36, std::to_string(r.number) + " " + titleOf(r.number), 28);
            for (size_t i = 0; i < r.objects.size(); ++i) {
                const Picture& o = r.objects[i];
                const double x = static_cast<double>(i % cols) * cell,
                             y = 50 + static_cast<double>(i / cols) * cell;
                // Centres the object at its own size: one 100 pixels wide starts 35 into its
                // 170-pixel cell.
                place(cr, o, x + (cell - o.width) / 2.0, y + (cell - o.height) / 2.0);
                caption(cr, x + 6, y + 24, std::to_string(i + 1), 20);
            }
            cairo_destroy(cr);
            char name[64];
            std::snprintf(name, sizeof name, "/objects_%02d.png", r.number);
            const bool ok = save(s, dir + name, error);
            cairo_surface_destroy(s);
            return ok;
        });

    // Only `jobs` is given, so stopAfterFailure stays false and the other sheets are still written
    // when one fails.
    const std::vector<tools::TaskFailure> failures = tools::runTasks(tasks, {jobs});
    if (failures.empty()) return true;
    // The failures come in list order, so this is the earliest sheet in the list and not the first
    // to fail in time. On success the caller's string is left alone.
    firstError = failures.front().message();
    return false;
}

}  // namespace frostlark::scenes

// Soft shadow: the silhouette is rasterised into an 8-bit alpha surface the size of the target,
// smoothed by three separable box-blur passes (close to a Gaussian), faded out towards the
// surface's edges, then used as a mask.
#include "soft_shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frostlark::uiart {
namespace {

// One box-blur pass of radius r over `n` samples spaced `stride` apart, in place via `tmp`.
void boxLine(unsigned char* data, int n, int stride, int r, std::vector<int>& tmp) {
    tmp.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) tmp[static_cast<size_t>(i)] = data[i * stride];
    int window = 2 * r + 1;
    int sum = 0;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? tmp[static_cast<size_t>(i)] : 0;
    for (int i = 0; i < n; ++i) {
        data[i * stride] = static_cast<unsigned char>((sum + window / 2) / window);
        int out = i - r, in = i + r + 1;
        if (out >= 0) sum -= tmp[static_cast<size_t>(out)];
        if (in < n) sum += tmp[static_cast<size_t>(in)];
    }
}

int boxRadius(double blur) {
    return std::max(1, static_cast<int>(std::lround(blur / 2.0)));
}

void blurA8(cairo_surface_t* s, double blur) {
    int r = boxRadius(blur);
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<int> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxLine(data + y * stride, w, 1, r, tmp);
        for (int x = 0; x < w; ++x) boxLine(data + x, h, stride, r, tmp);
    }
    cairo_surface_mark_dirty(s);
}

// Scales the mask down smoothly over the last `ramp` pixels before each edge of the surface, so
// the outermost row and column are fully transparent. A shadow that ends before the ramp is
// left as it is.
void fadeTowardsEdges(cairo_surface_t* s, int ramp) {
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    auto weight = [ramp](int fromEdge) {
        if (fromEdge >= ramp) return 1.0;
        double t = static_cast<double>(fromEdge) / ramp;
        return t * t * (3.0 - 2.0 * t);
    };
    std::vector<double> wx(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) wx[static_cast<size_t>(x)] = weight(std::min(x, w - 1 - x));
    for (int y = 0; y < h; ++y) {
        double wy = weight(std::min(y, h - 1 - y));
        unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            double k = wy * wx[static_cast<size_t>(x)];
            if (k < 1.0) row[x] = static_cast<unsigned char>(row[x] * k);
        }
    }
    cairo_surface_mark_dirty(s);
}

// How far a shadow of `blur` reaches past its silhouette's edge (pixels): the three box
// passes together.
int shadowReach(double blur) {
    return 3 * boxRadius(blur);
}

}  // namespace

void paintSoftShadow(cairo_t* cr, const ShapePath& shape, double dx, double dy, double blur,
                     const Colour& c) {
    cairo_surface_t* target = cairo_get_target(cr);
    int width = cairo_image_surface_get_width(target);
    int height = cairo_image_surface_get_height(target);
    cairo_matrix_t transform;
    cairo_get_matrix(cr, &transform);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* m = cairo_create(mask);
    cairo_set_matrix(m, &transform);
    cairo_translate(m, dx, dy);
    shape(m);
    cairo_set_source_rgba(m, 0, 0, 0, 1);
    cairo_fill(m);
    cairo_destroy(m);
    blurA8(mask, blur);
    fadeTowardsEdges(mask, std::max(2, shadowReach(blur)));
    cairo_save(cr);
    cairo_identity_matrix(cr);
    colourSet(cr, c);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace frostlark::uiart

// Saliency: the spectral residual map and the per-object comparison.
// FFTW's complex 2-D transforms; its planning is not thread-safe, hence the lock.
#include "saliency.hpp"

#include <fftw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "colour_lab.hpp"

namespace frostlark::scenes {

namespace {

// Estimates how strongly each part of a picture draws the eye and how given boxes compare with the
// rest. saliencyMapOf averages the picture into cells, transforms the L, a and b channels with
// FFTW, keeps each frequency's phase but replaces its amplitude by how far it departs from its
// neighbours, and sums the squared results into one blurred map. saliencyMeasure then sets the
// mean of each box against the map's mean and against windows of the same size elsewhere. Making
// and destroying plans holds this one shared lock, while the transforms themselves run outside it.
std::mutex& planLock() {
    static std::mutex lock;
    return lock;
}

// Separable Gaussian blur with clamped edges.
void gaussianBlur(std::vector<double>& v, int w, int h, double sigma) {
    // Three sigmas to each side: a sigma of 3 gives r = 9 and 19 weights.
    const int r = static_cast<int>(std::ceil(sigma * 3));
    std::vector<double> k(static_cast<size_t>(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += k[static_cast<size_t>(i + r)] = std::exp(-i * i / (2 * sigma * sigma));
    for (double& x : k) x /= sum;
    // The row pass writes to a second buffer, since blurring in place would feed already blurred
    // values to the next cells. The column pass then reads t and writes v.
    std::vector<double> t(v.size());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) {
                const int xx = std::clamp(x + i, 0, w - 1);
                s += k[static_cast<size_t>(i + r)] * v[static_cast<size_t>(y) * w + xx];
            }
            t[static_cast<size_t>(y) * w + x] = s;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = -r; i <= r; ++i) {
                const int yy = std::clamp(y + i, 0, h - 1);
                s += k[static_cast<size_t>(i + r)] * t[static_cast<size_t>(yy) * w + x];
            }
            v[static_cast<size_t>(y) * w + x] = s;
        }
    }
}

// Blur of the summed map, in cells: about a quarter of an object's side.
constexpr double kMapBlur = 3.0;

}  // namespace

SaliencyMap saliencyMapOf(const Picture& composite) {
    SaliencyMap map;
    // Integer division drops the columns and rows at the right and bottom that do not fill a whole
    // cell.
    const int w = composite.width / kSaliencyCell, h = composite.height / kSaliencyCell;
    map.width = w;
    map.height = h;
    const size_t n = static_cast<size_t>(w) * h;
    map.values.assign(n, 0.0);

    // The picture reduced to cells (box average), in L, a, b.
    std::array<std::vector<double>, 3> channels;
    for (auto& c : channels) c.assign(n, 0.0);
    for (int cy = 0; cy < h; ++cy) {
        for (int cx = 0; cx < w; ++cx) {
            double r = 0, g = 0, b = 0;
            for (int y = cy * kSaliencyCell; y < (cy + 1) * kSaliencyCell; ++y) {
                for (int x = cx * kSaliencyCell; x < (cx + 1) * kSaliencyCell; ++x) {
                    const std::uint32_t p =
                        composite.pixels[static_cast<size_t>(y) * composite.width + x];
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                    b += p & 255;
                }
            }
            // Turns the sums over one cell into means from 0 to 1; the alpha byte is not used.
            const double k = 1.0 / (255.0 * kSaliencyCell * kSaliencyCell);
            const auto lab = labOf(r * k, g * k, b * k);
            for (int c = 0; c < 3; ++c)
                channels[static_cast<size_t>(c)][static_cast<size_t>(cy) * w + cx] =
                    lab[static_cast<size_t>(c)];
        }
    }

    fftw_complex* buf = fftw_alloc_complex(n);
    fftw_plan forward, backward;
    {
        std::lock_guard<std::mutex> g(planLock());
        // FFTW takes the slower-varying dimension first, so the height comes before the width. One
        // buffer serves as input and output for all three channels.
        forward = fftw_plan_dft_2d(h, w, buf, buf, FFTW_FORWARD, FFTW_ESTIMATE);
        backward = fftw_plan_dft_2d(h, w, buf, buf, FFTW_BACKWARD, FFTW_ESTIMATE);
    }
    std::vector<double> logAmp(n), smooth(n);
    for (const auto& channel : channels) {
        for (size_t i = 0; i < n; ++i) {
            buf[i][0] = channel[i];
            buf[i][1] = 0;
        }
        fftw_execute(forward);
        for (size_t i = 0; i < n; ++i)
            logAmp[i] = std::log(std::hypot(buf[i][0], buf[i][1]) + 1e-9);
        // The spectral residual: the log spectrum less its 3 x 3 local mean (wrapping around).
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                double s = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        // Adding h and w before the remainder keeps the index from going negative:
                        // with h = 100, row -1 becomes 99.
                        s += logAmp[static_cast<size_t>((y + dy + h) % h) * w + (x + dx + w) % w];
                    }
                }
                smooth[static_cast<size_t>(y) * w + x] = s / 9.0;
            }
        }
        for (size_t i = 0; i < n; ++i) {
            const double amp = std::hypot(buf[i][0], buf[i][1]);
            // A difference of logs is a ratio: an amplitude of 8 where the 3 x 3 geometric mean is
            // 4 gives keep = 2.
            const double keep = std::exp(logAmp[i] - smooth[i]);
            // exp(residual + i * phase): the phase is the unit complex number F / |F|.
            if (amp > 1e-12) {
                buf[i][0] = buf[i][0] / amp * keep;
                buf[i][1] = buf[i][1] / amp * keep;
            } else {
                // A coefficient this near zero has no usable phase, so the phase is taken as 0.
                buf[i][0] = keep;
                buf[i][1] = 0;
            }
        }
        // The mean of the channel says nothing of where the eye goes; left in, its huge residual
        // would add a constant over the whole map.
        buf[0][0] = buf[0][1] = 0;
        fftw_execute(backward);
        // FFTW does not scale its transforms; forward and backward together multiply by n.
        const double norm = 1.0 / static_cast<double>(n);
        for (size_t i = 0; i < n; ++i) {
            const double re = buf[i][0] * norm, im = buf[i][1] * norm;
            map.values[i] += re * re + im * im;
        }
    }
    {
        std::lock_guard<std::mutex> g(planLock());
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
    }
    fftw_free(buf);

    gaussianBlur(map.values, w, h, kMapBlur);
    double sum = 0;
    for (double v : map.values) sum += v;
    // Taken after the blur, so that it is on the same footing as the box means compared with it.
    map.mean = sum / static_cast<double>(n);
    return map;
}

// The copy is sorted, so the caller's order survives. For 1, 2, 4, 10 the result is 3; an empty
// list gives 0.
double saliencyMedian(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t m = values.size() / 2;
    return values.size() % 2 ? values[m] : (values[m - 1] + values[m]) / 2;
}

SceneSaliency saliencyMeasure(const SaliencyMap& map, const std::vector<SaliencyBox>& boxes,
                              double panX0, double panX1) {
    const int w = map.width, h = map.height;
    // Summed-area table for box means.
    std::vector<double> sat(static_cast<size_t>(w + 1) * (h + 1), 0.0);
    for (int y = 0; y < h; ++y) {
        double row = 0;
        for (int x = 0; x < w; ++x) {
            // Each table entry is the sum of everything above and to the left; the extra zero row
            // and column spare boxes at the edge a special case.
            row += map.at(x, y);
            sat[static_cast<size_t>(y + 1) * (w + 1) + x + 1] =
                sat[static_cast<size_t>(y) * (w + 1) + x + 1] + row;
        }
    }
    auto boxMean = [&](int x0, int y0, int x1, int y1) {  // cells, half-open
        const auto at = [&](int x, int y) { return sat[static_cast<size_t>(y) * (w + 1) + x]; };
        return (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0)) /
               static_cast<double>((x1 - x0) * (y1 - y0));
    };
    struct CellBox {
        int x0, y0, x1, y1;
    };
    std::vector<CellBox> cells;
    for (const SaliencyBox& b : boxes) {
        CellBox c{static_cast<int>(std::floor(b.x0 / kSaliencyCell)),
                  static_cast<int>(std::floor(b.y0 / kSaliencyCell)),
                  static_cast<int>(std::ceil(b.x1 / kSaliencyCell)),
                  static_cast<int>(std::ceil(b.y1 / kSaliencyCell))};
        // Every box keeps at least one cell, so boxMean has no zero area to divide by: with w =
        // 100, a box wholly beyond the right edge becomes cells 99 to 100.
        c.x0 = std::clamp(c.x0, 0, w - 1);
        c.y0 = std::clamp(c.y0, 0, h - 1);
        c.x1 = std::clamp(c.x1, c.x0 + 1, w);
        c.y1 = std::clamp(c.y1, c.y0 + 1, h);
        cells.push_back(c);
    }
    std::vector<char> objectCell(static_cast<size_t>(w) * h, 0);
    for (const CellBox& c : cells) {
        for (int y = c.y0; y < c.y1; ++y) {
            for (int x = c.x0; x < c.x1; ++x) objectCell[static_cast<size_t>(y) * w + x] = 1;
        }
    }
    auto onObject = [&](int x, int y) { return objectCell[static_cast<size_t>(y) * w + x] != 0; };
    // Rounded inwards, unlike the boxes, so that a comparison window lies wholly within the pan
    // range.
    const int px0 = static_cast<int>(std::ceil(panX0 / kSaliencyCell));
    const int px1 = static_cast<int>(std::floor(panX1 / kSaliencyCell));

    SceneSaliency out;
    std::vector<double> ratios;
    int above = 0;
    for (const CellBox& c : cells) {
        const double mean = boxMean(c.x0, c.y0, c.x1, c.y1);
        const int bw = c.x1 - c.x0, bh = c.y1 - c.y0;
        long below = 0, total = 0;
        for (int y = 0; y + bh <= h; ++y) {
            for (int x = std::max(0, px0); x + bw <= std::min(w, px1); ++x) {
                // Only the middle cell of a window is tested, so windows may still overlap an
                // object's edge. The object's own place is left out as well.
                if (onObject(x + bw / 2, y + bh / 2)) continue;
                ++total;
                below += boxMean(x, y, x + bw, y + bh) < mean;
            }
        }
        ObjectSaliency o;
        o.ratio = map.mean > 0 ? mean / map.mean : 0;
        // With 45 of 50 windows below, the percentile is 0.9 and does not pass the strict test
        // that follows; 46 give 0.92 and do. Without any window it is 0.
        o.percentile = total ? static_cast<double>(below) / static_cast<double>(total) : 0;
        above += o.percentile > 0.9;
        ratios.push_back(o.ratio);
        out.objects.push_back(o);
    }
    out.medianRatio = saliencyMedian(ratios);
    out.shareAboveP90 = cells.empty() ? 0 : static_cast<double>(above) / cells.size();
    return out;
}

}  // namespace frostlark::scenes

// LookAlike: the look of a kind of thing and the distance between two looks.
// Depends on colour_lab.hpp.
#include "look_alike.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <cstdint>

#include "colour_lab.hpp"

namespace frostlark::scenes {

namespace {
// How much a difference of outline weighs against one of colour (Delta E units): a thing
// twice as wide as another is as unlike it as a clearly different colour.
constexpr double kAspectWeight = 30;
constexpr double kFillWeight = 40;
// How much worse than "nearly as well" a place of the coarse search may match and still be
// looked at closely (a place a pixel or two off a thing's outline matches that much worse).
constexpr double kCoarseSlack = 25;
}  // namespace

KindLook kindLookOf(const Picture& picture) {
    KindLook k;
    double r = 0, g = 0, b = 0;
    long n = 0;
    for (const std::uint32_t p : picture.pixels) {
        const unsigned a = p >> 24;
        if (a < 128) continue;
        r += ((p >> 16) & 255) / static_cast<double>(a);
        g += ((p >> 8) & 255) / static_cast<double>(a);
        b += (p & 255) / static_cast<double>(a);
        ++n;
    }
    if (n == 0 || picture.width == 0 || picture.height == 0) return k;
    k.lab = labOf(std::min(r / n, 1.0), std::min(g / n, 1.0), std::min(b / n, 1.0));
    k.aspect = std::log(static_cast<double>(picture.width) / picture.height);
    k.fill = static_cast<double>(n) / (static_cast<double>(picture.width) * picture.height);
    return k;
}

double kindDistance(const KindLook& a, const KindLook& b) {
    const double colour = std::hypot(a.lab[0] - b.lab[0], a.lab[1] - b.lab[1], a.lab[2] - b.lab[2]);
    return colour + kAspectWeight * std::fabs(a.aspect - b.aspect) +
           kFillWeight * std::fabs(a.fill - b.fill);
}

namespace {

// The cells of a picture on a grid of kPanelGrid x kPanelGrid over a square of `side` pixels
// centred on it: each cell's cover (0-1) and the L*a*b* colour of what covers it.
constexpr int kPanelGrid = 6;
struct PanelCell {
    double cover = 0;
    std::array<double, 3> lab = {0, 0, 0};
};
std::vector<PanelCell> panelCells(const Picture& p, double side) {
    std::vector<PanelCell> cells(kPanelGrid * kPanelGrid);
    std::vector<std::array<double, 4>> sums(cells.size(), {0, 0, 0, 0});
    std::vector<long> counts(cells.size(), 0);
    const double x0 = (p.width - side) / 2, y0 = (p.height - side) / 2;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const int cx = static_cast<int>((x - x0) / side * kPanelGrid);
            const int cy = static_cast<int>((y - y0) / side * kPanelGrid);
            if (cx < 0 || cy < 0 || cx >= kPanelGrid || cy >= kPanelGrid) continue;
            const size_t i = static_cast<size_t>(cy) * kPanelGrid + cx;
            const std::uint32_t q = p.pixels[static_cast<size_t>(y) * p.width + x];
            sums[i][0] += (q >> 24) / 255.0;
            sums[i][1] += ((q >> 16) & 255) / 255.0;
            sums[i][2] += ((q >> 8) & 255) / 255.0;
            sums[i][3] += (q & 255) / 255.0;
        }
    }
    // Pixels per cell of the square, whether or not the picture reaches over all of it.
    const double area = side * side / (kPanelGrid * kPanelGrid);
    for (size_t i = 0; i < cells.size(); ++i) {
        const double a = sums[i][0];
        cells[i].cover = std::min(1.0, a / area);
        if (a > 0) {
            cells[i].lab = labOf(std::min(sums[i][1] / a, 1.0), std::min(sums[i][2] / a, 1.0),
                                 std::min(sums[i][3] / a, 1.0));
        }
    }
    return cells;
}

}  // namespace

double panelDistance(const Picture& panel, const Picture& thing) {
    if (panel.width == 0 || panel.height == 0 || thing.width == 0 || thing.height == 0) return 1e9;
    // The thing scaled to the panel picture's size: its cells over a square in proportion.
    const double panelSide = std::max(panel.width, panel.height);
    const double thingSide = std::max(thing.width, thing.height);
    const std::vector<PanelCell> a = panelCells(panel, panelSide), b = panelCells(thing, thingSide);
    double sum = 0, weight = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double both = std::min(a[i].cover, b[i].cover);
        const double either = std::max(a[i].cover, b[i].cover);
        if (either < 0.05) continue;
        const double colour = std::hypot(a[i].lab[0] - b[i].lab[0], a[i].lab[1] - b[i].lab[1],
                                         a[i].lab[2] - b[i].lab[2]);
        sum += both * colour + 100 * (either - both);
        weight += either;
    }
    return weight > 0 ? sum / weight : 1e9;
}

std::vector<std::size_t> mostAlike(const KindLook& target,
                                   const std::vector<KindLook>& candidates) {
    std::vector<size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        return kindDistance(target, candidates[x]) < kindDistance(target, candidates[y]);
    });
    return order;
}

}  // namespace frostlark::scenes

namespace frostlark::scenes {

namespace {

// Lab planes of a picture at half its size, with their summed-area tables.
struct LabPlanes {
    int width = 0, height = 0;
    std::array<std::vector<double>, 3> sums;                    // (width + 1) x (height + 1) each
    double mean(int c, int x0, int y0, int x1, int y1) const {  // [x0, x1) x [y0, y1)
        const auto& s = sums[static_cast<size_t>(c)];
        const auto at = [&](int x, int y) {
            return s[static_cast<size_t>(y) * (width + 1) + static_cast<size_t>(x)];
        };
        const double area = static_cast<double>(x1 - x0) * (y1 - y0);
        return (at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0)) / area;
    }
};

LabPlanes halfLab(const Picture& p) {
    LabPlanes l;
    l.width = p.width / 2;
    l.height = p.height / 2;
    for (auto& s : l.sums) s.assign(static_cast<size_t>(l.width + 1) * (l.height + 1), 0.0);
    for (int y = 0; y < l.height; ++y) {
        std::array<double, 3> row = {0, 0, 0};
        for (int x = 0; x < l.width; ++x) {
            double r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const std::uint32_t q =
                        p.pixels[static_cast<size_t>(2 * y + dy) * p.width + 2 * x + dx];
                    r += ((q >> 16) & 255) / 255.0;
                    g += ((q >> 8) & 255) / 255.0;
                    b += (q & 255) / 255.0;
                }
            }
            const auto lab = labOf(r / 4, g / 4, b / 4);
            for (int c = 0; c < 3; ++c) {
                row[static_cast<size_t>(c)] += lab[static_cast<size_t>(c)];
                const size_t i = static_cast<size_t>(y + 1) * (l.width + 1) + x + 1;
                l.sums[static_cast<size_t>(c)][i] =
                    l.sums[static_cast<size_t>(c)][i - static_cast<size_t>(l.width + 1)] +
                    row[static_cast<size_t>(c)];
            }
        }
    }
    return l;
}

struct Cell {
    int x0, y0, x1, y1;  // within the object's half-size box
    std::array<double, 3> lab;
    double weight;
};

}  // namespace

std::vector<int> lookAlikeCounts(const Picture& composite, const std::vector<Picture>& objects,
                                 const std::vector<PlaceBox>& boxes, double panX0, double panX1,
                                 double bottom) {
    const LabPlanes view = halfLab(composite);
    std::vector<int> counts;
    for (size_t o = 0; o < objects.size(); ++o) {
        const Picture& pic = objects[o];
        const int w = std::max(2, pic.width / 2), h = std::max(2, pic.height / 2);
        const int grid = std::min({4, w / 2, h / 2});
        // The object's own picture in a grid of cells: the colour of each mostly solid cell.
        std::vector<Cell> cells;
        for (int gy = 0; gy < grid; ++gy) {
            for (int gx = 0; gx < grid; ++gx) {
                Cell c{gx * w / grid,       gy * h / grid, (gx + 1) * w / grid,
                       (gy + 1) * h / grid, {0, 0, 0},     0};
                double r = 0, g = 0, b = 0, solid = 0;
                long n = 0;
                for (int y = 2 * c.y0; y < std::min(pic.height, 2 * c.y1); ++y) {
                    for (int x = 2 * c.x0; x < std::min(pic.width, 2 * c.x1); ++x) {
                        const std::uint32_t q = pic.pixels[static_cast<size_t>(y) * pic.width + x];
                        const double a = (q >> 24) / 255.0;
                        ++n;
                        if (a <= 0) continue;
                        solid += a;
                        r += ((q >> 16) & 255) / 255.0;  // premultiplied: sums weigh by alpha
                        g += ((q >> 8) & 255) / 255.0;
                        b += (q & 255) / 255.0;
                    }
                }
                if (n == 0 || solid / n < 0.5) continue;
                c.lab = labOf(std::min(r / solid, 1.0), std::min(g / solid, 1.0),
                              std::min(b / solid, 1.0));
                c.weight = solid / n;
                cells.push_back(c);
            }
        }
        if (cells.empty()) {
            counts.push_back(0);
            continue;
        }
        auto difference = [&](int x, int y) {
            double sum = 0, weights = 0;
            for (const Cell& c : cells) {
                const double dl = view.mean(0, x + c.x0, y + c.y0, x + c.x1, y + c.y1) - c.lab[0];
                const double da = view.mean(1, x + c.x0, y + c.y0, x + c.x1, y + c.y1) - c.lab[1];
                const double db = view.mean(2, x + c.x0, y + c.y0, x + c.x1, y + c.y1) - c.lab[2];
                sum += c.weight * std::sqrt(dl * dl + da * da + db * db);
                weights += c.weight;
            }
            return sum / weights;
        };
        const int ox =
            std::clamp(static_cast<int>(std::lround(boxes[o].x0 / 2)), 0, view.width - w);
        const int oy =
            std::clamp(static_cast<int>(std::lround(boxes[o].y0 / 2)), 0, view.height - h);
        const double own = difference(ox, oy);
        const double near = std::max(own * 1.25, own + 4);
        struct Spot {
            double d;
            int x, y;
        };
        std::vector<Spot> spots;
        const int x0 = static_cast<int>(std::ceil(panX0 / 2)),
                  x1 = std::min(view.width, static_cast<int>(panX1 / 2)) - w;
        const int y1 = std::min(view.height, static_cast<int>(bottom / 2)) - h;
        // A coarse search, then the best place within a step of each promising one.
        constexpr int kStep = 3;
        for (int y = 0; y <= y1; y += kStep) {
            for (int x = x0; x <= x1; x += kStep) {
                if (difference(x, y) > near + kCoarseSlack) continue;
                Spot best{1e9, x, y};
                for (int dy = -kStep + 1; dy < kStep; ++dy) {
                    for (int dx = -kStep + 1; dx < kStep; ++dx) {
                        const int fx = std::clamp(x + dx, x0, x1), fy = std::clamp(y + dy, 0, y1);
                        const double d = difference(fx, fy);
                        if (d < best.d) best = {d, fx, fy};
                    }
                }
                if (best.d <= near) spots.push_back(best);
            }
        }
        std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
            return a.d != b.d ? a.d < b.d : (a.y != b.y ? a.y < b.y : a.x < b.x);
        });
        // One count a place: apart from the object and from each other by half an object.
        const double apart = std::max(w, h) * 0.5;
        std::vector<Spot> kept = {{own, ox, oy}};
        for (const Spot& s : spots) {
            bool alone = true;
            for (const Spot& k : kept) {
                alone = alone && std::hypot(s.x - k.x, s.y - k.y) >= apart;
            }
            if (alone) kept.push_back(s);
        }
        counts.push_back(static_cast<int>(kept.size()) - 1);
    }
    return counts;
}

}  // namespace frostlark::scenes

// LookAlike: the look of a kind of thing and the distance between two looks.
// Depends on colour_lab.hpp.
#include "look_alike.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "colour_lab.hpp"

namespace frostlark::scenes {

namespace {
// How much a difference of outline weighs against one of colour (Delta E units): a thing
// twice as wide as another is as unlike it as a clearly different colour.
constexpr double kAspectWeight = 30;
constexpr double kFillWeight = 40;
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

// atlas.cpp: the shelf packer.
#include "engine/atlas.h"

#include <algorithm>  // lower_bound on a shelf's free stretches

namespace engine {

namespace {

constexpr int kWidthStep = 4;   // widths round up to this, so a slightly wider text fits again
constexpr int kHeightStep = 8;  // shelf heights round up to this

}  // namespace

ShelfPacker::ShelfPacker(int side) : side_(side) {}

std::optional<ShelfPacker::Place> ShelfPacker::takeFrom(int shelf, int w, int h) {
    Shelf& s = shelves_[static_cast<size_t>(shelf)];
    const int need = roundUp(w, kWidthStep);
    for (size_t i = 0; i < s.free.size(); ++i) {
        Span& span = s.free[i];
        if (span.w < need) continue;
        const Place place{span.x, s.y, w, h, shelf};
        span.x += need;
        span.w -= need;
        if (span.w == 0) s.free.erase(s.free.begin() + static_cast<std::ptrdiff_t>(i));
        ++s.live;
        ++live_;
        return place;
    }
    return std::nullopt;
}

std::optional<ShelfPacker::Place> ShelfPacker::allocate(int w, int h) {
    if (w <= 0 || h <= 0 || w > side_ || h > side_) return std::nullopt;
    const int shelfH = roundUp(h, kHeightStep);
    // The lowest shelf that holds it without wasting more than half its height again.
    int best = -1;
    for (size_t i = 0; i < shelves_.size(); ++i) {
        const Shelf& s = shelves_[i];
        if (s.h < h || s.h > shelfH + shelfH / 2) continue;
        if (best >= 0 && shelves_[static_cast<size_t>(best)].h <= s.h) continue;
        bool room = false;
        for (const Span& span : s.free) room = room || span.w >= roundUp(w, kWidthStep);
        if (room) best = static_cast<int>(i);
    }
    if (best >= 0) return takeFrom(best, w, h);
    if (top_ + shelfH > side_) return std::nullopt;
    shelves_.push_back({top_, shelfH, {{0, side_}}, 0});
    top_ += shelfH;
    return takeFrom(static_cast<int>(shelves_.size()) - 1, w, h);
}

void ShelfPacker::release(const Place& place) {
    if (place.shelf < 0 || static_cast<size_t>(place.shelf) >= shelves_.size()) return;
    Shelf& s = shelves_[static_cast<size_t>(place.shelf)];
    const Span back{place.x, roundUp(place.w, kWidthStep)};
    auto at = std::lower_bound(s.free.begin(), s.free.end(), back.x,
                               [](const Span& a, int x) { return a.x < x; });
    at = s.free.insert(at, back);
    // Merge with the stretch after, then with the one before.
    if (at + 1 != s.free.end() && at->x + at->w == (at + 1)->x) {
        at->w += (at + 1)->w;
        s.free.erase(at + 1);
    }
    if (at != s.free.begin() && (at - 1)->x + (at - 1)->w == at->x) {
        (at - 1)->w += at->w;
        s.free.erase(at);
    }
    --s.live;
    --live_;
    // Empty shelves at the bottom give their rows back.
    while (!shelves_.empty() && shelves_.back().live == 0) {
        top_ = shelves_.back().y;
        shelves_.pop_back();
    }
}

}  // namespace engine

// atlas.h: places small pictures side by side in one square page, so drawings of different
// pictures can share one texture and go to the GPU as one batch. Places are handed out and
// taken back in any order (labels come and go as their texts change).
//
// The page is cut into shelves, full-width rows stacked from the top; a shelf's height fits
// the first picture placed in it (rounded up), later pictures of about that height go side by
// side in it. A shelf keeps its free stretches, merged as places come back, so a picture
// replaced by one of about the same size (a clock label) takes its place again. Empty shelves
// at the bottom go back to the free space below the shelves.
#pragma once

#include <optional>
#include <vector>

namespace engine {

class ShelfPacker {
  public:
    /// A placed rectangle; x, y, w, h as asked for (the shelf may hold a little more).
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
        int shelf = -1;
    };

    explicit ShelfPacker(int side);
    /// A place for a w x h rectangle, or nothing when the page has no room for it.
    std::optional<Place> allocate(int w, int h);
    /// Gives a place back (one that allocate() handed out and not given back yet).
    void release(const Place& place);
    /// Whether every place has been given back.
    bool empty() const { return live_ == 0; }
    int side() const { return side_; }
    /// The height of the page that shelves take (the rest is free below them).
    int shelvesHeight() const { return top_; }

  private:
    struct Span {
        int x, w;
    };
    struct Shelf {
        int y, h;
        std::vector<Span> free;  // sorted by x, never touching
        int live = 0;
    };

    static int roundUp(int v, int step) { return (v + step - 1) / step * step; }
    std::optional<Place> takeFrom(int shelf, int w, int h);

    int side_;
    int top_ = 0;
    int live_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace engine

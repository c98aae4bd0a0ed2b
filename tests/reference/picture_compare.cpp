// picture_compare.cpp: the comparison and the pictures of a failed one.
#include "tests/reference/picture_compare.h"

#include <algorithm>  // max, min
#include <cstdlib>    // abs
#include <cstring>    // memcpy of rows

namespace reference_test {

namespace {

// Pixels lie row by row, four bytes each: in a picture 6 wide, x 3 and y 1 give byte (6 + 3) * 4 =
// 36. Neither overload checks its range, so callers must keep x and y inside the picture.
const uint8_t* pixelAt(const engine::Image& img, int x, int y) {
    return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

uint8_t* pixelAt(engine::Image& img, int x, int y) {
    return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
}

// The largest difference of one channel between two pixels.
int channelStep(const uint8_t* a, const uint8_t* b) {
    int step = 0;
    for (int c = 0; c < 4; ++c) step = std::max(step, std::abs(int(a[c]) - int(b[c])));
    return step;
}

// The signs are tested first because a negative size cast to size_t would wrap to a huge number.
// Passing this check is what makes pixelAt's indexing stay within rgba.
bool wellFormed(const engine::Image& img) {
    return img.width >= 0 && img.height >= 0 &&
           img.rgba.size() == static_cast<size_t>(img.width) * img.height * 4;
}

}  // namespace

PictureDifference comparePictures(const engine::Image& reference, const engine::Image& actual,
                                  int channelTolerance) {
    PictureDifference d;
    d.sameSize = wellFormed(reference) && wellFormed(actual) && reference.width == actual.width &&
                 reference.height == actual.height;
    // Leaving pixels at 0 makes share() report 1, a complete mismatch.
    if (!d.sameSize) return d;
    d.pixels = static_cast<int64_t>(reference.width) * reference.height;
    for (int y = 0; y < reference.height; ++y) {
        for (int x = 0; x < reference.width; ++x) {
            const int step = channelStep(pixelAt(reference, x, y), pixelAt(actual, x, y));
            // Steps within the tolerance are recorded too, so largestStep can be above 0 while
            // differing is 0.
            d.largestStep = std::max(d.largestStep, step);
            // Strictly greater: with a tolerance of 16, a step of 16 passes and 17 counts.
            if (step > channelTolerance) ++d.differing;
        }
    }
    return d;
}

bool withinTolerance(const PictureDifference& d, double maxShare) {
    // sameSize is tested on its own because a maxShare of 1 would otherwise accept pictures of
    // different sizes.
    return d.sameSize && d.share() <= maxShare;
}

engine::Image sideBySide(const engine::Image& reference, const engine::Image& actual) {
    engine::Image out;
    out.width = reference.width + actual.width;
    out.height = std::max(reference.height, actual.height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    const auto place = [&out](const engine::Image& img, int left) {
        // A picture whose bytes do not match its size leaves its part transparent.
        if (!wellFormed(img)) return;
        // Copied by rows, since a row of out is wider than one of img when both pictures have
        // width.
        for (int y = 0; y < img.height; ++y)
            std::memcpy(pixelAt(out, left, y), pixelAt(img, 0, y),
                        static_cast<size_t>(img.width) * 4);
    };
    place(reference, 0);
    place(actual, reference.width);
    return out;
}

engine::Image differencePicture(const engine::Image& reference, const engine::Image& actual,
                                int channelTolerance) {
    engine::Image out;
    out.width = std::max(reference.width, actual.width);
    out.height = std::max(reference.height, actual.height);
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    const bool refOk = wellFormed(reference), actOk = wellFormed(actual);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            // A malformed picture covers nothing here, so the whole result turns red.
            const bool inRef = refOk && x < reference.width && y < reference.height;
            const bool inAct = actOk && x < actual.width && y < actual.height;
            uint8_t* o = pixelAt(out, x, y);
            // The bounds come first, so pixelAt is never called outside either picture.
            if (inRef && inAct &&
                channelStep(pixelAt(reference, x, y), pixelAt(actual, x, y)) <= channelTolerance) {
                const uint8_t* r = pixelAt(reference, x, y);
                // The average cut to a third plus 64 stays within 64 to 149, well apart from the
                // red: 10, 20, 30 average 20, giving 6 + 64 = 70.
                const auto grey = static_cast<uint8_t>((r[0] + r[1] + r[2]) / 3 / 3 + 64);
                o[0] = o[1] = o[2] = grey;
            } else {
                o[0] = 255;
                o[1] = o[2] = 0;
            }
            o[3] = 255;
        }
    }
    return out;
}

}  // namespace reference_test

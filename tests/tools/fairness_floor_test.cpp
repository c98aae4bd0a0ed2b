// The fairness floor of the hidden objects, checked on the generated asset tree as the game
// draws it: the scene picture at half scale (the 1x view), the objects on it in object order
// (a later one above an earlier one), the bottom panel over the lower edge, and the tap that
// finds an object (its own box or the 1.1 x hit-area box around its centre, the lower-numbered
// object winning where two meet).
// Depends on GoogleTest, picture_reading.hpp, layout_csv.hpp and the generator's colour_lab.hpp;
// skips when the asset tree has not been generated.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "colour_lab.hpp"
#include "layout_csv.hpp"
#include "picture_reading.hpp"

using frostlark::testing::Decoded;
using frostlark::testing::LayoutRow;

namespace {

const std::string kAssets = FROSTLARK_ASSETS_DIR;
constexpr int kPictureWidth = 2800, kPictureHeight = 1536;

// The part of the picture every screen shape can show: a 4:3 screen puts the picture's left
// edge 188 design units (376 picture pixels) off screen and shows 1024 design units of it.
constexpr int kPanX0 = 376, kPanX1 = 376 + 2048;
// The bottom panel (184 pixels at half scale, centred 45 design units up, or 110 on a tall
// phone whose layer is stretched 1.2 times upwards) hides the picture below these lines at
// 1x: picture pixels from the bottom.
constexpr int kPanelTopWide = 2 * (45 + 46);   // 4:3 and 16:9 screens
constexpr int kPanelTopTall = 2 * (110 + 46);  // tall phones
// At the 1x view one screen pixel of a 1024-unit-wide design is two picture pixels.
constexpr int kLeastVisiblePixels = 300;  // at 1x
constexpr int kLeastSide = 12;            // at 1x, the smaller side of the object's solid part
// Mean CIE76 colour difference from the ground an object covers; 2 is just visible, 12 is
// plain at a glance.
constexpr double kLeastDeltaE = 12.0;
// The tap size asked by phone touch guidelines: 48 dp, 7.6 mm.
constexpr double kLeastTapMm = 48.0 / 160.0 * 25.4;

// A reference screen of each aspect class, and how many of its pixels one picture pixel takes
// when zoomed to 2x (design scale x the play layer's scale x 0.5 picture scale x 2 zoom).
struct Screen {
    const char* name;
    double widthPx, heightPx, diagonalInches;
    double layerScaleX, layerScaleY;
};
constexpr Screen kScreens[] = {
    {"tall phone 2340x1080, 6.4 in", 2340, 1080, 6.4, 0.75, 1.2},
    {"phone 1920x1080, 5.5 in", 1920, 1080, 5.5, 0.75, 1.0},
    {"tablet 2048x1536, 9.7 in", 2048, 1536, 9.7, 1.0, 1.0},
};

std::string objectPath(int scene, int object) {
    return kAssets + "/Level" + std::to_string(scene) + "_obj_" + std::to_string(object) + ".png";
}

struct Object {
    int number = 0, x = 0, y = 0;  // layout centre, picture pixels, y up
    Decoded picture;
    int left() const { return static_cast<int>(std::lround(x - picture.width / 2.0)); }
    int top() const {  // rows from the picture's top
        return static_cast<int>(std::lround((kPictureHeight - y) - picture.height / 2.0));
    }
    bool solid(int px, int row) const {  // picture pixel (px, row from top)
        const int ox = px - left(), oy = row - top();
        if (ox < 0 || oy < 0 || ox >= picture.width || oy >= picture.height) return false;
        return picture.rgbaBytes[(static_cast<size_t>(oy) * picture.width + ox) * 4 + 3] >= 128;
    }
};

struct Scene {
    Decoded picture;
    std::vector<Object> objects;  // in object order
};

class FairnessFloor : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        struct stat st;
        if (stat((kAssets + "/PA_LvlBG_1.jpg").c_str(), &st) != 0) return;
        std::string header;
        int bad = 0;
        for (const LayoutRow& r :
             frostlark::testing::layoutRowsRead(kAssets + "/layout.csv", header, bad)) {
            Scene& s = scenes()[r.scene];
            Object o;
            o.number = r.object;
            o.x = r.x;
            o.y = r.y;
            if (!frostlark::testing::pngRead(objectPath(r.scene, r.object), o.picture)) continue;
            s.objects.push_back(std::move(o));
        }
        for (auto& [number, s] : scenes()) {
            std::sort(s.objects.begin(), s.objects.end(),
                      [](const Object& a, const Object& b) { return a.number < b.number; });
            frostlark::testing::jpegRead(kAssets + "/PA_LvlBG_" + std::to_string(number) + ".jpg",
                                         s.picture);
        }
        frostlark::testing::pngRead(objectPath(1, 8), hitArea());
    }
    static std::map<int, Scene>& scenes() {
        static std::map<int, Scene> all;
        return all;
    }
    static Decoded& hitArea() {
        static Decoded d;
        return d;
    }
    void SetUp() override {
        if (scenes().empty()) {
            GTEST_SKIP() << "no generated scene pictures in " << kAssets
                         << " (build the assets_scenes target first)";
        }
        ASSERT_EQ(scenes().size(), 35u);
        size_t objects = 0;
        for (const auto& [number, s] : scenes()) {
            ASSERT_GT(s.picture.width, 0) << "scene " << number << " has no picture";
            objects += s.objects.size();
        }
        ASSERT_EQ(objects, 675u) << "an object picture is missing or unreadable";
    }
};

TEST_F(FairnessFloor, EveryObjectLiesInsideThePanAreaAndAboveTheBottomPanel) {
    for (const auto& [number, s] : scenes()) {
        for (const Object& o : s.objects) {
            const int bottom = o.y - o.picture.height / 2;
            EXPECT_GE(o.left(), kPanX0) << "scene " << number << " object " << o.number;
            EXPECT_LE(o.left() + o.picture.width, kPanX1)
                << "scene " << number << " object " << o.number;
            EXPECT_GE(bottom, kPanelTopWide) << "scene " << number << " object " << o.number;
            EXPECT_GE(o.top(), 0) << "scene " << number << " object " << o.number;
        }
    }
}

// Visible at 1x: solid, at least three quarters of it not under a later object, and enough of
// it inside the part every screen shows and above the bottom panel of every screen.
TEST_F(FairnessFloor, EveryObjectShowsEnoughOfItselfAtThe1xViewAndIsMostlyUncovered) {
    for (const auto& [number, s] : scenes()) {
        for (size_t i = 0; i < s.objects.size(); ++i) {
            const Object& o = s.objects[i];
            long visible = 0, covered = 0;
            int x0 = kPictureWidth, x1 = -1, y0 = kPictureHeight, y1 = -1;
            for (int row = o.top(); row < o.top() + o.picture.height; ++row) {
                for (int px = o.left(); px < o.left() + o.picture.width; ++px) {
                    if (!o.solid(px, row)) continue;
                    x0 = std::min(x0, px);
                    x1 = std::max(x1, px);
                    y0 = std::min(y0, row);
                    y1 = std::max(y1, row);
                    bool under = false;
                    for (size_t j = i + 1; j < s.objects.size() && !under; ++j) {
                        under = s.objects[j].solid(px, row);
                    }
                    covered += under;
                    const bool shown =
                        px >= kPanX0 && px < kPanX1 && kPictureHeight - row > kPanelTopTall;
                    visible += shown && !under;
                }
            }
            const std::string what =
                "scene " + std::to_string(number) + " object " + std::to_string(o.number);
            long solid = 0;
            for (int row = o.top(); row < o.top() + o.picture.height; ++row) {
                for (int px = o.left(); px < o.left() + o.picture.width; ++px) {
                    solid += o.solid(px, row);
                }
            }
            EXPECT_LE(covered * 4, solid)
                << what << " is more than a quarter covered by later objects (" << covered << " of "
                << solid << " pixels)";
            // Four picture pixels make one screen pixel at 1x.
            EXPECT_GE(visible / 4, kLeastVisiblePixels) << what;
            EXPECT_GE(std::min(x1 - x0 + 1, y1 - y0 + 1) / 2, kLeastSide) << what;
        }
    }
}

TEST_F(FairnessFloor, EveryObjectDiffersClearlyInColourFromTheGroundItCovers) {
    double lowest = 1e9;
    std::string lowestWhat;
    for (const auto& [number, s] : scenes()) {
        for (const Object& o : s.objects) {
            double sum = 0;
            long n = 0;
            for (int oy = 0; oy < o.picture.height; ++oy) {
                for (int ox = 0; ox < o.picture.width; ++ox) {
                    const unsigned char* p =
                        &o.picture.rgbaBytes[(static_cast<size_t>(oy) * o.picture.width + ox) * 4];
                    if (p[3] < 128) continue;
                    const unsigned char* q =
                        &s.picture.rgbaBytes[(static_cast<size_t>(o.top() + oy) * s.picture.width +
                                              o.left() + ox) *
                                             4];
                    const auto a =
                        frostlark::scenes::labOf(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0);
                    const auto b =
                        frostlark::scenes::labOf(q[0] / 255.0, q[1] / 255.0, q[2] / 255.0);
                    sum += std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                     (a[2] - b[2]) * (a[2] - b[2]));
                    ++n;
                }
            }
            const double deltaE = n ? sum / n : 0;
            const std::string what =
                "scene " + std::to_string(number) + " object " + std::to_string(o.number);
            EXPECT_GE(deltaE, kLeastDeltaE) << what << " blends into the ground under it";
            if (deltaE < lowest) {
                lowest = deltaE;
                lowestWhat = what;
            }
        }
    }
    RecordProperty("lowest_delta_e", std::to_string(lowest) + " (" + lowestWhat + ")");
}

// Zoomed to 2x on each reference screen, a square of the guideline's size around the object's
// centre finds that object and no other.
TEST_F(FairnessFloor, EveryObjectCanBeTappedAtTheGuidelineSizeWhenZoomedIn) {
    ASSERT_GT(hitArea().width, 0);
    for (const Screen& screen : kScreens) {
        const double ppi = std::hypot(screen.widthPx, screen.heightPx) / screen.diagonalInches;
        // Screen pixels per picture pixel at 2x, along each axis.
        const double perX = screen.widthPx / 1024.0 * screen.layerScaleX * 0.5 * 2;
        const double perY = screen.heightPx / 768.0 * screen.layerScaleY * 0.5 * 2;
        const double halfX = kLeastTapMm / 25.4 * ppi / perX / 2;
        const double halfY = kLeastTapMm / 25.4 * ppi / perY / 2;
        for (const auto& [number, s] : scenes()) {
            struct Box {
                double x0, y0, x1, y1;
            };
            std::vector<Box> taps;
            for (const Object& o : s.objects) {
                const double hw = std::max(o.picture.width, hitArea().width) / 2.0,
                             hh = std::max(o.picture.height, hitArea().height) / 2.0;
                const double hx = std::max(hw, hitArea().width * 1.1 / 2.0),
                             hy = std::max(hh, hitArea().height * 1.1 / 2.0);
                taps.push_back({o.x - hx, o.y - hy, o.x + hx, o.y + hy});
            }
            for (size_t i = 0; i < s.objects.size(); ++i) {
                const Object& o = s.objects[i];
                const Box want{o.x - halfX, o.y - halfY, o.x + halfX, o.y + halfY};
                const Box& own = taps[i];
                const std::string what = std::string(screen.name) + ": scene " +
                                         std::to_string(number) + " object " +
                                         std::to_string(o.number);
                EXPECT_TRUE(want.x0 >= own.x0 && want.x1 <= own.x1 && want.y0 >= own.y0 &&
                            want.y1 <= own.y1)
                    << what << ": its tap area is smaller than " << kLeastTapMm << " mm";
                for (size_t j = 0; j < i; ++j) {
                    const Box& b = taps[j];
                    const bool takes =
                        want.x0 < b.x1 && b.x0 < want.x1 && want.y0 < b.y1 && b.y0 < want.y1;
                    EXPECT_FALSE(takes)
                        << what << ": object " << s.objects[j].number << " takes taps meant for it";
                }
            }
        }
    }
}

}  // namespace

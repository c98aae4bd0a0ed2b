// reference_pictures_test.cpp: a few screens of the game drawn by the runner program at a
// fixed seed, compared with the pictures stored in tests/reference/pictures within a
// tolerance, so that a change to what is drawn shows up as a failed comparison; and the
// comparison itself on small made-up pictures.
//
// The screens and the way there are in screens.txt. A failed comparison writes the reference
// and the new picture side by side (<screen>-side-by-side.png) and the pixels that differ in
// red (<screen>-difference.png) into FROSTLARK_REFERENCE_OUT in the build folder.
// When a drawing change is meant (new art, a moved button), the pictures are made again with
//   FROSTLARK_UPDATE_REFERENCES=1 ctest --preset ci -R ReferencePictures
// which writes the runner's screens over the stored ones (then look at them, and commit).
//
// FROSTLARK_SIM names the runner,
// FROSTLARK_REFERENCE_DIR the stored pictures and the script, FROSTLARK_ASSETS_DIR the assets.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl_image_decode.h"
#include "tests/reference/picture_compare.h"
#include "tests/runner/sim_child.h"

namespace {

namespace fs = std::filesystem;
using engine::Image;
using reference_test::comparePictures;
using reference_test::PictureDifference;

// A channel may be this far off (0-255) and this share of the pixels may differ: the runner
// draws with SDL's software renderer, whose rounding may move by a step between library
// versions, while a moved, missing or recoloured element changes far more pixels than this.
constexpr int kChannelTolerance = 16;
constexpr double kMaxDifferingShare = 0.0025;

const char* const kScreens[] = {"main-menu", "level-select", "play-hint", "play-zoomed",
                                "pause-popup"};

bool updating() {
    const char* v = std::getenv("FROSTLARK_UPDATE_REFERENCES");
    return v != nullptr && std::string(v) == "1";
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// --- the game's screens ----------------------------------------------------------------------

class ReferencePictures : public ::testing::TestWithParam<const char*> {
  protected:
    /// The runner plays screens.txt once a run of this program, for all its screens (ctest runs
    /// each screen in a program run of its own).
    static void SetUpTestSuite() {
        work_ = fs::temp_directory_path() /
                ("frostlark-reference-pictures-" + std::to_string(::getpid()));
        fs::remove_all(work_);
        fs::create_directories(work_);
        const std::vector<std::string> args = {"--assets", FROSTLARK_ASSETS_DIR,
                                               "--store",  (work_ / "store").string(),
                                               "--seed",   "1",
                                               "--date",   "2026-12-24",
                                               "--frame",  "512x384"};
        const std::string script = readFile(fs::path(FROSTLARK_REFERENCE_DIR) / "screens.txt");
        run_ = new runner_test::SimResult(
            runner_test::runSimChild(FROSTLARK_SIM, args, script, work_));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    static fs::path work_;
    static runner_test::SimResult* run_;
};

fs::path ReferencePictures::work_;
runner_test::SimResult* ReferencePictures::run_ = nullptr;

TEST_P(ReferencePictures, ScreenMatchesItsStoredPicture) {
    ASSERT_NE(run_, nullptr);
    ASSERT_EQ(run_->exitCode, 0) << run_->err;
    const std::string screen = GetParam();
    const fs::path shot = work_ / (screen + ".png");
    const fs::path stored = fs::path(FROSTLARK_REFERENCE_DIR) / "pictures" / (screen + ".png");
    std::string error;
    const auto actual = engine::decodeImageFile(shot, &error);
    ASSERT_TRUE(actual.has_value()) << "the runner's screenshot " << shot << ": " << error;

    if (updating()) {
        fs::create_directories(stored.parent_path());
        ASSERT_TRUE(engine::writePng(stored, *actual)) << "cannot write " << stored;
        std::cout << "reference picture made again: " << stored.string() << "\n";
        return;
    }
    const auto reference = engine::decodeImageFile(stored, &error);
    ASSERT_TRUE(reference.has_value())
        << "no reference picture " << stored << " (" << error
        << "); make it with FROSTLARK_UPDATE_REFERENCES=1 ctest --preset ci -R ReferencePictures";

    const fs::path out(FROSTLARK_REFERENCE_OUT);
    const fs::path both = out / (screen + "-side-by-side.png");
    const fs::path diff = out / (screen + "-difference.png");
    const PictureDifference d = comparePictures(*reference, *actual, kChannelTolerance);
    if (reference_test::withinTolerance(d, kMaxDifferingShare)) {
        std::error_code ec;  // the pictures of an earlier failure are out of date
        fs::remove(both, ec);
        fs::remove(diff, ec);
        return;
    }
    fs::create_directories(out);
    engine::writePng(both, reference_test::sideBySide(*reference, *actual));
    engine::writePng(diff,
                     reference_test::differencePicture(*reference, *actual, kChannelTolerance));
    ADD_FAILURE() << screen << " differs from its reference picture: "
                  << (d.sameSize ? "" : "the sizes differ (") << reference->width << "x"
                  << reference->height << " stored, " << actual->width << "x" << actual->height
                  << " drawn" << (d.sameSize ? "" : ")") << "; " << d.differing << " of "
                  << d.pixels << " pixels differ (at most " << kMaxDifferingShare * 100
                  << "% may), the largest step " << d.largestStep << ".\nReference left, "
                  << "drawn right: " << both.string()
                  << "\nDiffering pixels in red: " << diff.string()
                  << "\nIf the change is meant: FROSTLARK_UPDATE_REFERENCES=1 ctest --preset ci "
                     "-R ReferencePictures";
}

INSTANTIATE_TEST_SUITE_P(Screens, ReferencePictures, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             std::erase(name, '-');
                             return name;
                         });

// --- the comparison ---------------------------------------------------------------------------

/// A w x h picture of one colour.
Image filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    Image img{w, h, {}};
    for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, a});
    return img;
}

/// img with the first n pixels (in reading order) changed by step on one channel.
Image withChangedPixels(Image img, int n, int channel, int step) {
    for (int i = 0; i < n; ++i) {
        uint8_t& v = img.rgba[static_cast<size_t>(i) * 4 + channel];
        v = static_cast<uint8_t>(v + step);
    }
    return img;
}

struct CompareCase {
    const char* what;
    Image actual;
    int expectedDiffering;
    bool expectedWithin;
};

TEST(PictureComparison, CountsPixelsBeyondTheToleranceOnAnyChannelAndSizesMustMatch) {
    // 10 x 10 = 100 pixels of grey 100; tolerance 16 a channel, at most 3% may differ.
    const Image reference = filled(10, 10, 100, 100, 100);
    const std::vector<CompareCase> cases{
        {"identical", reference, 0, true},
        {"every pixel off by the tolerance", withChangedPixels(reference, 100, 0, 16), 0, true},
        {"three pixels one step beyond", withChangedPixels(reference, 3, 1, 17), 3, true},
        {"four pixels one step beyond", withChangedPixels(reference, 4, 2, 17), 4, false},
        {"alpha counts like a colour", withChangedPixels(reference, 5, 3, -100), 5, false},
        {"all pixels far off", filled(10, 10, 200, 100, 100), 100, false},
        {"a different size", filled(10, 9, 100, 100, 100), 0, false},
    };
    for (const CompareCase& c : cases) {
        const PictureDifference d = comparePictures(reference, c.actual, 16);
        EXPECT_EQ(d.differing, c.expectedDiffering) << c.what;
        EXPECT_EQ(reference_test::withinTolerance(d, 0.03), c.expectedWithin) << c.what;
    }
}

TEST(PictureComparison, FailurePicturesShowBothSidesAndTheDifferingPixelsInRed) {
    const Image reference = filled(3, 2, 10, 20, 30);
    const Image actual = withChangedPixels(filled(3, 2, 10, 20, 30), 1, 0, 100);

    const Image both = reference_test::sideBySide(reference, actual);
    ASSERT_EQ(both.width, 6);
    ASSERT_EQ(both.height, 2);
    EXPECT_EQ(both.rgba[0], 10);                // reference's first pixel on the left
    EXPECT_EQ(both.rgba[3 * 4], 110);           // the drawn first pixel on the right
    EXPECT_EQ(both.rgba[(6 + 3) * 4 + 2], 30);  // second row, right side

    const Image diff = reference_test::differencePicture(reference, actual, 16);
    ASSERT_EQ(diff.width, 3);
    ASSERT_EQ(diff.height, 2);
    const auto px = [&diff](int i) {
        return std::vector<int>(diff.rgba.begin() + i * 4, diff.rgba.begin() + i * 4 + 4);
    };
    EXPECT_EQ(px(0), (std::vector<int>{255, 0, 0, 255}));  // the changed pixel
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(px(i)[0], px(i)[1]) << i;  // grey where they agree
        EXPECT_NE(px(i)[0], 255) << i;
    }
    // Where only one picture has pixels, they count as differing.
    const Image wider = reference_test::differencePicture(reference, filled(4, 2, 10, 20, 30), 16);
    ASSERT_EQ(wider.width, 4);
    EXPECT_EQ(wider.rgba[3 * 4], 255);
    EXPECT_EQ(wider.rgba[3 * 4 + 1], 0);
}

}  // namespace

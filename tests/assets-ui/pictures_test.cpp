// Interface pictures: every picture the screens load exists, decodes, is not blank, and has a
// pixel size that fits where the screens place it; paired pictures line up.
// Depends on asset_files and GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "asset_files.hpp"

namespace frostlark::ui_test {
namespace {

// Size bounds (pixels, inclusive) and why, taken from where each picture is placed.
struct SizeRule {
    std::string name;
    int minW, maxW, minH, maxH;
};

const std::vector<SizeRule>& sizeRules() {
    static const std::vector<SizeRule> rules = {
        // Backgrounds and the dimmer cover the widest layer: 1024 / 0.68 = 1506 units on the
        // level select, 1024 / 0.78 = 1313 on the main menu (LS_BG is drawn at 1.25).
        {"MS_BG.png", 1313, 1800, 768, 1100},
        {"LS_BG.png", 1205, 1600, 615, 900},
        {"MsgBG.png", 1506, 2048, 768, 1100},
        // Half-scale bottom panel: children at x 645..2155 and y 92 of its own pixels.
        {"PA_BtmPanel.png", 2400, 3000, 170, 200},
        {"PA_ObjPanel.png", 130, 190, 130, 180},  // items at (70, 70), 100 px; 195 px apart
        {"PA_TimeP.png", 170, 260, 130, 180},     // count at (150, 45), marker at (25, 125)
        {"PA_LevelP.png", 170, 260, 130, 180},
        {"PA_HintPanel.png", 170, 260, 130, 180},
        {"PA_ScorePanel.png", 170, 260, 130, 180},
        {"PauseBtn.png", 80, 180, 80, 180},  // between the fifth slot and the hint button
        {"CloseNormal.png", 30, 90, 30, 90},
        {"HintCir.png", 160, 320, 160, 320},  // rings objects of 70..150 picture pixels
        {"WrongC.png", 50, 140, 50, 140},
        {"InfoPop.png", 400, 480, 170, 240},   // title (211, 139), text (211, 65), 350 wide
        {"MsgPop.png", 470, 540, 310, 380},    // title (250, 270), OK (250, 70)
        {"MsgOkay.png", 135, 220, 50, 110},    // holds "OKAY" fitted to 125
        {"LC_Popup.png", 440, 560, 330, 420},  // stars at 260, buttons at 90, w/5 apart
        {"LC_StarB.png", 50, 80, 50, 80},      // star centres 80 apart
        {"LC_StarF.png", 50, 80, 50, 80},
        {"LC_Btn1.png", 80, 140, 36, 70},
        {"UI_Next.png", 56, 75, 56, 75},  // pause popup buttons are 75 px apart
        {"UI_Replay.png", 56, 75, 56, 75},
        {"UI_Menu.png", 56, 75, 56, 75},
        {"UI_Resume.png", 56, 75, 56, 75},
        // 0.6 on the result popup, 100 units from the menu button's centre (a 72-pixel button).
        {"ShopPanBtn8.png", 110, 213, 100, 170},
        {"SettingPop.png", 280, 310, 205, 245},  // close button at (285, 200)
        {"Pause_On.png", 70, 120, 36, 60},
        {"Pause_Off.png", 70, 120, 36, 60},
        {"LC_Close.png", 36, 70, 36, 70},
        {"P_Close.png", 40, 90, 40, 90},
        {"RatePopupLbl.png", 300, 560, 60, 130},
        {"RatePopupRateUsBtn.png", 120, 187, 48, 90},  // 1.2 at x 400 and 625
        {"RatePopupNoBtn.png", 120, 187, 48, 90},
        {"MS_Title.png", 600, 900, 160, 300},
        {"MS_Magnify.png", 150, 360, 150, 360},
        {"MS_Play.png", 130, 220, 130, 220},
        {"MS_BtnB.png", 340, 460, 80, 110},   // hint label at (220, 48), 200 wide
        {"MS_HintB.png", 130, 200, 70, 140},  // count at (112, 25)
        {"MS_Setting.png", 56, 80, 56, 80},   // rate and share are 80 apart
        {"MS_Rate.png", 56, 80, 56, 80},
        {"MS_Share.png", 56, 80, 56, 80},
        {"LS_LvlBtn.png", 150, 206, 110, 143},  // 0.8 on a 165 x 115 grid; stars at y 100
        {"LS_SStar0.png", 24, 28, 18, 28},      // the fill sits at (13, 10)
        {"LS_SStar1.png", 16, 32, 16, 32},
        {"LS_Hint.png", 50, 96, 50, 96},
        {"BackBtn.png", 60, 120, 60, 120},
        {"P1_Btn.png", 100, 170, 100, 170},
        {"P2_Btn.png", 100, 170, 100, 170},
        {"P3_Btn.png", 100, 170, 100, 170},
        {"P4_Btn.png", 100, 170, 100, 170},
        {"P1_Size1.png", 960, 1010, 470, 520},  // close at (940, 444)
        {"P2_Size1.png", 960, 1010, 470, 520},
        {"P3_Size1.png", 960, 1010, 470, 520},
        {"P4_Size1.png", 960, 1010, 470, 520},
        {"P1_Size2.png", 860, 910, 620, 670},  // close at (840, 594)
        {"P2_Size2.png", 860, 910, 620, 670},
        {"P3_Size2.png", 860, 910, 620, 670},
        {"P4_Size2.png", 860, 910, 620, 670},
    };
    return rules;
}

class UiPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        if (assetsDir().empty()) GTEST_SKIP() << "assets not generated: build target assets_ui";
    }
    Rgba load(const std::string& name) {
        Rgba img;
        std::string error;
        EXPECT_TRUE(pngRead(assetPath(name), img, error)) << error;
        return img;
    }
};

double coverage(const Rgba& img) {
    size_t opaque = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) opaque += img.alpha(x, y) > 16;
    }
    return static_cast<double>(opaque) / (static_cast<double>(img.width) * img.height);
}

TEST_F(UiPictures, EveryPictureDecodesWithASizeThatFitsItsPlace) {
    for (const SizeRule& r : sizeRules()) {
        SCOPED_TRACE(r.name);
        Rgba img = load(r.name);
        if (img.px.empty()) continue;
        EXPECT_GE(img.width, r.minW);
        EXPECT_LE(img.width, r.maxW);
        EXPECT_GE(img.height, r.minH);
        EXPECT_LE(img.height, r.maxH);
        EXPECT_GT(coverage(img), 0.03) << "almost nothing drawn";
    }
}

// Edges of a picture that may carry paint, and why; every other edge of every picture above
// must be fully transparent, so no soft shadow or glow is cut off into a faint box.
struct PaintedEdges {
    std::string name;
    bool top, bottom, left, right;
};

const std::vector<PaintedEdges>& paintedEdges() {
    static const std::vector<PaintedEdges> edges = {
        {"MS_BG.png", true, true, true, true},  // backgrounds and the dimmer cover the screen
        {"LS_BG.png", true, true, true, true},
        {"MsgBG.png", true, true, true, true},
        {"PA_BtmPanel.png", false, true, false, false},  // stands on the screen's bottom edge
        // No shadow: the empty socket's lower tips touch its bottom row; its size is fixed by
        // the filled star placed on it at a fixed offset.
        {"LS_SStar0.png", false, true, false, false},
    };
    return edges;
}

struct EdgeInk {
    int top = 0, bottom = 0, left = 0, right = 0;  // pixels with any alpha
};

EdgeInk edgeInk(const Rgba& img) {
    EdgeInk e;
    for (int x = 0; x < img.width; ++x) {
        e.top += img.alpha(x, 0) > 0;
        e.bottom += img.alpha(x, img.height - 1) > 0;
    }
    for (int y = 0; y < img.height; ++y) {
        e.left += img.alpha(0, y) > 0;
        e.right += img.alpha(img.width - 1, y) > 0;
    }
    return e;
}

TEST_F(UiPictures, ShadowsAndGlowsEndInsideTheCanvas) {
    std::vector<std::string> names;
    for (const SizeRule& r : sizeRules()) names.push_back(r.name);
    // The particle textures' glows too: a cut glow shows each flake as a faint square.
    for (const char* t : {"snowflake.png", "sparkle.png", "star_particle.png"}) names.push_back(t);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Rgba img = load(name);
        if (img.px.empty()) continue;
        PaintedEdges allowed{name, false, false, false, false};
        for (const PaintedEdges& p : paintedEdges()) {
            if (p.name == name) allowed = p;
        }
        EdgeInk ink = edgeInk(img);
        EXPECT_TRUE(allowed.top || ink.top == 0) << ink.top << " painted pixels on the top edge";
        EXPECT_TRUE(allowed.bottom || ink.bottom == 0) << ink.bottom << " on the bottom edge";
        EXPECT_TRUE(allowed.left || ink.left == 0) << ink.left << " on the left edge";
        EXPECT_TRUE(allowed.right || ink.right == 0) << ink.right << " on the right edge";
    }
}

// Columns of the opaque body (alpha 200 and more): its first and last, -1 when there is none.
std::pair<int, int> bodyColumns(const Rgba& img) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width; ++x) {
        for (int y = 0; y < img.height; ++y) {
            if (img.alpha(x, y) >= 200) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(UiPictures, ButtonsStayCentredAcrossTheirCanvas) {
    // The screens centre these across their anchor and put their labels and stars at half the
    // width; a shadow margin on one side only would move the button off its place.
    for (const char* name :
         {"LS_LvlBtn.png", "ShopPanBtn8.png", "P1_Btn.png", "P2_Btn.png", "P3_Btn.png",
          "P4_Btn.png", "MS_Play.png", "UI_Next.png", "MsgOkay.png", "LC_Btn1.png"}) {
        SCOPED_TRACE(name);
        Rgba img = load(name);
        if (img.px.empty()) continue;
        auto [first, last] = bodyColumns(img);
        ASSERT_GE(first, 0);
        EXPECT_NEAR(first, img.width - 1 - last, 1);
    }
}

TEST_F(UiPictures, MarginsGoOnlyWhereTheLayoutAllows) {
    // Rows between the opaque body and the canvas edge; a margin where the screens place the
    // picture by that edge, or put children at fixed heights from it, moves what the player
    // sees. -1: no bound.
    struct Case {
        const char* name;
        int maxTopGap, maxBottomGap;
        const char* why;
    };
    const Case cases[] = {
        {"P1_Btn.png", -1, 6, "anchored at its bottom edge"},
        {"P4_Btn.png", -1, 6, "anchored at its bottom edge"},
        {"LS_LvlBtn.png", 6, 8, "number and stars at fixed heights from the bottom"},
        {"ShopPanBtn8.png", 6, 8, "anchored at 0.2 of its height on the menu, 0.5 on the popup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.why);
        Rgba img = load(c.name);
        if (img.px.empty()) continue;
        int first = -1, last = -1;
        for (int y = 0; y < img.height; ++y) {
            for (int x = 0; x < img.width; ++x) {
                if (img.alpha(x, y) >= 200) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
            }
        }
        ASSERT_GE(first, 0);
        EXPECT_TRUE(c.maxTopGap < 0 || first <= c.maxTopGap) << first << " rows above";
        EXPECT_TRUE(c.maxBottomGap < 0 || img.height - 1 - last <= c.maxBottomGap)
            << img.height - 1 - last << " rows below";
    }
}

TEST_F(UiPictures, ButtonBarFillsTheStationWithoutAButton) {
    // The menu's buttons sit at x 80 (settings), 240 (rate) and 320 (share) of the bar's
    // pixels, on its middle row; the station at 160 has no button, so the bar itself must
    // draw something there, not plain field. Compared with the field just right of the share
    // button (x 362..378), which is plain on these rows.
    Rgba bar = load("MS_BtnB.png");
    ASSERT_FALSE(bar.px.empty());
    ASSERT_EQ(bar.width, 400);
    auto at = [&](int x, int y, int c) {
        return static_cast<int>(
            bar.px[(static_cast<size_t>(y) * static_cast<size_t>(bar.width) + x) * 4 + c]);
    };
    const int cy = bar.height / 2;
    int drawn = 0, total = 0, plainDrawn = 0, plainTotal = 0;
    for (int y = cy - 14; y <= cy + 14; ++y) {
        const int ref = (at(370, y, 0) + at(370, y, 1) + at(370, y, 2)) / 3;
        auto differs = [&](int x) {
            return std::abs((at(x, y, 0) + at(x, y, 1) + at(x, y, 2)) / 3 - ref) > 24;
        };
        for (int x = 140; x <= 180; ++x) {
            ++total;
            drawn += differs(x);
        }
        for (int x = 362; x <= 378; ++x) {
            ++plainTotal;
            plainDrawn += differs(x);
        }
    }
    EXPECT_EQ(plainDrawn, 0) << "the reference field is not plain";
    EXPECT_GT(drawn, total / 8) << "the empty station is plain field";
}

TEST_F(UiPictures, ButtonsAndFramesHaveTransparentCorners) {
    for (const char* name : {"MsgPop.png", "LC_Popup.png", "PauseBtn.png", "MS_Play.png",
                             "UI_Next.png", "LS_LvlBtn.png", "SettingPop.png", "P1_Size2.png"}) {
        SCOPED_TRACE(name);
        Rgba img = load(name);
        if (img.px.empty()) continue;
        EXPECT_LT(img.alpha(0, 0), 40);
        EXPECT_LT(img.alpha(img.width - 1, 0), 40);
        EXPECT_LT(img.alpha(0, img.height - 1), 40);
        EXPECT_LT(img.alpha(img.width - 1, img.height - 1), 40);
    }
}

TEST_F(UiPictures, BackgroundsAreOpaqueAndTheDimmerIsTranslucent) {
    for (const char* name : {"MS_BG.png", "LS_BG.png"}) {
        Rgba img = load(name);
        if (img.px.empty()) continue;
        EXPECT_EQ(coverage(img), 1.0) << name;
    }
    Rgba dim = load("MsgBG.png");
    ASSERT_FALSE(dim.px.empty());
    for (int y = 0; y < dim.height; y += 97) {
        for (int x = 0; x < dim.width; x += 89) {
            EXPECT_GT(dim.alpha(x, y), 255 * 0.3);
            EXPECT_LT(dim.alpha(x, y), 255 * 0.9);
        }
    }
}

// A fill drawn over its frame must cover the frame's shape: a bar fill that reveals the star
// from the left would otherwise show the frame peeking out.
void expectCovers(const Rgba& fill, const Rgba& frame, int dx, int dy, double maxUncovered) {
    size_t frameShape = 0, uncovered = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.alpha(x, y) < 200) continue;
            ++frameShape;
            int fx = x - dx, fy = y - dy;
            bool inside = fx >= 0 && fy >= 0 && fx < fill.width && fy < fill.height;
            if (!inside || fill.alpha(fx, fy) < 128) ++uncovered;
        }
    }
    ASSERT_GT(frameShape, 0u);
    EXPECT_LE(static_cast<double>(uncovered) / static_cast<double>(frameShape), maxUncovered);
}

TEST_F(UiPictures, ResultStarFillMatchesItsFrame) {
    Rgba frame = load("LC_StarB.png"), fill = load("LC_StarF.png");
    ASSERT_FALSE(frame.px.empty() || fill.px.empty());
    EXPECT_EQ(frame.width, fill.width);
    EXPECT_EQ(frame.height, fill.height);
    expectCovers(fill, frame, 0, 0, 0.0);
}

TEST_F(UiPictures, SmallTileStarFillsItsSocket) {
    // The fill is centred at (13, 10) from the socket's bottom-left corner.
    Rgba socket = load("LS_SStar0.png"), fill = load("LS_SStar1.png");
    ASSERT_FALSE(socket.px.empty() || fill.px.empty());
    int left = static_cast<int>(13 - fill.width / 2.0 + 0.5);
    int top = static_cast<int>(socket.height - 10 - fill.height / 2.0 + 0.5);
    expectCovers(fill, socket, left, top, 0.05);
}

TEST_F(UiPictures, OverlayFramesShareTheClockFrameSize) {
    Rgba base = load("PA_TimeP.png");
    ASSERT_FALSE(base.px.empty());
    for (const char* name : {"PA_LevelP.png", "PA_HintPanel.png", "PA_ScorePanel.png"}) {
        Rgba img = load(name);
        EXPECT_EQ(img.width, base.width) << name;
        EXPECT_EQ(img.height, base.height) << name;
    }
    // The overlay lies above the clock digits: its middle must stay see-through.
    Rgba glass = load("PA_LevelP.png");
    EXPECT_LT(glass.alpha(glass.width / 2, glass.height / 2 + 10), 100);
}

}  // namespace
}  // namespace frostlark::ui_test

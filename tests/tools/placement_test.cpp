// Tests of where things rest and how they take the scene's light: the support a thing gets
// from where it rests, its size by depth, the moves that put objects on floor that shows,
// anywhere indoors, along their plank or in a line on one plank, and the tint, saturation
// and contact shadow every thing gets, and the stands compositions fill with their things.
// Depends on GoogleTest and the generator's placement and scene light modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "emoji_atlas.hpp"
#include "placement.hpp"
#include "scene_book.hpp"
#include "scene_catalog.hpp"
#include "scene_generator.hpp"
#include "scene_light.hpp"

using namespace frostlark::scenes;

namespace {

TEST(Placement, ASupportFollowsFromWhereAThingRests) {
    struct Case {
        const char* what;
        int scene;
        char32_t emoji;
        double x, restY;  // cairo pixels
        Support want;
    };
    // Scene 3 is a room whose floor begins at 1080; scene 24 a park whose snow begins at 900;
    // scene 29 a harbour with water from 620 to 962.
    const Case cases[] = {
        {"on the floor", 3, U'🧸', 1400, 1150, Support::Floor},
        {"just above the floor line", 3, U'🧸', 1400, 1060, Support::Floor},
        {"at table height", 3, U'🧸', 1400, 800, Support::Table},
        {"high on the wall", 3, U'🧸', 1400, 500, Support::Shelf},
        {"a bell near the ceiling", 3, U'🔔', 1400, 300, Support::Hanging},
        {"a teddy near the ceiling", 3, U'🧸', 1400, 300, Support::Shelf},
        {"in the snow", 24, U'🧣', 1400, 1000, Support::Floor},
        {"a bird above the snow", 24, U'🐦', 1400, 500, Support::Sky},
        {"a bell above the snow", 24, U'🔔', 1400, 500, Support::Hanging},
        {"a teddy above the snow", 24, U'🧸', 1400, 500, Support::Ledge},
        {"on the water", 29, U'🐟', 1400, 900, Support::Water},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(supportGuess(c.scene, c.emoji, c.x, c.restY), c.want) << c.what;
    }
}

TEST(Placement, FartherThingsAreSmallerAndNoneOutgrowsTheTapArea) {
    for (const int scene : {24, 30}) {
        double previous = 0;
        for (double y = 300; y <= 1500; y += 100) {
            Rng rng(1);  // the same spread for every depth
            const double side = depthLongSide(scene, Support::Floor, y, rng);
            EXPECT_GE(side, previous) << "scene " << scene << " at " << y;
            EXPECT_LE(side, 1.1 * 118) << "scene " << scene << " at " << y;
            EXPECT_GE(side, 60) << "scene " << scene << " at " << y;
            previous = side;
        }
    }
    // On a wall indoors everything is as far back as the back of the floor.
    Rng a(2), b(2);
    EXPECT_DOUBLE_EQ(depthLongSide(3, Support::Shelf, 400, a),
                     depthLongSide(3, Support::Shelf, 900, b));
}

TEST(Placement, SupportKindsReadBackByName) {
    for (int i = 0; i < 7; ++i) {
        Support s{};
        ASSERT_TRUE(supportParse(supportName(static_cast<Support>(i)), s));
        EXPECT_EQ(s, static_cast<Support>(i));
    }
    Support s{};
    EXPECT_FALSE(supportParse("ceiling", s));
    EXPECT_FALSE(supportParse("", s));
}

// A scene whose objects all float on ledges above the snow (the cabin's, from 800 down).
void floatingScene(LayoutTable& layout, SupportTable& supports, int scene) {
    for (int o = 1; o <= objectCountOf(scene); ++o) {
        layout.spot(scene, o) = {480 + 120 * o, 1000 + 20 * (o % 3)};
        supports.at(scene, o) = Support::Ledge;
    }
}

TEST(Placement, ObjectsFloatingOutdoorsSettleOnFloorThatShows) {
    LayoutTable layout;
    SupportTable supports;
    // The cabin's first 15 objects float; the others fly high in its sky and stay there.
    floatingScene(layout, supports, 27);
    const int n = 15;
    for (int o = n + 1; o <= objectCountOf(27); ++o) {
        layout.spot(27, o) = {480 + 120 * (o - n), 1300};
        supports.at(27, o) = Support::Sky;
    }
    const std::vector<char32_t> emoji(static_cast<size_t>(objectCountOf(27)), U'🧣');
    // Floor shows everywhere below the snow line except behind a house from x 1000 to 1600.
    auto onFloor = [](double x, double y) { return y >= 900 && (x < 1000 || x > 1600); };
    const int moved = settleOnGround(27, emoji, 134, onFloor, layout, supports);
    EXPECT_EQ(moved, n);
    for (int o = n + 1; o <= objectCountOf(27); ++o) {
        EXPECT_EQ(layout.spot(27, o).y, 1300) << o;
        EXPECT_EQ(supports.at(27, o), Support::Sky) << o;
    }
    for (int o = 1; o <= n; ++o) {
        const ObjectSpot& s = layout.spot(27, o);
        EXPECT_EQ(supports.at(27, o), Support::Floor) << o;
        EXPECT_GE(s.y, kShownMinY) << o;
        EXPECT_TRUE(onFloor(s.x - 25, kPictureHeight - s.y + 56)) << o;
        EXPECT_TRUE(onFloor(s.x + 25, kPictureHeight - s.y + 56)) << o;
        for (int q = 1; q < o; ++q) {
            const ObjectSpot& t = layout.spot(27, q);
            EXPECT_GE(std::max(std::abs(s.x - t.x), std::abs(s.y - t.y)), 134) << o << " " << q;
        }
    }
}

TEST(Placement, FixedRowsAndSelfSupportingScenesNeverMove) {
    LayoutTable layout;
    SupportTable supports;
    auto anywhere = [](double, double) { return true; };
    auto nowhere = [](double, double) { return false; };
    // Scene 1's rows 1 to 4 and 15 are fixed rows; scene 15 paints its own supports.
    floatingScene(layout, supports, 1);
    floatingScene(layout, supports, 15);
    const ObjectSpot fixed = layout.spot(1, 2);
    const std::vector<char32_t> emoji(15, U'🧣');
    settleOnGround(1, emoji, 134, anywhere, layout, supports);
    EXPECT_EQ(layout.spot(1, 2).x, fixed.x);
    EXPECT_EQ(layout.spot(1, 2).y, fixed.y);
    EXPECT_EQ(supports.at(1, 2), Support::Ledge);
    EXPECT_EQ(settleOnGround(15, emoji, 134, anywhere, layout, supports), 0);
    // With no floor showing anywhere nothing can move.
    floatingScene(layout, supports, 27);
    const std::vector<char32_t> cabin(static_cast<size_t>(objectCountOf(27)), U'🧣');
    EXPECT_EQ(settleOnGround(27, cabin, 134, nowhere, layout, supports), 0);
}

TEST(Placement, AnObjectMovedIndoorsRestsOnWhatItsSpotGivesAndKeepsItsRoom) {
    LayoutTable layout;
    SupportTable supports;
    // Scene 7 (indoors, floor from 1060 down) with its objects in a row across the wall.
    floatingScene(layout, supports, 7);
    for (int o = 1; o <= 15; ++o) supports.at(7, o) = Support::Shelf;
    // The floor shows only left of a cupboard at x 1400.
    auto onFloor = [](double x, double y) { return y >= 1060 && x < 1400; };
    Rng rng(11);
    bool sawFloor = false, sawWall = false;
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(placeIndoors(7, 3, U'🧸', 134, onFloor, rng, layout, supports)) << k;
        const ObjectSpot& s = layout.spot(7, 3);
        const Support kind = supports.at(7, 3);
        EXPECT_TRUE(s.x >= 480 && s.x <= 2320 && s.y >= kShownMinY && s.y <= kShownMaxY)
            << s.x << "," << s.y;
        EXPECT_EQ(kind, supportGuess(7, U'🧸', s.x, kPictureHeight - s.y + 50)) << k;
        if (kind == Support::Floor) {
            sawFloor = true;
            EXPECT_TRUE(onFloor(s.x - 25, kPictureHeight - s.y + 56)) << s.x << "," << s.y;
            EXPECT_TRUE(onFloor(s.x + 25, kPictureHeight - s.y + 56)) << s.x << "," << s.y;
        } else {
            sawWall = true;
        }
        for (int q = 1; q <= 15; ++q) {
            if (q == 3) continue;
            const ObjectSpot& t = layout.spot(7, q);
            EXPECT_GE(std::max(std::abs(s.x - t.x), std::abs(s.y - t.y)), 134) << k << " " << q;
        }
    }
    EXPECT_TRUE(sawFloor);
    EXPECT_TRUE(sawWall);
    // Outdoors, and where the composition paints the supports, nothing moves this way.
    floatingScene(layout, supports, 24);
    floatingScene(layout, supports, 15);
    const ObjectSpot before = layout.spot(24, 3);
    EXPECT_FALSE(placeIndoors(24, 3, U'🧸', 134, onFloor, rng, layout, supports));
    EXPECT_FALSE(placeIndoors(15, 3, U'🧸', 134, onFloor, rng, layout, supports));
    floatingScene(layout, supports, 5);
    EXPECT_FALSE(placeIndoors(5, 3, U'🧸', 134, onFloor, rng, layout, supports));
    EXPECT_EQ(layout.spot(24, 3).x, before.x);
    EXPECT_EQ(layout.spot(24, 3).y, before.y);
}

TEST(Placement, AnObjectSlidesOnlyAlongThePlankItRestsOn) {
    LayoutTable layout;
    SupportTable supports;
    floatingScene(layout, supports, 10);
    for (int o = 1; o <= 15; ++o) layout.spot(10, o) = {400 + 150 * o, 300};
    layout.spot(10, 3) = {1000, 900};
    layout.spot(10, 4) = {1200, 900};
    // One plank from x 800 to 1600, at every height.
    auto plank = [](double refX, double x, double) {
        return refX >= 800 && refX <= 1600 && x >= 800 && x <= 1600;
    };
    Rng rng(5);
    for (int k = 0; k < 40; ++k) {
        const ObjectSpot before = layout.spot(10, 3);
        ASSERT_TRUE(slideAlong(10, 3, 134, 700, plank, rng, layout)) << k;
        const ObjectSpot& s = layout.spot(10, 3);
        EXPECT_EQ(s.y, before.y);
        EXPECT_GE(std::abs(s.x - before.x), 60);
        EXPECT_LE(std::abs(s.x - before.x), 320);
        EXPECT_TRUE(s.x >= 840 && s.x <= 1560) << s.x;
        EXPECT_GE(std::abs(s.x - 1200), 134) << s.x;
    }
    // A plank too short to move on: nothing changes.
    auto shortPlank = [](double, double x, double) { return x >= 950 && x <= 1050; };
    layout.spot(10, 3) = {1000, 900};
    EXPECT_FALSE(slideAlong(10, 3, 134, 700, shortPlank, rng, layout));
    EXPECT_EQ(layout.spot(10, 3).x, 1000);
}

TEST(Placement, NeighboursOnShelvesLineUpOnOnePlank) {
    LayoutTable layout;
    SupportTable supports;
    // The others on the floor in a row of their own, well apart.
    for (int o = 1; o <= 15; ++o) {
        layout.spot(7, o) = {480 + 160 * (o - 5), 400};
        supports.at(7, o) = Support::Floor;
    }
    // Three shelf objects side by side, resting at 900, 930 and 910 (y up, bottoms): they meet
    // at the middle one, 910. A fourth far above them stays where it is.
    const int heights[] = {0, 100, 80, 120, 100};
    layout.spot(7, 1) = {800, 950};
    layout.spot(7, 2) = {1000, 970};
    layout.spot(7, 3) = {1200, 970};
    layout.spot(7, 4) = {1000, 1250};
    for (int o = 1; o <= 4; ++o) supports.at(7, o) = Support::Shelf;
    auto heightOf = [&](int o) { return o <= 4 ? heights[o] : 100; };
    alignRests(7, 134, heightOf, layout, supports);
    for (int o = 1; o <= 3; ++o) EXPECT_EQ(layout.spot(7, o).y - heightOf(o) / 2, 910) << o;
    EXPECT_EQ(layout.spot(7, 4).y, 1250);
    // Outdoors nothing is lined up.
    LayoutTable out;
    SupportTable outSupports;
    floatingScene(out, outSupports, 24);
    EXPECT_EQ(alignRests(24, 134, heightOf, out, outSupports), 0);
}

Picture filled(int w, int h, std::uint32_t argb) {
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w) * h, argb);
    return p;
}

double chromaOf(std::uint32_t p) {
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return std::max({r, g, b}) - std::min({r, g, b});
}

TEST(SceneLight, ThingsTakeTheColourAndSaturationOfWhereTheySit) {
    const Picture sprite = filled(8, 8, 0xFFE02020);  // a bright red thing
    // A dull blue-grey room.
    const Picture room = filled(64, 64, 0xFF707890);
    const LocalLight local = lightAround(room, 32, 32, 20);
    const SceneTone tone = toneOf(room);
    EXPECT_NEAR(local.b, 0x90 / 255.0, 1e-9);

    Picture same = sprite;
    spriteLight(same, local, tone, 1.0, 0.0);
    EXPECT_EQ(same.pixels, sprite.pixels) << "strength 0 leaves a thing as drawn";

    Picture lit = sprite;
    spriteLight(lit, local, tone, 1.0, 1.0);
    EXPECT_LT(chromaOf(lit.pixels[0]), chromaOf(sprite.pixels[0]));
    EXPECT_GT(chromaOf(lit.pixels[0]), 0.3 * chromaOf(sprite.pixels[0]))
        << "a thing keeps enough of its own colour to be known";
    // Toward the blue of the room: more blue relative to red than before.
    const auto ratio = [](std::uint32_t p) { return (p & 255) / double((p >> 16) & 255); };
    EXPECT_GT(ratio(lit.pixels[0]), ratio(sprite.pixels[0]));

    // Transparent pixels stay transparent; half-covered ones keep their coverage.
    Picture edge = filled(2, 1, 0);
    edge.pixels[1] = 0x80701010;
    spriteLight(edge, local, tone, 1.0, 1.0);
    EXPECT_EQ(edge.pixels[0], 0u);
    EXPECT_EQ(edge.pixels[1] >> 24, 0x80u);
}

TEST(SceneCatalog, ThingsOnAFloorAreNeverAnObjectOfTheirScene) {
    // A decoy drawn as one of the scene's objects would be a second copy of what the player
    // is asked to find.
    int withFloor = 0;
    for (const SceneEntry& e : sceneCatalog()) {
        const std::vector<char32_t> objects = codepointsOf(e.objects);
        const std::vector<char32_t> things = codepointsOf(floorThingsOf(e.number));
        withFloor += !things.empty();
        for (const char32_t c : things) {
            EXPECT_EQ(std::count(objects.begin(), objects.end(), c), 0)
                << "scene " << e.number << " has U+" << std::hex << static_cast<unsigned>(c)
                << " both on its floor and among its objects";
        }
    }
    EXPECT_GE(withFloor, 2) << "the station and the barn keep their own floors";
    EXPECT_TRUE(floorThingsOf(0).empty());
    EXPECT_TRUE(floorThingsOf(36).empty());
}

TEST(SceneBook, StandsACompositionListsLieOnWhatItPaintsAndHoldTheScenesOwnThings) {
    // A stand whose line misses its board puts things on the glass or in the air; one that
    // names a thing the scene does not load, or one of its objects, breaks the scene.
    int withStands = 0;
    for (const SceneEntry& e : sceneCatalog()) {
        SceneFrame frame;
        const Picture picture = sceneComposition(e.number, frame);
        withStands += !frame.stands.empty();
        const std::vector<char32_t> objects = codepointsOf(e.objects);
        const std::vector<char32_t> loaded = codepointsOf(dressingOf(e.number));
        for (const FrameStand& st : frame.stands) {
            const std::string at = "scene " + std::to_string(e.number) + " stand at " +
                                   std::to_string(st.x0) + ".." + std::to_string(st.x1) + ", " +
                                   std::to_string(st.y);
            EXPECT_LT(st.x0, st.x1) << at;
            EXPECT_GE(st.x0, 0) << at;
            EXPECT_LE(st.x1, kPictureWidth) << at;
            EXPECT_GT(st.y, 0) << at;
            EXPECT_LT(st.y, kPictureHeight) << at;
            const std::vector<char32_t> things = codepointsOf(st.things);
            EXPECT_FALSE(things.empty()) << at;
            for (const char32_t c : things) {
                const bool known = std::count(loaded.begin(), loaded.end(), c) > 0;
                EXPECT_TRUE(known) << at << " names U+" << std::hex << static_cast<unsigned>(c)
                                   << ", which the scene does not load";
                EXPECT_EQ(std::count(objects.begin(), objects.end(), c), 0)
                    << at << " names one of the scene's objects";
            }
            // Much of its line lies on the same painted board, rim, spar or ledge as its
            // middle (a vine, a slat, a light or a bunched sail may cross it here and there;
            // a line beside its board, or behind the pots in front, shows almost none).
            const double mid = (st.x0 + st.x1) / 2;
            int on = 0, samples = 0;
            for (double x = st.x0; x <= st.x1; x += 10, ++samples) {
                on += sameSurface(picture, mid, x, st.y + 9);
            }
            EXPECT_GE(on, samples * 0.4) << at << ": " << on << " of " << samples;
        }
    }
    EXPECT_GE(withStands, 2) << "the greenhouse and the harbour fill their own stands";
}

TEST(SceneLight, TheGradeNarrowsAThingsRangeAndIsAppliedApartFromTheLight) {
    // A thing half near-black, half near-white, in a dull room much darker than it.
    Picture sprite = filled(2, 1, 0xFF101010);
    sprite.pixels[1] = 0xFFF0F0F0;
    const Picture room = filled(64, 64, 0xFF303848);
    const LocalLight local = lightAround(room, 32, 32, 20);
    const SceneTone tone = toneOf(room);
    const auto grey = [](std::uint32_t p) { return static_cast<int>((p >> 8) & 255); };
    const auto range = [&](const Picture& p) { return grey(p.pixels[1]) - grey(p.pixels[0]); };
    const auto middle = [&](const Picture& p) {
        return (grey(p.pixels[1]) + grey(p.pixels[0])) / 2.0;
    };

    Picture graded = sprite;
    spriteLight(graded, local, tone, 1.0, 0.0, 1.0);
    EXPECT_LT(range(graded), range(sprite) * 0.8) << "the grade narrows dark to light";
    EXPECT_GT(range(graded), range(sprite) * 0.5) << "but keeps the thing readable";
    // It narrows about a point below the middle: the lights give way more than the darks
    // rise, so the thing is a little darker in all and never veiled in grey.
    const int darkRise = grey(graded.pixels[0]) - grey(sprite.pixels[0]);
    const int lightFall = grey(sprite.pixels[1]) - grey(graded.pixels[1]);
    EXPECT_GT(darkRise, 0);
    EXPECT_GT(lightFall, 2 * darkRise) << darkRise << " up, " << lightFall << " down";
    EXPECT_LT(grey(graded.pixels[0]), 0x40) << "its darks stay dark";
    EXPECT_LT(middle(graded), middle(sprite));
    EXPECT_GT(middle(graded), middle(sprite) * 0.75) << "the grade alone keeps most of its light";

    Picture lit = sprite;
    spriteLight(lit, local, tone, 1.0, 1.0, 0.0);
    EXPECT_NEAR(range(lit) / static_cast<double>(range(sprite)), middle(lit) / middle(sprite), 0.02)
        << "the light alone scales brightness, it does not narrow the range";
    EXPECT_LT(middle(lit), middle(sprite)) << "the dark room darkens it";

    Picture both = sprite;
    spriteLight(both, local, tone, 1.0, 1.0);
    Picture apart = sprite;
    spriteLight(apart, local, tone, 1.0, 1.0, 1.0);
    EXPECT_EQ(both.pixels, apart.pixels) << "one strength is both halves at that strength";
}

TEST(SceneLight, AThingKeepsItsOwnColoursAndTheirOrderInACastLight) {
    // A red, a dark blue and a pale yellow part of one thing, graded and lit in full in a
    // cool, dim, dull room and in a warm, bright one.
    Picture sprite = filled(3, 1, 0xFFD83030);
    sprite.pixels[1] = 0xFF203070;
    sprite.pixels[2] = 0xFFF0E0A0;
    const auto rgb = [](std::uint32_t p) {
        return std::array<int, 3>{static_cast<int>((p >> 16) & 255),
                                  static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    };
    const auto lum = [&](std::uint32_t p) {
        const auto c = rgb(p);
        return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
    };
    struct Room {
        const char* name;
        std::uint32_t colour;
        bool cool;
    };
    for (const Room room : {Room{"cool", 0xFF505A78, true}, Room{"warm", 0xFFB89870, false}}) {
        SCOPED_TRACE(room.name);
        const Picture place = filled(64, 64, room.colour);
        Picture lit = sprite;
        spriteLight(lit, lightAround(place, 32, 32, 20), toneOf(place), 1.0, 1.0);
        // Light to dark in the same order, and the pale part still well apart from the dark
        // one: at least half of the thing's own contrast (pale over dark, so that a dim light
        // may darken both).
        EXPECT_GT(lum(lit.pixels[2]), lum(lit.pixels[0]));
        EXPECT_GT(lum(lit.pixels[0]), lum(lit.pixels[1]));
        const auto contrast = [&](const Picture& p) {
            return (lum(p.pixels[2]) - lum(p.pixels[1])) / (lum(p.pixels[2]) + lum(p.pixels[1]));
        };
        EXPECT_GT(contrast(lit), 0.5 * contrast(sprite));
        // The red part stays red and the blue part blue, whatever the cast.
        const auto red = rgb(lit.pixels[0]), blue = rgb(lit.pixels[1]);
        EXPECT_GT(red[0], red[1] + 20);
        EXPECT_GT(red[0], red[2] + 20);
        EXPECT_GT(blue[2], blue[0] + 10);
        // The pale yellow takes the cast of the light: bluer than it was in the cool room,
        // yellower in the warm one.
        const auto pale = rgb(lit.pixels[2]), own = rgb(sprite.pixels[2]);
        const double ownRatio = own[2] / static_cast<double>(own[0]);
        const double ratio = pale[2] / static_cast<double>(pale[0]);
        if (room.cool) {
            EXPECT_GT(ratio, ownRatio);
        } else {
            EXPECT_LT(ratio, ownRatio);
        }
    }
}

TEST(SceneLight, ThePlankUnderAThingIsToldFromTheWallBeyondItsEnd) {
    // A damask-red wall with a brown plank from x 40 to 120 on rows 50 to 59; its right half
    // sags two rows.
    Picture wall = filled(200, 100, 0xFF8E4456);
    for (int x = 40; x < 120; ++x) {
        const int top = x < 80 ? 50 : 52;
        for (int y = top; y < top + 10; ++y) {
            wall.pixels[static_cast<size_t>(y) * 200 + x] = 0xFF8A5A34;
        }
    }
    struct Case {
        const char* what;
        double x, y;
        bool same;
    };
    const Case cases[] = {
        {"the middle of the plank", 70, 55, true},
        {"its sagging end, two rows lower", 115, 50, true},
        {"the wall just past its end", 126, 55, false},
        {"the wall before its start", 30, 55, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameSurface(wall, 70, c.x, c.y), c.same) << c.what;
    }
}

TEST(SceneLight, AContactShadowDarkensWhereAThingRestsAndNothingInTheSky) {
    struct Case {
        Support support;
        bool shades;
    };
    const Case cases[] = {{Support::Floor, true},
                          {Support::Shelf, true},
                          {Support::Water, true},
                          {Support::Sky, false},
                          {Support::Hanging, false}};
    for (const Case& c : cases) {
        Picture ground = filled(200, 100, 0xFFE0E0E0);
        contactShadow(ground, 100, 60, 80, c.support);
        const std::uint32_t under = ground.pixels[58 * 200 + 100];
        const std::uint32_t far = ground.pixels[10 * 200 + 10];
        EXPECT_EQ(far, 0xFFE0E0E0u) << supportName(c.support);
        EXPECT_EQ((under & 255) < 0xE0, c.shades) << supportName(c.support);
    }
}

}  // namespace

// Tests of what dresses a scene: each scene's things come from its own setting in enough kinds,
// never one of its objects; a kind is painted a few times at most; only things that hang hang;
// beside each object stand things that look like it; and each scene number has a composition of
// its own. The look of a kind and the distance
// between two looks are checked on small pictures made here.
// Depends on GoogleTest and the generator's catalog, look-alike and scene generator modules
// with the project's art set (FROSTLARK_ART_SET).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "emoji_atlas.hpp"
#include "layout_table.hpp"
#include "look_alike.hpp"
#include "scene_book.hpp"
#include "scene_catalog.hpp"
#include "scene_generator.hpp"
#include "task_pool.h"

using namespace frostlark::scenes;

namespace {

// A picture `w` x `h` whose middle `share` of each row is solid `colour` (0xRRGGBB).
Picture block(int w, int h, std::uint32_t colour, double share = 1.0) {
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(static_cast<size_t>(w) * h, 0);
    const int margin = static_cast<int>(std::lround(w * (1 - share) / 2));
    for (int y = 0; y < h; ++y) {
        for (int x = margin; x < w - margin; ++x) {
            p.pixels[static_cast<size_t>(y) * w + x] = 0xFF000000u | colour;
        }
    }
    return p;
}

TEST(LookAlike, ThingsOfNearColourAndShapeLookMoreAlikeThanOthers) {
    const KindLook apple = kindLookOf(block(40, 40, 0xD02020));
    struct Case {
        const char* what;
        Picture nearer, farther;
    };
    const Case cases[] = {
        {"a red thing of its size beats a blue one", block(44, 40, 0xC02828),
         block(40, 40, 0x2030C0)},
        {"a square beats a tall stick of the same red", block(36, 36, 0xD02020),
         block(10, 60, 0xD02020)},
        {"a solid thing beats a thin frame of the same red and box", block(40, 40, 0xD02020),
         block(40, 40, 0xD02020, 0.2)},
    };
    for (const Case& c : cases) {
        EXPECT_LT(kindDistance(apple, kindLookOf(c.nearer)),
                  kindDistance(apple, kindLookOf(c.farther)))
            << c.what;
    }
    EXPECT_DOUBLE_EQ(kindDistance(apple, apple), 0);
    const std::vector<KindLook> candidates = {kindLookOf(block(40, 40, 0x2030C0)),
                                              kindLookOf(block(40, 40, 0xD02424)),
                                              kindLookOf(block(12, 60, 0xD02020))};
    EXPECT_EQ(mostAlike(apple, candidates), (std::vector<size_t>{1, 2, 0}));
}

// Paints `colour` into `p` as a w x h block at (x, y).
void paintBlock(Picture& p, int x, int y, int w, int h, std::uint32_t colour) {
    for (int yy = y; yy < y + h; ++yy) {
        for (int xx = x; xx < x + w; ++xx) {
            p.pixels[static_cast<size_t>(yy) * p.width + xx] = 0xFF000000u | colour;
        }
    }
}

TEST(LookAlike, CountsThePlacesThatMatchAnObjectNearlyAsWellAsItsOwn) {
    // A grey scene with a red object, two red things like it, an orange one a little off, a
    // blue one, and a red one outside what every screen shows.
    Picture scene = block(1200, 800, 0x808080);
    const Picture object = block(60, 60, 0xD02020);
    paintBlock(scene, 400, 300, 60, 60, 0xD02020);  // the object, drawn as the game draws it
    paintBlock(scene, 600, 200, 60, 60, 0xD02222);
    paintBlock(scene, 800, 500, 60, 60, 0xCC2424);
    paintBlock(scene, 700, 600, 60, 60, 0x3040C0);
    paintBlock(scene, 40, 300, 60, 60, 0xD02020);
    struct Case {
        const char* what;
        double panX0, panX1, bottom;
        int want;
    };
    const Case cases[] = {
        {"the two red ones inside", 200, 1200, 800, 2},
        {"the lower red one is below the panel line", 200, 1200, 480, 1},
        {"with the far left shown, the third red one too", 0, 1200, 800, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            lookAlikeCounts(scene, {object}, {{400, 300, 460, 360}}, c.panX0, c.panX1, c.bottom),
            std::vector<int>{c.want})
            << c.what;
    }
    // An object alone of its colour has none.
    Picture lone = block(1200, 800, 0x808080);
    paintBlock(lone, 400, 300, 60, 60, 0xD02020);
    EXPECT_EQ(lookAlikeCounts(lone, {object}, {{400, 300, 460, 360}}, 0, 1200, 800),
              std::vector<int>{0});
}

// A ring: the outline of a thing whose form is its hole.
Picture ring(int side, std::uint32_t colour) {
    Picture p = block(side, side, colour);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (std::hypot(x - side / 2.0, y - side / 2.0) < side * 0.3) {
                p.pixels[static_cast<size_t>(y) * side + x] = 0;
            }
        }
    }
    return p;
}

TEST(LookAlike, OnlyAThingDrawnAsTheObjectIsComesNearItsPanelPicture) {
    const Picture object = ring(60, 0xC0C0C8);
    struct Case {
        const char* what;
        Picture thing;
        bool tooNear;
    };
    const Case cases[] = {
        {"the same picture", ring(60, 0xC0C0C8), true},
        {"the same picture drawn a little smaller", ring(52, 0xC0C0C8), true},
        {"the same form a shade darker", ring(60, 0xB8B8C0), true},
        {"the same form in a clearly different colour", ring(60, 0xC03030), false},
        {"the same colour in another form (no hole)", block(60, 60, 0xC0C0C8), false},
        {"the same colour, half as wide", block(60, 60, 0xC0C0C8, 0.5), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panelDistance(object, c.thing) < kLeastPanelDistance, c.tooNear)
            << c.what << ": " << panelDistance(object, c.thing);
    }
    EXPECT_EQ(panelDistance(object, object), 0.0);
    EXPECT_GE(panelDistance(object, Picture{}), kLeastPanelDistance);
}

// An object among things of about its size, one alone, and one half under a later object.
TEST(HidingMeasure, CountsThingsOfAnObjectsSizeAroundItAndTheShareCoveredByLaterOnes) {
    SceneResult r;
    r.objectBoxes = {{100, 100, 160, 160}, {1000, 100, 1060, 160}, {1030, 100, 1090, 160}};
    r.objects = {block(60, 60, 0xD02020), block(60, 60, 0x20D020), block(60, 60, 0x2020D0)};
    const auto decoy = [](double cx, double cy, int side) {
        return SceneResult::DecoyNote{U'🧸', Support::Floor, cx, cy, side, side};
    };
    r.decoyNotes = {
        decoy(200, 130, 50),   // beside the first, of its size
        decoy(130, 200, 100),  // below it, larger but within twice its size
        decoy(60, 130, 20),    // beside it, but far smaller
        decoy(300, 130, 60),   // of its size, but beyond one and a half of it
        decoy(1200, 130, 60),  // of the second's and third's size, too far from either
    };
    EXPECT_EQ(amongThingsOf(r), (std::vector<int>{2, 1, 1}));
    const std::vector<double> covered = coveredShares(r.objects, r.objectBoxes);
    ASSERT_EQ(covered.size(), 3u);
    EXPECT_DOUBLE_EQ(covered[0], 0.0);
    EXPECT_DOUBLE_EQ(covered[1], 0.5);  // the third, drawn after it, covers its right half
    EXPECT_DOUBLE_EQ(covered[2], 0.0);  // an earlier object never covers a later one
}

TEST(SceneCatalog, EveryScenesDressingIsOfItsOwnSettingInEnoughKinds) {
    for (const SceneEntry& e : sceneCatalog()) {
        const std::vector<char32_t> kinds = codepointsOf(dressingOf(e.number));
        const std::vector<char32_t> objects = codepointsOf(e.objects);
        const std::string what = "scene " + std::to_string(e.number) + " " + e.title;
        EXPECT_GE(kinds.size(), kFewestDressingKinds) << what;
        EXPECT_LE(kinds.size(), kMostDressingKinds) << what;
        EXPECT_EQ(std::set<char32_t>(kinds.begin(), kinds.end()).size(), kinds.size())
            << what << " lists a kind twice";
        for (const char32_t c : kinds) {
            EXPECT_EQ(std::count(objects.begin(), objects.end(), c), 0)
                << what << " is dressed with one of its objects, U+" << std::hex
                << static_cast<unsigned>(c);
        }
        // Its own decoys come first and stay.
        for (const char32_t c : codepointsOf(e.decoys)) {
            EXPECT_EQ(std::count(kinds.begin(), kinds.end(), c), 1) << what;
        }
    }
    // Things of one place do not stray into another: no cookies on the rink or the quay, no
    // dice in the museum, no logs, rocks, buckets, boxes or birds on the rink.
    struct Stray {
        int scene;
        char32_t thing;
    };
    for (const Stray s :
         {Stray{21, U'🍪'}, Stray{29, U'🍪'}, Stray{33, U'🎲'}, Stray{28, U'🍪'}, Stray{21, U'🪵'},
          Stray{21, U'🪨'}, Stray{21, U'🪣'}, Stray{21, U'📦'}, Stray{21, U'🐦'}}) {
        const std::vector<char32_t> kinds = codepointsOf(dressingOf(s.scene));
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), s.thing), 0) << "scene " << s.scene;
    }
    EXPECT_TRUE(dressingOf(0).empty());
    EXPECT_TRUE(dressingOf(36).empty());
}

TEST(ThingLook, SizesFollowTheKindAndLongThingsLieDownWhereTheyRest) {
    // A thimble beside an umbrella: ring < cup < teddy < suitcase < sled.
    const char32_t bySize[] = {U'💍', U'☕', U'🪀', U'🧳', U'🛷'};
    for (size_t i = 1; i < std::size(bySize); ++i) {
        EXPECT_LE(kindScaleOf(bySize[i - 1]), kindScaleOf(bySize[i])) << i;
    }
    EXPECT_DOUBLE_EQ(kindScaleOf(U'💍') / kindScaleOf(U'🛷'), 0.6 / 1.6);
    struct Case {
        const char* what;
        char32_t thing;
        Support support;
        double mostTurn;  // the largest turn it may get, radians
        bool liesDown;    // whether it is sometimes laid on its side
    };
    const Case cases[] = {
        {"a key on a table", U'🔑', Support::Table, M_PI / 2, true},
        {"a broom on the floor", U'🧹', Support::Floor, M_PI / 2, true},
        {"an apple on a shelf leans only", U'🍎', Support::Shelf, 0.25, false},
        {"a key hanging on its cord hangs straight", U'🔑', Support::Hanging, 0.08, false},
        {"a key in the sky is not laid down", U'🔑', Support::Sky, 0.25, false},
    };
    for (const Case& c : cases) {
        Rng rng(7);
        double most = 0;
        for (int k = 0; k < 200; ++k)
            most = std::max(most, std::fabs(thingTurn(c.thing, c.support, rng)));
        EXPECT_LE(most, c.mostTurn + 1e-9) << c.what;
        EXPECT_EQ(most > 0.6, c.liesDown) << c.what;
    }
}

class SceneDressing : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(layout().load(FROSTLARK_LAYOUT_CSV, error)) << error;
        ASSERT_TRUE(supports().load(FROSTLARK_SUPPORTS_CSV, error)) << error;
        ASSERT_TRUE(atlas().open(FROSTLARK_ART_SET, error)) << error;
        for (const SceneEntry& e : sceneCatalog()) {
            for (const char32_t c : codepointsOf(e.objects + dressingOf(e.number))) {
                ASSERT_TRUE(atlas().load(c, error)) << error;
            }
        }
    }
    static LayoutTable& layout() {
        static LayoutTable t;
        return t;
    }
    static SupportTable& supports() {
        static SupportTable t;
        return t;
    }
    static EmojiAtlas& atlas() {
        static EmojiAtlas a;
        return a;
    }
    SceneResult generate(int scene) {
        SceneJob job{&sceneCatalog()[static_cast<size_t>(scene - 1)],
                     &layout(),
                     &supports(),
                     &atlas(),
                     "",
                     false,
                     false};
        SceneResult r;
        std::string error;
        EXPECT_TRUE(sceneGenerate(job, r, error)) << error;
        return r;
    }
};

// A street, an interior with hanging objects, the rink and the quay.
TEST_F(SceneDressing, AKindIsPaintedAFewTimesAtMostAndOnlyHangingThingsHang) {
    const std::vector<char32_t> hanging = codepointsOf(hangingThings());
    for (const int scene : {1, 3, 21, 29}) {
        const SceneResult r = generate(scene);
        std::map<char32_t, int> copies;
        for (const auto& d : r.decoyNotes) {
            ++copies[d.codepoint];
            if (d.support == Support::Hanging) {
                EXPECT_EQ(std::count(hanging.begin(), hanging.end(), d.codepoint), 1)
                    << "scene " << scene << ": U+" << std::hex << static_cast<unsigned>(d.codepoint)
                    << " hangs on a cord";
            }
        }
        EXPECT_GE(copies.size(), 25u) << "scene " << scene << " shows too few kinds";
        for (const auto& [c, n] : copies) {
            EXPECT_LE(n, kMostCopiesOfAKind)
                << "scene " << scene << ": U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// The station, the harbour, the lighthouse, the street, the market, the church square, the
// chalet and the park put their things on the boards, sills, counters, decks and shelves they
// paint, never in a scatter over the floor's rows or on a cord.
TEST_F(SceneDressing, ScenesWithStandsOfTheirOwnPutEveryThingOnOne) {
    const std::string& hanging = hangingThings();
    for (const int scene : {1, 4, 11, 15, 16, 20, 24, 29}) {
        SceneFrame frame;
        sceneComposition(scene, frame);
        const SceneResult r = generate(scene);
        ASSERT_GT(r.decoyNotes.size(), 40u) << "scene " << scene;
        for (const auto& d : r.decoyNotes) {
            std::ostringstream at;
            at << "scene " << scene << ": U+" << std::hex << static_cast<unsigned>(d.codepoint)
               << std::dec << " at " << static_cast<int>(d.cx) << "," << static_cast<int>(d.cy);
            const std::string what = at.str();
            EXPECT_NE(d.support, Support::Floor) << what << " lies on the floor";
            if (d.support == Support::Hanging) {
                // Only the street, the market and the church square have cords, for the
                // objects hanging from their signs and awnings, and what hangs beside them
                // is a thing that hangs.
                EXPECT_TRUE(scene == 1 || scene == 4 || scene == 20) << what << " hangs";
                EXPECT_NE(hanging.find(utf8Of({d.codepoint})), std::string::npos) << what;
                continue;
            }
            bool onStand = false;
            for (const FrameStand& st : frame.stands) {
                onStand = onStand || (st.kind == d.support && d.cx > st.x0 - 150 &&
                                      d.cx < st.x1 + 150 && d.cy < st.y && d.cy > st.y - 200);
            }
            EXPECT_TRUE(onStand) << what << " stands on none of the composition's stands";
        }
    }
}

// Never a coin toss: no decoy of any scene, look-alikes recoloured toward their object
// included, is drawn as one of the scene's objects (its panel picture) is.
TEST_F(SceneDressing, NoDecoyIsDrawnAsAnObjectOfItsScene) {
    std::vector<SceneResult> results(sceneCatalog().size());
    std::vector<frostlark::tools::Task> tasks;
    for (size_t i = 0; i < results.size(); ++i) {
        tasks.push_back(
            {"scene " + std::to_string(i + 1), [&, i](unsigned, std::string& error) {
                 SceneJob job{
                     &sceneCatalog()[i], &layout(), &supports(), &atlas(), "", false, false};
                 return sceneGenerate(job, results[i], error);
             }});
    }
    const std::vector<frostlark::tools::TaskFailure> failures =
        frostlark::tools::runTasks(tasks, {4});
    ASSERT_TRUE(failures.empty()) << failures.front().message();
    int objects = 0;
    for (const SceneResult& r : results) {
        ASSERT_EQ(r.decoyPictures.size(), r.decoyNotes.size()) << "scene " << r.number;
        ASSERT_GT(r.decoyPictures.size(), 0u) << "scene " << r.number;
        for (size_t o = 0; o < r.objects.size(); ++o) {
            ++objects;
            for (size_t d = 0; d < r.decoyPictures.size(); ++d) {
                EXPECT_GE(panelDistance(r.objects[o], r.decoyPictures[d]), kLeastPanelDistance)
                    << "scene " << r.number << ": the decoy U+" << std::hex
                    << static_cast<unsigned>(r.decoyNotes[d].codepoint) << std::dec << " at ("
                    << r.decoyNotes[d].cx << ", " << r.decoyNotes[d].cy << ") is drawn as object "
                    << o + 1 << " is";
            }
        }
    }
    EXPECT_EQ(objects, 675);
}

// Beside most objects stands a thing among the few most like it of the scene's dressing.
TEST_F(SceneDressing, ThingsThatLookLikeAnObjectStandBesideIt) {
    for (const int scene : {3, 21}) {
        const SceneResult r = generate(scene);
        const std::vector<char32_t> dressing = codepointsOf(dressingOf(scene));
        std::vector<KindLook> looks;
        for (const char32_t c : dressing) looks.push_back(kindLookOf(atlas().picture(c)));
        int withLookAlike = 0, count = 0;
        for (int o = 1; o <= objectCountOf(scene); ++o) {
            const ObjectSpot& spot = layout().spot(scene, o);
            if (supports().at(scene, o) == Support::Sky) continue;
            ++count;
            const KindLook own = kindLookOf(atlas().picture(objectCodepoint(scene, o)));
            std::set<char32_t> nearest;
            for (const size_t k : mostAlike(own, looks)) {
                nearest.insert(dressing[k]);
                if (nearest.size() == 8) break;
            }
            bool found = false;
            for (const auto& d : r.decoyNotes) {
                const double dx = d.cx - spot.x, dy = d.cy - (kPictureHeight - spot.y);
                found = found || (std::hypot(dx, dy) < 160 && nearest.count(d.codepoint));
            }
            withLookAlike += found;
        }
        EXPECT_GE(withLookAlike, count * 2 / 3)
            << "scene " << scene << ": " << withLookAlike << " of " << count;
    }
}

// A room that keeps its floor clear (the attic) has every thing on its shelves, its chest, its
// trunk or its hooks, none on the boards of the floor; a room that does not still has some.
TEST_F(SceneDressing, ARoomThatKeepsItsFloorClearHasNothingLyingOnIt) {
    for (const int scene : {8, 3}) {
        SceneFrame frame;
        sceneComposition(scene, frame);
        const SceneResult r = generate(scene);
        int onFloor = 0;
        for (const auto& d : r.decoyNotes) onFloor += d.support == Support::Floor;
        if (frame.floorClutter) {
            EXPECT_GT(onFloor, 0) << "scene " << scene;
        } else {
            EXPECT_EQ(onFloor, 0) << "scene " << scene;
            EXPECT_GE(r.decoys, 40) << "scene " << scene << " has too few things left";
            for (int o = 1; o <= objectCountOf(scene); ++o) {
                EXPECT_NE(supports().at(scene, o), Support::Floor)
                    << "scene " << scene << " object " << o;
            }
        }
    }
}

TEST(Dressing, EverySceneNumberHasItsOwnComposition) {
    // The table from number to composition: each of 1 to 35 gets one, no two share one (a
    // copied row would paint one place twice and lose another), and no number outside.
    std::set<SceneComposition> seen;
    for (int n = 1; n <= kSceneCount; ++n) {
        const SceneComposition paint = sceneComposition(n);
        ASSERT_NE(paint, nullptr) << "scene " << n;
        EXPECT_TRUE(seen.insert(paint).second) << "scene " << n << " shares its composition";
    }
    for (const int n : {-1, 0, kSceneCount + 1, 100})
        EXPECT_EQ(sceneComposition(n), nullptr) << "scene " << n;
}

}  // namespace

// play_area_test.cpp: the play screen in-process: how it is built in each aspect class, the
// scene mapping and find list, finding (hit areas, unlisted objects, overlapping objects,
// drags, the refill order), grading and stored progress, the rate prompt, hints and the
// free-hint reward, the pause popup and the result popup's buttons.
#include <algorithm>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/progress.h"
#include "engine/scroll.h"
#include "menus/level_screen.h"
#include "play/layout_table.h"
#include "play/rate_us_custom.h"
#include "tests/play/play_fixture.h"
#include "tools/scenes/layout_table.hpp"
#include "ui/pan_zoom_layer.h"

using engine::Vec2;
using playtest::PlayFixture;

namespace {

/// The named child; a missing node ends the test with a failure instead of a crash.
engine::Node* byName(const engine::Node* parent, const char* name) {
    // play() is null while no play screen is running, so a lookup through panel() or a popup
    // helper then ends here with a message instead of dereferencing null.
    if (parent == nullptr) throw std::runtime_error(std::string("no parent to look up ") + name);
    engine::Node* n = parent->childByName(name);
    if (n == nullptr) throw std::runtime_error(std::string("no node named ") + name);
    return n;
}

// The helpers look their node up again on each call, because start(), Next and Replay put a new
// play screen in place of the old one. A node pointer kept from before such a change must not be
// used afterwards.
class PlayAreaTest : public PlayFixture {
  protected:
    engine::Node* panel() const { return byName(play(), "bottomPanel"); }
    engine::Node* hintButton() const { return byName(panel(), "hintButton"); }
    engine::Node* pauseButton() const { return byName(panel(), "pauseButton"); }
    engine::Node* resultPopup() const { return byName(play(), "resultPopup"); }
    engine::Node* pausePopup() const { return byName(play(), "pausePopup"); }
    // Slots count from 1, while the find list is indexed from 0, so slot 1 shows list[0] at the
    // start. The temporary name strings live until the whole return expression is done, which
    // covers both lookups.
    engine::Node* item(int slot) const {
        return byName(byName(panel(), ("slot" + std::to_string(slot)).c_str()),
                      ("item" + std::to_string(slot)).c_str());
    }
    int wrongMarks() const {
        int n = 0;
        // The comparison gives 0 or 1, so the sum is the number of marks still attached to the
        // picture.
        for (engine::Node* c : play()->scenePicture()->children()) n += c->name() == "wrongMark";
        return n;
    }
    // Reads the store and not the global of the same name; several tests check both, since the two
    // can differ.
    int stored(const std::string& key) { return store().getInteger(key); }
    /// Completes the level and waits until the result popup takes taps.
    void completeAndShowResult() {
        // The popup starts at scale 0 and grows after the last find, so a tap sent at once would
        // miss its buttons. A failed ASSERT here returns from this helper but does not end the
        // calling test.
        findAll();
        run(1.5);
        ASSERT_GE(resultPopup()->scale(), 1.0f);
    }
    // The scale that makes the longer side equal to the limit: a 200 x 100 picture with limit 100
    // gives 100 / 200 = 0.5 and is shown at 100 x 50. It uses the unscaled content size, so the
    // node's present scale does not matter.
    static float fit(float limit, const engine::Node* n) {
        return limit / std::max(n->contentSize().width, n->contentSize().height);
    }
};

// --- building ----------------------------------------------------------------------------------

TEST_F(PlayAreaTest, BuildsInEachAspectClass) {
    struct Case {
        const char* name;
        bool phone, tall;
        float layerX, layerY;
        Vec2 picture;
        float W;
        Vec2 viewport;
        float panelX, panelY, panelPosY;
    };
    // With both flags false the tablet layout is built. On the phone the view is 1360 wide, and
    // its x of -168 is half of 1024 - 1360, so it overhangs the design width equally on both
    // sides.
    const Case cases[] = {
        {"4:3 tablet", false, false, 1.0f, 1.0f, {-188, 0}, 1024, {0, 0}, 0.5f, 0.5f, 45},
        {"16:9 phone", true, false, 0.75f, 1.0f, {-35, 0}, 1360, {-168, 0}, 0.5f, 0.5f, 45},
        {"19.5:9 phone", false, true, 0.75f, 1.2f, {0, 0}, 1400, {-175, 0}, 0.4875f, 0.5f, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two globals choose the layout while the screen is being built, so they have to be
        // set before start().
        IPhone5 = c.phone;
        IPhone10 = c.tall;
        PlayArea* pa = start(1);
        ASSERT_NE(pa, nullptr);
        EXPECT_FLOAT_EQ(pa->scaleX(), c.layerX);
        EXPECT_FLOAT_EQ(pa->scaleY(), c.layerY);

        engine::Sprite* picture = pa->scenePicture();
        EXPECT_EQ(picture->pictureName(), "PA_LvlBG_1.jpg");
        EXPECT_EQ(picture->position(), c.picture);
        EXPECT_FLOAT_EQ(picture->scaleX(), 0.5f);
        EXPECT_FLOAT_EQ(picture->scaleY(), 0.5f);
        EXPECT_EQ(picture->anchorPoint(), (Vec2{0, 0}));

        // viewSize() belongs to the scroll view and not to the plain node; the cast gives null if
        // the child has another type, and the ASSERT stops before it is used.
        auto* viewport = dynamic_cast<engine::ScrollView*>(byName(pa, "viewport"));
        ASSERT_NE(viewport, nullptr);
        EXPECT_EQ(viewport->position(), c.viewport);
        EXPECT_EQ(viewport->viewSize(), (engine::Size{c.W, 768}));

        PanZoomLayer* pz = pa->panZoomLayer();
        EXPECT_EQ(pz->contentSize(), (engine::Size{c.W, 768}));
        // The bounds reach one full view to the left and below, which is the room a picture at the
        // maximum scale of 2 needs. Storing bounds also replaces the layer's minimum scale, so a
        // screen that stored them after its limits could end with another minimum than 1.
        EXPECT_EQ(pz->panBoundsRect(), (engine::Rect{-c.W, -768, c.W, 768}));
        EXPECT_FLOAT_EQ(pz->GetMinScale(), 1.0f);
        EXPECT_FLOAT_EQ(pz->GetMaxScale(), 2.0f);
        EXPECT_EQ(pz->position(), (Vec2{0, 0}));
        EXPECT_EQ(picture->parent(), pz);

        engine::Node* bp = panel();
        EXPECT_FLOAT_EQ(bp->scaleX(), c.panelX);
        EXPECT_FLOAT_EQ(bp->scaleY(), c.panelY);
        EXPECT_FLOAT_EQ(bp->position().y, c.panelPosY);

        // The screen's own children, in drawing order, with their z-orders.
        std::vector<std::pair<int, std::string>> got;
        for (engine::Node* child : pa->children()) {
            got.emplace_back(child->localZOrder(), child->typeName() == std::string("scroll")
                                                       ? "viewport"
                                                       : child->pictureName());
        }
        const std::vector<std::pair<int, std::string>> want = {
            {0, "viewport"},     {1, "PA_BtmPanel.png"}, {5, "MsgBG.png"},   {5, "InfoPop.png"},
            {5, "LC_Popup.png"}, {10, "MsgBG.png"},      {10, "MsgPop.png"}, {11, "SettingPop.png"},
        };
        EXPECT_EQ(got, want);

        // Clock at zero, five items, hidden popups.
        EXPECT_EQ(byName(byName(bp, "clockPanel"), "clockLabel")->text(), "00   00");
        // The popups are built together with the screen and hidden by scale 0, not by visibility,
        // so they can be looked up by name from the first frame.
        EXPECT_EQ(resultPopup()->scale(), 0.0f);
        EXPECT_EQ(pausePopup()->scale(), 0.0f);
        EXPECT_FALSE(byName(hintButton(), "noHints")->isVisible());
    }
}

TEST_F(PlayAreaTest, LevelsMapOntoScenesWithTheirObjectsSnowAndLayout) {
    struct Case {
        int level, scene, objects;
        bool snow;
    };
    // Level 35 is the last of the first round, 36 starts again on scene 1, and 3500 gives 3499 %
    // 35 + 1 = 35. Of these, scene 1 is the one with snow.
    const Case cases[] = {{35, 35, 30, false}, {36, 1, 15, true}, {3500, 35, 30, false}};
    // The expected positions come through the same loader as the game's, so the loop checks that
    // the sprites stand where the table says, not that the table itself is right.
    const play::LayoutTable table = play::LayoutTable::loadFromAssets();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayArea* pa = start(c.level);
        EXPECT_EQ(pa->sceneNumber(), c.scene);
        EXPECT_EQ(pa->objectCount(), c.objects);
        engine::Sprite* picture = pa->scenePicture();
        EXPECT_EQ(picture->pictureName(), "PA_LvlBG_" + std::to_string(c.scene) + ".jpg");
        EXPECT_NE(picture->childByName("object" + std::to_string(c.objects)), nullptr);
        // The object one past the count must be missing; together with the line above this fixes
        // how many objects were built.
        EXPECT_EQ(picture->childByName("object" + std::to_string(c.objects + 1)), nullptr);
        EXPECT_EQ(picture->childByName("snow") != nullptr, c.snow);
        for (int n = 1; n <= c.objects; ++n) {
            engine::Sprite* object = pa->objectSprite(n);
            EXPECT_EQ(object->pictureName(),
                      "Level" + std::to_string(c.scene) + "_obj_" + std::to_string(n) + ".png");
            ASSERT_TRUE(table.position(c.scene, n).has_value());
            EXPECT_EQ(object->position(), *table.position(c.scene, n));
            EXPECT_EQ(pa->hitArea(n)->position(), object->position());
            // The hit area is fully transparent but still takes part in finding. It has to stand
            // exactly on its object, as it widens the target for small ones.
            EXPECT_EQ(pa->hitArea(n)->opacity(), 0);
            EXPECT_FLOAT_EQ(pa->hitArea(n)->scale(), 1.1f);
        }
    }
    // The fixed rows of scene 35 (its first and last object), as placed.
    start(35);
    // These positions come from constants and not from the loaded table, so a wrong table cannot
    // agree with itself here.
    for (const frostlark::scenes::FixedRow& f : frostlark::scenes::kFixedRows) {
        if (f.scene != 35) continue;
        EXPECT_EQ(play()->objectSprite(f.object)->position(),
                  (Vec2{static_cast<float>(f.x), static_cast<float>(f.y)}))
            << "object " << f.object;
    }
}

TEST_F(PlayAreaTest, FindListsHoldTenDistinctObjectsAndDifferBetweenBuilds) {
    std::set<std::vector<int>> lists;
    for (int build = 0; build < 12; ++build) {
        const int level = build % 2 == 0 ? 1 : 26;  // 15 and 30 objects
        PlayArea* pa = start(level);
        const auto& list = pa->findList();
        // The set drops duplicates, so ten elements mean that no object is listed twice.
        const std::set<int> distinct(list.begin(), list.end());
        EXPECT_EQ(distinct.size(), 10u);
        for (int entry : list) {
            EXPECT_GE(entry, 1);
            EXPECT_LE(entry, pa->objectCount());
        }
        lists.insert(std::vector<int>(list.begin(), list.end()));
        // Entries 1 to 5 listed and shown in the slots, every other object unlisted.
        for (int n = 1; n <= pa->objectCount(); ++n) {
            // The search covers the first five entries, those shown in the slots; getting the end
            // of that range back means the object is not among them.
            const bool inPanel = std::find(list.begin(), list.begin() + 5, n) != list.begin() + 5;
            // Opacity doubles as the state of an object: 255 for one that can be found now and 254
            // for one that is not listed yet, a difference the eye cannot see. Any effect that
            // changes the opacity would change the state too.
            EXPECT_EQ(pa->objectSprite(n)->opacity(), inPanel ? 255 : 254) << n;
        }
        for (int slot = 1; slot <= 5; ++slot) {
            engine::Node* it = item(slot);
            // The item's tag carries the number of the object it shows, and the later tests read
            // it from there.
            EXPECT_EQ(it->tag(), list[slot - 1]);
            EXPECT_FLOAT_EQ(it->scale(), fit(100, it));
        }
    }
    // A fixed list per level would give at most two different lists in twelve builds. Asking for
    // more than six leaves room for a chance repeat.
    EXPECT_GT(lists.size(), 6u) << "builds draw new lists";
}

// --- finding -----------------------------------------------------------------------------------

TEST_F(PlayAreaTest, TheHitAreaCountsAroundASmallObjectAndNoFurther) {
    PlayArea* pa = start(35);
    // 118 * 1.1 / 2 = 64.9 units from the centre to the edge of the hit area.
    const float hitHalf = 118 * 1.1f / 2;  // "Level1_obj_8.png" is 118 x 118
    int small = 0;
    for (int n : listedObjects()) {
        // The object must end at least 6 units inside the hit area's edge, that is before 58.9.
        // The tap at 61.9 further down then lands beside the picture but still inside the hit
        // area.
        if (pa->objectSprite(n)->contentSize().width / 2 < hitHalf - 6) {
            small = n;
            break;
        }
    }
    ASSERT_NE(small, 0) << "a listed object narrower than the hit area";
    const Vec2 at = pa->objectSprite(small)->position();

    // Just outside the hit area (and the object): a wrong tap, nothing found.
    tap(pictureToWorld(at + Vec2{hitHalf + 4, 0}));
    // The tap was 68.9 units from the centre, past both the picture and the hit area, so the
    // object stays listed.
    EXPECT_EQ(pa->objectSprite(small)->opacity(), PlayArea::kListed);
    EXPECT_EQ(wrongMarks(), 1);
    // Waits out the 0.75 s pause that follows a wrong tap, so that the next tap is judged on its
    // place alone.
    run(0.8);
    // Inside the hit area, beside the picture: found.
    tap(pictureToWorld(at + Vec2{hitHalf - 3, 0}));
    EXPECT_EQ(pa->objectSprite(small)->opacity(), PlayArea::kFound);
    EXPECT_EQ(pa->foundCount(), 1);
    EXPECT_EQ(played("HO_RightTapSnd.mp3"), 1);
    EXPECT_EQ(played("PSnd1.mp3"), 1);
    // The one mark is that of the first tap; the find added none.
    EXPECT_EQ(wrongMarks(), 1);
}

TEST_F(PlayAreaTest, AnUnlistedObjectsTapIsWrongAndAWrongTapPausesTheNext) {
    PlayArea* pa = start(1);
    int unlisted = 0;
    // Takes the first object that is not in the panel. Level 1 has 15 objects with 5 listed, so
    // there is one to find.
    for (int n = 1; n <= pa->objectCount() && unlisted == 0; ++n) {
        if (pa->objectSprite(n)->opacity() == PlayArea::kUnlisted) unlisted = n;
    }
    ASSERT_NE(unlisted, 0);
    tap(centre(pa->objectSprite(unlisted)));
    EXPECT_EQ(pa->objectSprite(unlisted)->opacity(), PlayArea::kUnlisted);
    EXPECT_EQ(pa->foundCount(), 0);
    EXPECT_EQ(wrongMarks(), 1);
    EXPECT_EQ(played("HO_WrongTapSnd.mp3"), 1);
    // The bottom panel's opacity holds the pause after a wrong tap, as an object's opacity holds
    // its state; it goes back to 255 when the pause is over.
    EXPECT_EQ(panel()->opacity(), PlayArea::kWrongTapPause);

    // A second wrong tap within 0.75 s, late in the pause: silent, no mark.
    run(0.65);
    tap(centre(pa->objectSprite(unlisted)));
    EXPECT_EQ(wrongMarks(), 1);
    EXPECT_EQ(played("HO_WrongTapSnd.mp3"), 1);
    EXPECT_EQ(panel()->opacity(), PlayArea::kWrongTapPause);
    // After the pause the next one counts again.
    run(0.1);
    // The silent tap did not extend the pause: had it started a new 0.75 s, the panel would still
    // show the pause value 0.1 s later.
    EXPECT_EQ(panel()->opacity(), 255);
    tap(centre(pa->objectSprite(unlisted)));
    EXPECT_EQ(wrongMarks(), 2);
    EXPECT_EQ(played("HO_WrongTapSnd.mp3"), 2);
}

TEST_F(PlayAreaTest, TwoListedObjectsUnderOneTapFindOnlyTheLowerNumber) {
    PlayArea* pa = start(1);
    // The test relies on the helper giving the object numbers in ascending order.
    const std::vector<int> listed = listedObjects();
    ASSERT_GE(listed.size(), 2u);
    const int low = listed[0], high = listed[1];
    // Put the higher-numbered one (and its hit area) on top of the lower-numbered one.
    const Vec2 at = pa->objectSprite(low)->position();
    // The hit area is a node of its own and does not follow its sprite, so both have to be moved
    // to the same point.
    pa->objectSprite(high)->setPosition(at);
    pa->hitArea(high)->setPosition(at);

    tap(centre(pa->objectSprite(low)));
    EXPECT_EQ(pa->objectSprite(low)->opacity(), PlayArea::kFound);
    EXPECT_EQ(pa->objectSprite(high)->opacity(), PlayArea::kListed);
    EXPECT_EQ(pa->foundCount(), 1);
    EXPECT_EQ(wrongMarks(), 0) << "a find is never also a wrong tap";

    // The point was saved before the first find, because a found object shrinks and is then parked
    // elsewhere. The same spot now reaches the object that is left.
    tap(pictureToWorld(at));
    EXPECT_EQ(pa->objectSprite(high)->opacity(), PlayArea::kFound);
    EXPECT_EQ(pa->foundCount(), 2);
}

TEST_F(PlayAreaTest, ADragIsNeverWrongButEndingOverAListedObjectFindsIt) {
    PlayArea* pa = start(1);
    // A spot on the picture far from every object.
    Vec2 empty;
    bool foundEmpty = false;
    // Searches the screen in a coarse grid, since the free places depend on the layout table.
    for (float x = 100; x < 1000 && !foundEmpty; x += 37) {
        for (float y = 200; y < 700 && !foundEmpty; y += 41) {
            // The boxes of the objects and hit areas are in the picture's own coordinates, so the
            // screen point is converted before it is compared with them.
            const Vec2 q = pa->scenePicture()->convertToNodeSpace({x, y});
            bool clear = true;
            for (int n = 1; n <= pa->objectCount(); ++n) {
                // Both boxes are needed: a small object is narrower than its hit area, and a large
                // one reaches beyond it.
                clear = clear && !pa->hitArea(n)->boundingBox().contains(q) &&
                        !pa->objectSprite(n)->boundingBox().contains(q);
            }
            if (clear) {
                empty = {x, y};
                foundEmpty = true;
            }
        }
    }
    ASSERT_TRUE(foundEmpty);

    down(0, empty);
    frames(1);
    // About 32 units between touching down and lifting, enough to count as a drag and not as a
    // tap.
    move(0, empty + Vec2{30, 10});
    frames(1);
    up(0, empty + Vec2{30, 10});
    frames(1);
    EXPECT_EQ(wrongMarks(), 0);
    EXPECT_EQ(played("HO_WrongTapSnd.mp3"), 0);

    const int target = listedObjects().front();
    const Vec2 over = centre(pa->objectSprite(target));
    down(0, empty);
    frames(1);
    // The drag starts on the empty spot, so the find is decided by where the finger lifts and not
    // by where it touched down.
    move(0, over);
    frames(1);
    up(0, over);
    frames(1);
    EXPECT_EQ(pa->objectSprite(target)->opacity(), PlayArea::kFound);
    EXPECT_EQ(wrongMarks(), 0);

    // A tap on the bottom panel away from its buttons is never wrong either.
    tap({300, 20});
    EXPECT_EQ(wrongMarks(), 0);
}

TEST_F(PlayAreaTest, QuickFindsRefillTheirSlotsWithEntriesSixAndSevenInTapOrder) {
    PlayArea* pa = start(1);
    // A copy of the list, indexed from 0: list[0] is entry 1 in slot 1, and list[5] is entry 6,
    // the first to be brought in.
    const auto list = pa->findList();
    // Find entry 2 first, then entry 1, one frame apart.
    tap(centre(pa->objectSprite(list[1])));
    tap(centre(pa->objectSprite(list[0])));
    ASSERT_EQ(pa->foundCount(), 2);

    run(0.65);  // both refills still shrinking
    EXPECT_EQ(pa->objectSprite(list[5])->opacity(), PlayArea::kUnlisted);
    EXPECT_EQ(pa->objectSprite(list[6])->opacity(), PlayArea::kUnlisted);
    // 0.65 + 0.2 = 0.85 s since the second tap, so both refills are due. An object becomes
    // findable at this moment, while its item in the slot still needs time to grow.
    run(0.2);  // past 0.75 s after both taps
    EXPECT_EQ(pa->objectSprite(list[5])->opacity(), PlayArea::kListed);
    EXPECT_EQ(pa->objectSprite(list[6])->opacity(), PlayArea::kListed);
    run(0.3);
    // The first find (entry 2, slot 2) brought entry 6; the second (slot 1) entry 7.
    EXPECT_EQ(item(2)->tag(), list[5]);
    // Entries are handed out in the order of the finds, not of the slots: slot 1 was emptied
    // second and therefore gets the later entry.
    EXPECT_EQ(item(1)->tag(), list[6]);
    EXPECT_EQ(item(2)->pictureName(), "Level1_obj_" + std::to_string(list[5]) + ".png");
    // A refilled item is fitted to 70 units, smaller than the 100 used for the five items present
    // when the screen is built.
    EXPECT_FLOAT_EQ(item(2)->scale(), fit(70, item(2)));
    EXPECT_FLOAT_EQ(item(1)->scale(), fit(70, item(1)));
    // Found objects shrank away and were parked out of reach.
    EXPECT_EQ(pa->objectSprite(list[0])->position(), (Vec2{PlayArea::kParked, PlayArea::kParked}));
    EXPECT_EQ(pa->objectSprite(list[0])->localZOrder(), 2);

    // From the sixth find on each slot empties for good.
    findAll();
    run(1.0);
    // Of ten entries five are shown at the start, so the first five finds use up the other five.
    // Finds six to ten have nothing to bring, and their slots stay at scale 0.
    for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(item(slot)->scale(), 0.0f) << slot;
}

// --- result and progress -------------------------------------------------------------------

TEST_F(PlayAreaTest, GradesByElapsedSecondsAndStoresPointsAndStars) {
    struct Case {
        int level, seconds, stars, points;
    };
    // The times lie on both sides of the two grade limits. Each case plays a level of its own, so
    // no stars stored by an earlier case can hide a wrong result.
    const Case cases[] = {{7, 120, 3, 100}, {8, 121, 2, 80}, {9, 240, 2, 80}, {10, 241, 1, 60}};
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        start(c.level);
        runClockTo(c.seconds);
        findAll();
        // Checked because one more tick during the finds would turn 120 into 121 and change the
        // grade being tested.
        EXPECT_EQ(elapsed(), c.seconds) << "the finds fit before the next tick";
        // Three more seconds would show as ticks if completion had merely held the clock for a
        // moment.
        run(3.0);
        EXPECT_EQ(elapsed(), c.seconds) << "the clock stopped for good";
        for (int i = 1; i <= 3; ++i) {
            engine::Node* fill =
                byName(byName(resultPopup(), ("starFrame" + std::to_string(i)).c_str()),
                       ("starFill" + std::to_string(i)).c_str());
            EXPECT_EQ(fill->percentageValue(), i <= c.stars ? 100.0f : 0.0f) << i;
        }
        EXPECT_EQ(byName(byName(resultPopup(), "pointsBox"), "points")->text(),
                  std::to_string(c.points));
        // Points add up across the levels: 100, 180, 260 and then 320. The store and the global
        // have to agree after each one.
        total += c.points;
        EXPECT_EQ(stored("SCORECOUNT"), total);
        EXPECT_EQ(SCORECOUNT, total);
        EXPECT_EQ(stored("STARCOUNT" + std::to_string(c.level)), c.stars);
        EXPECT_FLOAT_EQ(resultPopup()->scale(), 1.2f);
        // The pointer difference is the index of the case. The play counts carry over from case to
        // case, so one win sound per level gives index + 1.
        EXPECT_EQ(played("GameWon.mp3"), static_cast<int>(&c - cases) + 1);
    }
}

TEST_F(PlayAreaTest, BestStarsAreNeverLoweredAndPointsAlwaysAdded) {
    // Level 40 plays scene 5, since 39 % 35 + 1 = 5. Different values under the two keys show
    // which one the game reads and writes.
    store().setInteger("STARCOUNT40", 3);
    store().setInteger("STARCOUNT5", 1);
    store().setInteger("SCORECOUNT", 500);
    start(40);  // scene 5: the key follows the level, not the scene
    // 250 s is worth one star and 60 points: the stored three stars stay, while the points go from
    // 500 to 560.
    runClockTo(250);
    findAll();
    EXPECT_EQ(stored("STARCOUNT40"), 3);
    EXPECT_EQ(stored("STARCOUNT5"), 1);
    EXPECT_EQ(stored("SCORECOUNT"), 560);

    // This play ends with the clock near zero, so it earns 100 points, and 560 becomes 660.
    start(40);
    findAll();
    EXPECT_EQ(stored("STARCOUNT40"), 3);
    EXPECT_EQ(stored("SCORECOUNT"), 660);
}

TEST_F(PlayAreaTest, CompletionWritesAndFlushesCountPointsAndStarsInThatOrder) {
    store().setInteger("RATELEVELCOUNT", 0);
    store().setInteger("SCORECOUNT", 40);
    store().setInteger("STARCOUNT3", 1);
    // Writes the starting values out now, so that they are not part of the flushes counted below.
    store().flush();
    start(3);
    // Drops what was recorded up to here, including anything that starting the screen flushed.
    flushes().clear();
    findAll();
    // Three flushes that wrote something: the count alone, then the points, then the stars.
    ASSERT_EQ(flushes().size(), 3u);
    // Looks a key up in one recorded flush; -1 stands for a missing key and cannot be mistaken for
    // a value expected here.
    auto value = [](const engine::StoreValues& v, const char* key) {
        const auto it = v.find(key);
        return it == v.end() ? -1 : std::get<int32_t>(it->second);
    };
    EXPECT_EQ(value(flushes()[0], "RATELEVELCOUNT"), 1);
    // Each flush is a snapshot of the values, so a key that still has its old value shows what had
    // not been written yet. The score is still 40 here, becomes 40 + 100 = 140 in the second, and
    // the stars rise from 1 to 3 in the third.
    EXPECT_EQ(value(flushes()[0], "SCORECOUNT"), 40);
    EXPECT_EQ(value(flushes()[1], "SCORECOUNT"), 140);
    EXPECT_EQ(value(flushes()[1], "STARCOUNT3"), 1);
    EXPECT_EQ(value(flushes()[2], "STARCOUNT3"), 3);
}

TEST_F(PlayAreaTest, StoredCountersAtTheirLimitsStayThereWhenAHintIsSpentOrALevelCompleted) {
    // Only a store edited by hand holds such values; the game must not wrap them round (nor
    // overflow a signed integer, which the sanitizer build aborts on).
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int before, after;
        bool completeLevel;  // otherwise a hint is spent
    };
    // Spending a hint subtracts one and completing a level adds one, so each counter is tried at
    // the limit it would cross and at the opposite one, where the step must still happen.
    const Case cases[] = {
        {"HINTCOUNT", kMin, kMin, false},
        {"HINTCOUNT", kMax, kMax - 1, false},
        {"RATELEVELCOUNT", kMax, kMax, true},
        {"RATELEVELCOUNT", kMin, kMin + 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.before));
        // The value has to be in the store before start(), which loads the globals from it.
        store().setInteger(c.key, c.before);
        // Marks the game as rated, which keeps the rate prompt out of this test.
        store().setBool("ISRATEACTIVE", true);
        start(3);
        if (c.completeLevel) {
            findAll();
            EXPECT_EQ(RATELEVELCOUNT, c.after);
        } else {
            tap(centre(hintButton()));
            EXPECT_EQ(HINTCOUNT, c.after);
            EXPECT_EQ(byName(hintButton(), "hintCount")->text(), std::to_string(c.after));
        }
        EXPECT_EQ(stored(c.key), c.after);
    }
}

TEST_F(PlayAreaTest, TheRatePromptComesOnTheThirdCompletionOfTheDayOnly) {
    struct Case {
        int before;
        bool rated;
        bool prompt;
    };
    // The prompt needs the count to go from 2 to exactly 3 with the game not rated yet. With 3
    // before, the count becomes 4 and the moment has passed.
    const Case cases[] = {
        {0, false, false}, {1, false, false}, {2, false, true}, {3, false, false}, {2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.rated ? " rated" : ""));
        store().setInteger("RATELEVELCOUNT", c.before);
        store().setBool("ISRATEACTIVE", c.rated);
        start(2);
        findAll();
        EXPECT_EQ(stored("RATELEVELCOUNT"), c.before + 1);
        // The count goes up on each completion, whether the game is rated or not.
        EXPECT_EQ(RATELEVELCOUNT, c.before + 1);
        EXPECT_EQ(play()->ratePrompt() != nullptr, c.prompt);
        if (play()->ratePrompt() != nullptr) {
            EXPECT_EQ(play()->ratePrompt()->parent(), play());
            // The screen's own children have z-orders up to 11, so 5000 draws the prompt above all
            // of them, the result popup included.
            EXPECT_EQ(play()->ratePrompt()->localZOrder(), 5000);
        }
    }
}

TEST_F(PlayAreaTest, ResultButtonsReplayGoOnAndReturnToTheLevelSelect) {
    // The third completion would bring the rate prompt over the result popup.
    store().setBool("ISRATEACTIVE", true);
    // Next on 35 goes to 36, which plays scene 1.
    start(35);
    completeAndShowResult();
    tap(centre(byName(resultPopup(), "nextButton")));
    // The screen changes 0.1 s after the tap, so 0.3 s is enough for the new one to be running.
    run(0.3);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(LEVELNO, 36);
    EXPECT_EQ(play()->sceneNumber(), 1);
    EXPECT_EQ(play()->foundCount(), 0);

    // Next offline: a notice, the player stays; back online, a second tap goes on.
    run(1.0);
    start(12);
    completeAndShowResult();
    host_.online = false;
    // One frame after the switch, so that the game sees the new network state before the tap.
    frames(1);
    PlayArea* before = play();
    tap(centre(byName(resultPopup(), "nextButton")));
    run(0.6);
    // The same screen is still running and LEVELNO is unchanged, so a refused Next has no side
    // effect on the level.
    EXPECT_EQ(play(), before);
    EXPECT_EQ(LEVELNO, 12);
    EXPECT_NEAR(byName(play(), "noticePanel")->position().y, 150, 1.0);
    EXPECT_EQ(byName(byName(play(), "noticePanel"), "noticeTitle")->text(), "NO NETWORK");
    host_.online = true;
    run(2.0);
    tap(centre(byName(resultPopup(), "nextButton")));
    run(0.3);
    EXPECT_NE(play(), before);
    EXPECT_EQ(LEVELNO, 13);

    // Next on the last level returns to the level select and keeps LEVELNO.
    run(1.0);
    start(3500);
    completeAndShowResult();
    tap(centre(byName(resultPopup(), "nextButton")));
    run(0.3);
    EXPECT_EQ(play(), nullptr);
    // LEVELNO must not move on to 3501, a level that does not exist.
    EXPECT_EQ(LEVELNO, 3500);

    // Replay: a new screen for the same level with a new clock.
    run(1.0);
    start(20);
    // Lets the clock pass 3 s first; without that, the zero checked after the replay would prove
    // nothing.
    run(3.2);
    completeAndShowResult();
    before = play();
    tap(centre(byName(resultPopup(), "replayButton")));
    run(0.3);
    ASSERT_NE(play(), nullptr);
    EXPECT_NE(play(), before);
    EXPECT_EQ(LEVELNO, 20);
    EXPECT_EQ(elapsed(), 0);

    // Menu: the level select.
    run(1.0);
    // This finishes the screen that Replay has just opened, so the menu button is tried on a
    // replayed level.
    completeAndShowResult();
    tap(centre(byName(resultPopup(), "menuButton")));
    run(0.3);
    EXPECT_EQ(play(), nullptr);
}

TEST_F(PlayAreaTest, NextTappedTwiceGoesOnByOneLevel) {
    start(50);
    completeAndShowResult();
    // The point is worked out once and used for both taps, so the second one lands on the same
    // spot whatever the first has done to the button.
    const Vec2 next = centre(byName(resultPopup(), "nextButton"));
    tap(next);
    tap(next);  // within the 0.1 s before the screen changes
    run(0.3);
    // Two accepted taps would give 52. The first tap has to lock the button until the screen
    // changes.
    EXPECT_EQ(LEVELNO, 51);
}

// --- hints ---------------------------------------------------------------------------------

TEST_F(PlayAreaTest, AHintRingsTheLowestListedObjectZoomsOutAndSpendsTheStoredValue) {
    store().setInteger("HINTCOUNT", 3);
    PlayArea* pa = start(1);
    // Starting the screen loads the global from the store.
    EXPECT_EQ(HINTCOUNT, 3);
    store().setInteger("HINTCOUNT", 5);  // written elsewhere; the global is stale
    // Zooms in and moves away first, so that the return to scale 1 and the origin can be seen as
    // the work of the hint.
    pa->panZoomLayer()->setScale(2.0f);
    pa->panZoomLayer()->setPosition(Vec2{-300, -200});

    const int lowest = listedObjects().front();
    tap(centre(hintButton()));
    // 5 - 1 = 4: the hint is taken from the stored value. Counting from the stale global would
    // give 2.
    EXPECT_EQ(HINTCOUNT, 4);
    EXPECT_EQ(stored("HINTCOUNT"), 4);
    EXPECT_EQ(byName(hintButton(), "hintCount")->text(), "4");
    // The hint button keeps its state in its opacity as well, and its picture changes together
    // with it.
    EXPECT_EQ(hintButton()->opacity(), PlayArea::kHintActive);
    EXPECT_EQ(byName(hintButton(), "hintPicture")->pictureName(), "PA_ScorePanel.png");
    engine::Node* circle = byName(pa->scenePicture(), "hintCircle");
    // The circle is a child of the scene picture like the objects, so the two positions can be
    // compared directly.
    EXPECT_EQ(circle->position(), pa->objectSprite(lowest)->position());
    EXPECT_EQ(circle->percentageValue(), 100.0f);
    EXPECT_FLOAT_EQ(pa->panZoomLayer()->scale(), 1.0f);
    EXPECT_EQ(pa->panZoomLayer()->position(), (Vec2{0, 0}));
    EXPECT_EQ(played("HO_Hint_Gain.mp3"), 1);
    EXPECT_FALSE(byName(hintButton(), "noHints")->isVisible());

    // For half a second nothing can be found.
    const int other = listedObjects().back();
    ASSERT_NE(other, lowest);
    tap(centre(pa->objectSprite(other)));
    // The tap hits a listed object and would normally find it; its opacity shows that it was
    // ignored.
    EXPECT_EQ(pa->objectSprite(other)->opacity(), PlayArea::kListed);
    run(0.5);
    // The hint button again while the hint is active: a playfield tap, nothing spent.
    tap(centre(hintButton()));
    // The active button lets the tap through to the playfield instead of spending a second hint,
    // and the tap leaves no wrong mark.
    EXPECT_EQ(stored("HINTCOUNT"), 4);
    EXPECT_EQ(wrongMarks(), 0);
    // Finding another object than the hinted one ends the hint.
    tap(centre(pa->objectSprite(other)));
    EXPECT_EQ(pa->objectSprite(other)->opacity(), PlayArea::kFound);
    EXPECT_EQ(hintButton()->opacity(), PlayArea::kIdle);
    EXPECT_EQ(byName(hintButton(), "hintPicture")->pictureName(), "PA_HintPanel.png");
    // An ended hint keeps its circle node and parks it far away, which is why the pointer taken
    // earlier is used again below.
    EXPECT_EQ(circle->position(), (Vec2{PlayArea::kParked, PlayArea::kParked}));
    // The next hint points at the same lowest object again.
    run(1.0);
    tap(centre(hintButton()));
    // The hinted object was not found, so it is still the lowest one listed, and the count goes
    // from 4 to 3.
    EXPECT_EQ(circle->position(), pa->objectSprite(lowest)->position());
    EXPECT_EQ(stored("HINTCOUNT"), 3);
}

TEST_F(PlayAreaTest, TheLastHintShowsTheMarkerAndNoHintsAsksForTheNetworkOnlyOffline) {
    store().setInteger("HINTCOUNT", 1);
    PlayArea* pa = start(1);
    tap(centre(hintButton()));
    EXPECT_EQ(stored("HINTCOUNT"), 0);
    // The marker appears as soon as the count reaches 0, while the hint that used the last one is
    // still active.
    EXPECT_TRUE(byName(hintButton(), "noHints")->isVisible());
    run(0.6);
    tap(centre(pa->objectSprite(listedObjects().front())));  // ends the hint
    run(0.1);

    // Online with no hints: only the tap sound.
    const int taps = played("ButtonTapSFX.mp3");
    tap(centre(hintButton()));
    EXPECT_EQ(played("ButtonTapSFX.mp3"), taps + 1);
    EXPECT_EQ(played("HO_Hint_Gain.mp3"), 1);
    run(0.5);
    engine::Node* frame = nullptr;
    // The message frame is looked up by its picture, which a single child of the screen uses.
    for (engine::Node* c : pa->children()) {
        if (c->pictureName() == "MsgPop.png") frame = c;
    }
    ASSERT_NE(frame, nullptr);
    // The frame's tag is its state: 1 while idle and 2 once it is shown, as the offline part below
    // expects.
    EXPECT_EQ(frame->tag(), 1) << "the message popup stays idle";

    // Offline: the message popup.
    host_.online = false;
    frames(1);
    tap(centre(hintButton()));
    run(0.5);
    EXPECT_EQ(frame->tag(), 2);
    // Collects the texts of the frame's children, so that the check does not depend on their
    // order.
    std::vector<std::string> texts;
    for (engine::Node* c : frame->children()) {
        if (c->hasText()) texts.push_back(c->text());
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "NO INTERNET"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Please Connect to Internet!"), texts.end());
    EXPECT_EQ(stored("HINTCOUNT"), 0);
}

TEST_F(PlayAreaTest, APlayStartedWithoutHintsNeverShowsTheMarker) {
    store().setInteger("HINTCOUNT", 0);
    start(1);
    tap(centre(hintButton()));
    run(0.5);
    // The marker belongs to spending the last hint. Tapping with a count that was 0 from the start
    // spends nothing, so the marker stays hidden and the button idle.
    EXPECT_FALSE(byName(hintButton(), "noHints")->isVisible());
    EXPECT_EQ(hintButton()->opacity(), PlayArea::kIdle);
}

TEST_F(PlayAreaTest, TheFreeHintButtonRefusesOfflineOrWithoutVideoAndGrantsTwoOnce) {
    store().setInteger("HINTCOUNT", 2);
    start(4);
    completeAndShowResult();
    engine::Node* freeHint = byName(resultPopup(), "freeHintButton");
    engine::Node* notice = byName(play(), "noticePanel");
    // Saved now, because the button shrinks to scale 0 once it is used and the last tap of the
    // test must still go to this spot.
    const Vec2 at = centre(freeHint);

    host_.online = false;
    frames(1);
    tap(at);
    run(0.6);
    EXPECT_EQ(byName(notice, "noticeTitle")->text(), "NO NETWORK");
    EXPECT_EQ(videosShown(), 0);
    run(2.0);

    // The network is back and only the video is missing, so the second refusal can be told from
    // the first by its title.
    host_.online = true;
    host_.videoReady = false;
    frames(1);
    tap(at);
    run(0.6);
    EXPECT_EQ(byName(notice, "noticeTitle")->text(), "NO VIDEO");
    EXPECT_EQ(videosShown(), 0);
    run(2.0);

    host_.videoReady = true;
    frames(1);
    tap(at);
    EXPECT_EQ(videosShown(), 1);
    store().setInteger("HINTCOUNT", 6);  // the store is the authority
    // Showing the video grants nothing by itself; the hints come when the host reports the reward,
    // which the game picks up in the next frames.
    host_.rewards = 1;
    frames(2);
    // 6 + 2 = 8: the reward is added to the stored count. Adding it to the 2 from the start of the
    // level would give 4.
    EXPECT_EQ(HINTCOUNT, 8);
    EXPECT_EQ(stored("HINTCOUNT"), 8);
    EXPECT_EQ(freeHint->opacity(), ResultPopup::kFreeHintUsed);
    EXPECT_EQ(byName(resultPopup(), "hintsEarned")->text(), "2 Hints\nEarned");
    EXPECT_EQ(byName(hintButton(), "hintCount")->text(), "8");
    run(0.5);
    EXPECT_EQ(freeHint->scale(), 0.0f);

    // A second reward report grants nothing; the used button does not react.
    host_.rewards = 1;
    frames(2);
    // One press of the button is worth one reward, so a further report must leave the count at 8.
    EXPECT_EQ(stored("HINTCOUNT"), 8);
    tap(at);
    EXPECT_EQ(videosShown(), 1);
}

// --- pause popup ---------------------------------------------------------------------------

TEST_F(PlayAreaTest, ThePauseButtonIsDeadOnceTheLevelIsCompleteAndTheBackKeyDoesNothing) {
    PlayArea* pa = start(1);
    engine_->events().keyDown(engine::kKeyBack);
    engine_->events().keyUp(engine::kKeyBack);
    frames(1);
    EXPECT_EQ(play(), pa) << "the back key leaves nothing";
    EXPECT_EQ(pausePopup()->scale(), 0.0f);

    // The level is complete from the last find on, well before the popup can be seen, and the
    // buttons must be locked for that gap as well.
    findAll();
    const Vec2 pause = centre(pauseButton());
    tap(pause);  // before the result popup has grown: the play's own buttons are locked
    run(0.5);
    EXPECT_EQ(pausePopup()->scale(), 0.0f);
    // No tap sound either: the button did not react at all, rather than opening a popup that
    // failed to grow.
    EXPECT_EQ(played("ButtonTapSFX.mp3"), 0);
    run(1.5);
    // The ignored tap must not hold up the result popup, which still reaches its full scale.
    EXPECT_FLOAT_EQ(resultPopup()->scale(), 1.2f);
}

TEST_F(PlayAreaTest, PauseStopsTheClockAndHoldsTheScene) {
    PlayArea* pa = start(1);
    // Stops halfway between two ticks, so a few frames more or less do not change the 5 seconds
    // expected.
    run(5.5);
    EXPECT_EQ(elapsed(), 5);
    tap(centre(pauseButton()));
    run(0.4);
    EXPECT_FLOAT_EQ(pausePopup()->scale(), 1.5f);
    // While holding, the layer ignores touches, so dragging over the popup does not move the
    // picture beneath it.
    EXPECT_TRUE(pa->panZoomLayer()->isHolding());
    run(10.0);
    EXPECT_EQ(elapsed(), 5) << "time in the popup is not counted";

    tap(centre(byName(pausePopup(), "pauseResumeButton")));
    // The picture can be moved again as soon as Resume is tapped, before the popup has finished
    // shrinking.
    EXPECT_FALSE(pa->panZoomLayer()->isHolding());
    run(0.4);
    EXPECT_EQ(pausePopup()->scale(), 0.0f);
    run(3.0);
    // 0.4 + 3.0 = 3.4 s have passed since Resume, which is three ticks: 5 + 3 = 8.
    EXPECT_EQ(elapsed(), 8);
    EXPECT_EQ(byName(byName(panel(), "clockPanel"), "clockLabel")->text(), "00   08");
}

TEST_F(PlayAreaTest, TheClockRollsOverToMinutes) {
    PlayArea* pa = start(1);
    // Calls the tick directly, one call for each second, instead of running an hour and more of
    // frames.
    for (int i = 0; i < 59; ++i) pa->Timer();
    EXPECT_EQ(byName(byName(panel(), "clockPanel"), "clockLabel")->text(), "00   59");
    pa->Timer();
    EXPECT_EQ(byName(byName(panel(), "clockPanel"), "clockLabel")->text(), "01   00");
    // 60 + 99 * 60 = 6000 ticks are 100 minutes. The minutes have no upper limit and simply grow
    // to a third digit.
    for (int i = 0; i < 99 * 60; ++i) pa->Timer();
    EXPECT_EQ(byName(byName(panel(), "clockPanel"), "clockLabel")->text(), "100   00");
}

TEST_F(PlayAreaTest, PauseSwitchesFlipStoreAndSoundAsTheyShould) {
    // The settings are read while the screen is built, so they are set before start().
    MUSIC = 1;
    EFFECTFLAG = 1;
    start(1);
    tap(centre(pauseButton()));
    run(0.4);
    engine::Node* music = byName(pausePopup(), "musicToggle");
    engine::Node* sound = byName(pausePopup(), "soundToggle");
    EXPECT_GT(music->position().y, sound->position().y) << "the upper switch is the music's";

    tap(centre(music));
    EXPECT_EQ(MUSIC, 0);
    // A switch changes the global for the running game and the store for the next one, and both
    // have to follow the tap.
    EXPECT_EQ(stored("MUSIC"), 0);
    EXPECT_EQ(music->pictureName(), "Pause_Off.png");
    const int starts = played("BGSound.mp3");
    tap(centre(music));
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(music->pictureName(), "Pause_On.png");
    // Exactly one more start than before the tap; a track that was merely resumed would not be
    // counted as played again.
    EXPECT_EQ(played("BGSound.mp3"), starts + 1) << "the music starts again from its beginning";

    const int clicks = played("ToolTapSFX.mp3");
    tap(centre(sound));
    EXPECT_EQ(EFFECTFLAG, 0);
    EXPECT_EQ(stored("EFFECTFLAG"), 0);
    // The click has to be played before the flag is cleared, since with effects off it would not
    // be heard.
    EXPECT_EQ(played("ToolTapSFX.mp3"), clicks + 1) << "switching off clicks once, before";
    tap(centre(sound));
    EXPECT_EQ(EFFECTFLAG, 1);
    EXPECT_EQ(played("ToolTapSFX.mp3"), clicks + 1) << "switching on is silent";

    // Menu leaves for the level select after 0.1 s.
    tap(centre(byName(pausePopup(), "pauseMenuButton")));
    // The change waits 0.1 s, so right after the tap the play screen is still there.
    EXPECT_NE(play(), nullptr);
    run(0.3);
    EXPECT_EQ(play(), nullptr);
}

TEST_F(PlayAreaTest, PauseReplayLeavesAtOnceAndSwitchPicturesFollowTheSettings) {
    MUSIC = 0;
    EFFECTFLAG = 1;
    PlayArea* first = start(9);
    // The pictures are right before the popup has been opened, so they come from building the
    // screen and not from opening the popup.
    EXPECT_EQ(byName(pausePopup(), "musicToggle")->pictureName(), "Pause_Off.png");
    EXPECT_EQ(byName(pausePopup(), "soundToggle")->pictureName(), "Pause_On.png");
    tap(centre(pauseButton()));
    run(0.4);
    tap(centre(byName(pausePopup(), "pauseReplayButton")));
    // No time is run between the tap and this check: Replay in the pause popup skips the 0.1 s
    // delay that its Menu button has.
    ASSERT_NE(play(), nullptr);
    EXPECT_NE(play(), first);
    EXPECT_EQ(LEVELNO, 9);
}

}  // namespace

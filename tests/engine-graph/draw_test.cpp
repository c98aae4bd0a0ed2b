// draw_test.cpp: what reaches the renderer: batching of equal textures into one call, the
// window mapping, the clip stack, pictures decoded together before a frame goes, opacity and
// tint in vertex colours (no cascade), colour
// layers, bar and radial progress sprites and the scroll view's clip and inner container.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/layer.h"
#include "engine/progress.h"
#include "engine/scroll.h"
#include "engine/sprite.h"
#include "graph_fixture.h"

namespace {

using engine::Rect;
using engine::Vec2;
using graphtest::GraphTest;
using graphtest::RecordingRenderer;

// Fixture for checking what a frame hands to the renderer: a node tree or direct quads go through
// a DrawContext, and a RecordingRenderer keeps the resulting calls and clips for the checks. Quads
// gather in the context and reach the recorder when it is flushed, so expectations on calls come
// after a flush or after the context's end. Tests that walk a tree mostly use draw() and the
// shared r_; those that push quads themselves set up their own context and recorder.
class DrawTest : public GraphTest {
  protected:
    void SetUp() override {
        GraphTest::SetUp();
        // Two files make two textures, which is what splits a batch. Both are 10x10, the size
        // behind the expected edges: a sprite anchored at its corner at x 100 ends at 110.
        writePicture("a.png", 10, 10, {255, 0, 0, 255});
        writePicture("b.png", 10, 10, {0, 0, 255, 255});
    }
    // Visits root into a fresh context with the given scale; returns the renderer calls made.
    int draw(engine::Node& root, Vec2 scale = {1, 1}, float windowH = 768) {
        // Only the calls are cleared. Clips from an earlier draw stay in r_, so a test that reads
        // them clears them itself.
        r_.calls.clear();
        // The width follows scale.x but the height does not follow scale.y: a caller with another
        // y scale passes the height too, as with 1.5 and 1152 (768 * 1.5).
        engine::DrawContext ctx(&r_, scale, {1024 * scale.x, windowH});
        root.visit(ctx, engine::Affine::identity(), true);
        // The last batch is still open after the walk; without this the recorder would miss it.
        ctx.flush();
        return ctx.drawCalls();
    }
    RecordingRenderer r_;
};

TEST_F(DrawTest, SpritesOfOneTextureShareOneCallAndAlternatingTexturesSplit) {
    auto same = engine::Node::create();
    for (int i = 0; i < 10; ++i)
        same->addChild(engine::Sprite::create("a.png"))->setPosition(i * 20.0f, 50);
    EXPECT_EQ(draw(*same), 1);
    ASSERT_EQ(r_.calls.size(), 1u);
    // A quad goes out as two separate triangles, six vertices: 10 sprites make 60.
    EXPECT_EQ(r_.calls[0].vertices.size(), 60u);

    auto hundred = engine::Node::create();
    for (int i = 0; i < 100; ++i) hundred->addChild(engine::Sprite::create("a.png"));
    // No position is set, so all hundred lie on one another; the batch depends on the texture, not
    // on where the quads are.
    EXPECT_EQ(draw(*hundred), 1);

    auto alternating = engine::Node::create();
    for (int i = 0; i < 10; ++i)
        alternating->addChild(engine::Sprite::create(i % 2 ? "a.png" : "b.png"));
    // Drawing order decides what covers what, so equal textures are not gathered across a
    // different one: ten sprites, ten changes, ten calls.
    EXPECT_EQ(draw(*alternating), 10);

    auto grouped = engine::Node::create();
    for (int i = 0; i < 10; ++i)
        grouped->addChild(engine::Sprite::create(i < 5 ? "a.png" : "b.png"));
    // The same five and five pictures in two runs need one call per run.
    EXPECT_EQ(draw(*grouped), 2);
}

TEST_F(DrawTest, DesignUnitsMapToWindowPixelsWithTheYFlip) {
    auto root = engine::Node::create();
    auto* s = root->addChild(engine::Sprite::create("a.png"));
    // With the anchor in the corner the sprite covers design x 100..110 and y 50..60, which the
    // numbers below build on.
    s->setAnchorPoint({0, 0});
    s->setPosition(100, 50);
    // Different scales for x and y, so a mix-up of the axes would show; 1152 is 768 * 1.5.
    draw(*root, {2, 1.5f}, 1152);
    ASSERT_EQ(r_.calls.size(), 1u);
    // Start values beyond any window coordinate, so the first vertex replaces them all.
    float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const engine::Vertex& v : r_.calls[0].vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        // The picture's top row (uv y = 0) is the top on screen (smaller window y).
        if (v.uv.y == 0) {
            // The top of the picture is design y 60, so window y is 1152 - 90 = 1062; its bottom,
            // y 50, lands at 1077.
            EXPECT_FLOAT_EQ(v.position.y, 1152 - 60 * 1.5f);
        }
    }
    EXPECT_FLOAT_EQ(minX, 200);
    EXPECT_FLOAT_EQ(maxX, 220);
    EXPECT_FLOAT_EQ(minY, 1152 - 60 * 1.5f);
    EXPECT_FLOAT_EQ(maxY, 1152 - 50 * 1.5f);
}

TEST_F(DrawTest, OpacityAndTintAreTheNodesOwnAndDoNotCascade) {
    auto root = engine::Node::create();
    auto* parent = root->addChild(engine::Sprite::create("a.png"));
    parent->setPosition(100, 100);
    // Opacity 0 leaves out the parent's own quad, but the walk still goes on to its children.
    parent->setOpacity(0);
    auto* child = parent->addChild(engine::Sprite::create("b.png"));
    child->setOpacity(128);
    child->setColor({255, 100, 0});
    draw(*root);
    ASSERT_EQ(r_.calls.size(), 1u) << "the transparent parent draws nothing, its child does";
    const engine::Color4 c = r_.calls[0].vertices[0].color;
    // A cascading opacity would give 128 * 0 / 255 = 0 here; the child keeps its own 128.
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(c.g, 100);
    EXPECT_EQ(c.b, 0);
    // Opaque again, so the empty result below can come only from the visibility.
    parent->setOpacity(255);
    parent->setVisible(false);
    draw(*root);
    EXPECT_TRUE(r_.calls.empty()) << "an invisible parent hides its subtree";
}

TEST_F(DrawTest, ColorLayerFillsItsRectTimesOpacity) {
    auto layer = engine::ColorLayer::create({10, 20, 30, 200});
    layer->setOpacity(128);
    draw(*layer);
    ASSERT_EQ(r_.calls.size(), 1u);
    // A plain fill carries no texture; its colour is all in the vertices.
    EXPECT_EQ(r_.calls[0].texture, nullptr);
    // Integer division: 25600 / 255 gives 100, the fraction dropped.
    EXPECT_EQ(r_.calls[0].vertices[0].color.a, 200 * 128 / 255);
    auto clear = engine::ColorLayer::create({255, 0, 0, 0});
    draw(*clear);
    EXPECT_TRUE(r_.calls.empty()) << "alpha 0 fills nothing";
}

// A screen layer whose own building step initialises the colour layer under it.
class TintedScreen : public engine::ColorLayer {
  public:
    // This holds as long as initWithColor() does not call the virtual init() in turn: that would
    // land here again and recurse without end.
    bool init() override { return initWithColor({255, 0, 0, 0}); }
};

TEST_F(DrawTest, AColorLayerSubclassMayInitialiseItselfFromItsOwnInit) {
    // Built directly instead of through a create(), so init() has to be called by hand.
    TintedScreen screen;
    EXPECT_TRUE(screen.init());
    EXPECT_EQ(screen.fillColor(), (engine::Color4{255, 0, 0, 0}));
    // No size was given, so the layer takes the whole design area.
    EXPECT_EQ(screen.contentSize(), (engine::Size{1024, 768}));
}

TEST_F(DrawTest, ClipStackMapsToWindowPixelsIntersectsAndKeepsItsPlaceAmongTheDraws) {
    RecordingRenderer r;
    // A raw pointer taken from a temporary: the test counts on the asset store holding the texture
    // until the end.
    engine::Texture* t = engine_->assets().texture("a.png").get();
    {
        // Nothing in this block calls flush(): the context sends its frame when the scope ends,
        // which is why the calls are empty inside it and counted after it.
        engine::DrawContext ctx(&r, {2, 2}, {2048, 1536});
        ctx.drawQuad(t, engine::Affine::identity(), {0, 0, 10, 10}, {0, 0, 1, 1}, {});
        ctx.pushClip({10, 20, 100, 50});  // -> x 20..220, window y 1536-140 .. 1536-40
        ctx.pushClip({50, 0, 500, 40});   // intersected: x 100..220, y up to 40 -> 1456..1496
        // Design x 60..70 and y 25..35 lie inside both clips, whose common part is x 50..110 and y
        // 20..40.
        ctx.drawQuad(t, engine::Affine::identity(), {60, 25, 10, 10}, {0, 0, 1, 1}, {});
        ctx.popClip();
        ctx.popClip();
        ctx.pushClip({2000, 2000, 10, 10});  // disjoint from nothing: fine alone
        ctx.pushClip({0, 0, 10, 10});        // disjoint: an empty clip draws nothing
        // Same quad as the first one, so the clip alone is the reason it is missing.
        ctx.drawQuad(t, engine::Affine::identity(), {0, 0, 10, 10}, {0, 0, 1, 1}, {});
        ctx.popClip();
        ctx.popClip();
        EXPECT_TRUE(r.calls.empty()) << "the frame goes to the renderer when flushed";
    }
    ASSERT_EQ(r.calls.size(), 2u) << "the quad in the empty clip is not drawn";
    EXPECT_EQ(r.calls[0].clipsBefore, 0u) << "drawn before any clip, and not merged with the "
                                             "quad of the same texture inside one";
    // The recorder notes how many clip changes came before a call: the outer clip and the
    // intersected one make two.
    EXPECT_EQ(r.calls[1].clipsBefore, 2u) << "drawn inside both clips";
    // The first pair of pushes and pops gives four entries: outer, intersected, outer again, none.
    // The second pair may add more, hence "at least".
    ASSERT_GE(r.clips.size(), 4u);
    ASSERT_TRUE(r.clips[0].has_value());
    // Design y 20..70 doubles to 40..140 and is measured from the bottom of 1536, so the window
    // rectangle starts at 1396 and is 100 high.
    EXPECT_EQ(*r.clips[0], (Rect{20, 1536 - 140, 200, 100}));
    ASSERT_TRUE(r.clips[1].has_value());
    EXPECT_EQ(*r.clips[1], (Rect{100, 1456, 120, 40}));
    EXPECT_EQ(*r.clips[2], *r.clips[0]) << "pop restores the outer clip";
    EXPECT_FALSE(r.clips[3].has_value()) << "last pop clears the clip";
}

TEST_F(DrawTest, QuadsThatWouldNotShowAreLeftOutButTheirPicturesGetReady) {
    engine::Texture* a = engine_->assets().texture("a.png").get();
    engine::Texture* b = engine_->assets().texture("b.png").get();
    RecordingRenderer r;
    engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
    const engine::Affine id = engine::Affine::identity();
    const engine::Affine flat{0, 0, 0, 1, 100, 0};  // a popup waiting at scale 0 on x
    // Window x runs 0..1024, design y 0..768 (window y flipped).
    const struct {
        const char* what;
        Rect rect;
        // A reference to id or flat above, which therefore have to outlive the table.
        const engine::Affine& through;
        // Touching an edge is not showing: a quad from x 1024 starts where the window ends, while
        // one from 1023 still has a pixel inside.
        bool shows;
    } cases[] = {
        {"inside", {100, 100, 10, 10}, id, true},
        {"one pixel in at the right", {1023, 100, 10, 10}, id, true},
        {"touching the right edge", {1024, 100, 10, 10}, id, false},
        {"left of the window", {-10, 100, 10, 10}, id, false},
        {"above the window", {100, 768, 10, 10}, id, false},
        {"below the window", {100, -20, 10, 10}, id, false},
        {"no width", {100, 100, 0, 10}, id, false},
        {"squashed to a line", {100, 100, 10, 10}, flat, false},
    };
    for (const auto& c : cases) {
        r.calls.clear();
        r.created = 0;
        // Shown cases use a and left-out cases use b, so b never gets into a call and could be
        // prepared only on the way out.
        ctx.drawQuad(c.shows ? a : b, c.through, c.rect, {0, 0, 1, 1}, {});
        ctx.flush();
        EXPECT_EQ(r.calls.size(), c.shows ? 1u : 0u) << c.what;
    }
    // The count runs on over all flushes of this context: six of the eight cases do not show.
    EXPECT_EQ(ctx.culled(), 6);
    EXPECT_NE(b->handleFor(r), nullptr) << "a left-out picture is still made ready";
    // Asking again for the same renderer has to return the existing handle, so the count of
    // created textures stays put.
    const int created = r.created;
    b->handleFor(r);
    EXPECT_EQ(r.created, created) << "once";

    // Outside the clip counts as outside.
    r.calls.clear();
    ctx.pushClip({0, 0, 50, 50});
    // Well inside the window, so only the clip, 0..50 on both axes, can rule it out.
    ctx.drawQuad(a, id, {100, 100, 10, 10}, {0, 0, 1, 1}, {});
    ctx.drawQuad(a, id, {40, 40, 20, 20}, {0, 0, 1, 1}, {});
    ctx.popClip();
    ctx.flush();
    ASSERT_EQ(r.calls.size(), 1u) << "only the quad across the clip's corner";
    // The left edge tells which quad came through: 40 is the second, 100 would be the first.
    EXPECT_FLOAT_EQ(r.calls[0].vertices[0].position.x, 40);
}

TEST_F(DrawTest, TrianglesThatWouldNotShowAreLeftOutOneByOne) {
    engine::Texture* a = engine_->assets().texture("a.png").get();
    engine::Texture* b = engine_->assets().texture("b.png").get();
    RecordingRenderer r;
    engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
    // A right-angled triangle in design units with its square corner at (x, y). The v coordinate
    // is 1 at the base and 0 at the tip, as a picture's top row has v 0.
    const auto tri = [](float x, float y, float w, float h) {
        return std::vector<engine::Vertex>{
            {{x, y}, {}, {0, 1}}, {{x + w, y}, {}, {1, 1}}, {{x, y + h}, {}, {0, 0}}};
    };
    // Design y 0..768 (window y flipped).
    const struct {
        const char* what;
        std::vector<engine::Vertex> vertices;
        bool shows;
    } cases[] = {
        {"inside", tri(100, 100, 10, 10), true},
        {"across the left edge", tri(-5, 100, 10, 10), true},
        {"across the top edge", tri(100, 763, 10, 10), true},
        {"left of the window", tri(-20, 100, 10, 10), false},
        {"right of the window", tri(1024, 100, 10, 10), false},
        {"above the window", tri(100, 770, 10, 10), false},
        {"below the window", tri(100, -30, 10, 10), false},
        {"a line", tri(100, 100, 10, 0), false},
    };
    for (const auto& c : cases) {
        r.calls.clear();
        // Unlike drawQuad, this takes no transform: the vertices are already in design units.
        ctx.drawTriangles(a, c.vertices);
        ctx.flush();
        EXPECT_EQ(r.calls.size(), c.shows ? 1u : 0u) << c.what;
    }
    // Five of the seven cases: the four outside the window and the one without area.
    EXPECT_EQ(ctx.culled(), 5);

    // Of a batch only the triangles that show go on, in their order, each whole.
    r.calls.clear();
    std::vector<engine::Vertex> batch;
    // Shown and hidden ones alternate, so dropping has to work in the middle and at both ends; at
    // a width of 10, only those at 10 and 30 touch the window.
    for (float x : {-50.0f, 10.0f, 2000.0f, 30.0f, -900.0f}) {
        const std::vector<engine::Vertex> t = tri(x, 10, 10, 10);
        batch.insert(batch.end(), t.begin(), t.end());
    }
    ctx.drawTriangles(a, batch);
    ctx.drawQuad(a, engine::Affine::identity(), {50, 10, 10, 10}, {0, 0, 1, 1}, {});
    ctx.flush();
    ASSERT_EQ(r.calls.size(), 1u) << "the quad after them joins the same call";
    // Two triangles of three vertices and a quad of six.
    ASSERT_EQ(r.calls[0].vertices.size(), 12u);
    EXPECT_FLOAT_EQ(r.calls[0].vertices[0].position.x, 10);
    EXPECT_FLOAT_EQ(r.calls[0].vertices[1].position.x, 20);
    // The third vertex is the tip of the first kept triangle, so its texture coordinates came
    // along with it.
    EXPECT_FLOAT_EQ(r.calls[0].vertices[2].uv.y, 0);
    EXPECT_FLOAT_EQ(r.calls[0].vertices[3].position.x, 30);
    EXPECT_FLOAT_EQ(r.calls[0].vertices[6].position.x, 50);

    // Inside the window but outside the clip; all left out: the picture still gets ready.
    r.calls.clear();
    ctx.pushClip({0, 0, 50, 50});
    ctx.drawTriangles(b, tri(100, 10, 10, 10));
    ctx.popClip();
    ctx.flush();
    EXPECT_TRUE(r.calls.empty());
    // Taken before handleFor() is asked, so a texture created only by that request would raise the
    // count and fail the check.
    const int created = r.created;
    EXPECT_NE(b->handleFor(r), nullptr);
    EXPECT_EQ(r.created, created) << "made ready when it was left out";
}

TEST_F(DrawTest, PicturesStillToBeDecodedAreDecodedTogetherBeforeTheFrameGoes) {
    // Each decoder waits (up to two seconds) for another to be running: with threads they
    // overlap, one at a time they would each time out.
    std::atomic<int> running{0}, most{0}, runs{0};
    const auto decoder = [&](uint8_t shade) {
        // The shade is copied because the outer parameter is gone when the decoder runs; the
        // counters are shared by reference and outlive the textures.
        return [&, shade]() -> std::optional<engine::Image> {
            ++runs;
            const int now = ++running;
            // Raises the maximum without a lock: a failed exchange reloads seen, and the loop ends
            // once the maximum is at least now, whoever stored it.
            for (int seen = most.load(); seen < now && !most.compare_exchange_weak(seen, now);) {
            }
            // Waits on the maximum, not on running: it never falls, so a decoder whose partner has
            // already finished does not wait in vain.
            for (int i = 0; i < 2000 && most.load() < 2; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --running;
            if (shade == 0) return std::nullopt;  // a picture that fails to decode
            // 4 x 4 pixels of four bytes make 64.
            engine::Image img{4, 4, engine::PixelBytes(64, shade)};
            return img;
        };
    };
    std::vector<std::unique_ptr<engine::Texture>> pictures;
    for (uint8_t shade : {10, 20, 0, 40})
        pictures.push_back(std::make_unique<engine::Texture>(4, 4, decoder(shade)));
    RecordingRenderer r;
    {
        engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
        float x = 0;
        for (auto& p : pictures) {
            // All four lie side by side inside the window, so none is left out, and each has its
            // own texture, so none share a call.
            ctx.drawQuad(p.get(), engine::Affine::identity(), {x, 0, 10, 10}, {0, 0, 1, 1}, {});
            x += 20;
        }
        EXPECT_EQ(runs.load(), 0) << "nothing is decoded while the frame is drawn";
        ctx.flush();
    }
    EXPECT_EQ(runs.load(), 4) << "each picture decoded once";
    // The picture that fails keeps its call; a failed decode does not remove the quad or shift the
    // others.
    ASSERT_EQ(r.calls.size(), 4u);
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(r.calls[i].texture, pictures[i].get()) << "drawing order kept";
        // Holds for the failed picture too: a failure settles it as much as a success does.
        EXPECT_FALSE(pictures[i]->decodePending());
    }
    EXPECT_EQ(pictures[1]->image().rgba.front(), 20);
    EXPECT_TRUE(pictures[2]->image().rgba.empty()) << "the failed one has no pixels";
    // With a single core, or when the count is unknown and reported as 0, overlapping decoders are
    // not demanded.
    if (std::thread::hardware_concurrency() >= 2) {
        EXPECT_GE(most.load(), 2) << "decoded side by side";
    }

    // Listed twice (drawn twice in a frame, say): decoded by one thread, once.
    std::atomic<int> again{0};
    engine::Texture twice(4, 4, [&]() -> std::optional<engine::Image> {
        ++again;
        // Keeps the decode open long enough for a second thread given the same texture to start as
        // well and push the count to 2.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return engine::Image{4, 4, engine::PixelBytes(64, 1)};
    });
    // A null entry in the list is allowed and passed over.
    engine::decodeTogether({&twice, &twice, nullptr, &twice});
    EXPECT_EQ(again.load(), 1);
    EXPECT_FALSE(twice.decodePending());
}

// A node that counts how often it is asked to draw.
class CountingNode : public engine::Node {
  public:
    void draw(engine::DrawContext&, const engine::Affine&) override { ++draws; }
    int draws = 0;
};

TEST_F(DrawTest, APopupWaitingAtScaleZeroIsWalkedOnlyUntilItsPicturesAreReady) {
    auto root = engine::Node::create();
    auto* popup = root->addChild(engine::Node::create());
    popup->setPosition(300, 300);
    popup->setScale(0);
    popup->addChild(engine::Sprite::create("a.png"));
    auto* counter = popup->addChild(std::make_unique<CountingNode>());
    // The same texture the sprite uses, since the store shares it by name; holding it lets the
    // test watch its state from outside.
    const std::shared_ptr<engine::Texture> picture = engine_->assets().texture("a.png");
    ASSERT_TRUE(picture->decodePending());
    const auto frame = [&](int decodes) {
        engine::DrawContext ctx(&r_, {1, 1}, {1024, 768});
        // The limit belongs to one context, so each frame sets it anew. With 0 the picture stays
        // pending and is reported as deferred.
        ctx.limitDecodes(decodes);
        root->visit(ctx, engine::Affine::identity(), true);
        ctx.flush();
        return ctx.deferredDecodes();
    };
    EXPECT_EQ(frame(0), 1) << "the first frame leaves the picture for later";
    EXPECT_TRUE(picture->decodePending());
    EXPECT_EQ(frame(1), 0);
    EXPECT_FALSE(picture->decodePending()) << "made ready while hidden";
    // Both frames began with the picture undecoded, so both had to walk the subtree to find it.
    EXPECT_EQ(counter->draws, 2);
    frame(1);
    frame(1);
    EXPECT_EQ(counter->draws, 2) << "then left alone while it stays at scale 0";
    // The frame helper never clears the calls, so this covers all four frames so far.
    EXPECT_TRUE(r_.calls.empty()) << "it never showed anything";
    popup->addChild(std::make_unique<CountingNode>());
    frame(1);
    // The old counter goes up as well: a new child reopens the whole subtree, not just itself.
    EXPECT_EQ(counter->draws, 3) << "walked again for a newcomer";
    popup->setScale(1);
    frame(1);
    EXPECT_EQ(counter->draws, 4);
    EXPECT_EQ(r_.calls.size(), 1u) << "grown, its picture shows";
}

// The node-space extent of what a progress sprite drew (window = design, height 768).
Rect drawnExtent(const RecordingRenderer& r) {
    // Fits only frames drawn at scale 1 and height 768, where 768 - y undoes the flip. With no
    // calls the start values remain and the size comes out negative, so it matches no real
    // rectangle.
    float x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const auto& c : r.calls)
        for (const engine::Vertex& v : c.vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, 768 - v.position.y);
            y1 = std::max(y1, 768 - v.position.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

void expectRect(Rect got, Rect want, const std::string& what) {
    // A small tolerance, since the edges come from float arithmetic in transforms and percentages.
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3) << what;
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3) << what;
    EXPECT_NEAR(got.size.width, want.size.width, 1e-3) << what;
    EXPECT_NEAR(got.size.height, want.size.height, 1e-3) << what;
}

TEST_F(DrawTest, BarProgressFillsFromItsMidpointAlongItsRateAxes) {
    writePicture("bar.png", 100, 20, {255, 255, 255, 255});
    auto bar = engine::ProgressSprite::create("bar.png", engine::ProgressSprite::Kind::Bar);
    bar->setAnchorPoint({0, 0});
    // The midpoint is the fixed place the bar grows from, as a fraction of the picture. A rate of
    // 1 on x and 0 on y lets the percentage cut the width and leaves the height full.
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    EXPECT_EQ(bar->percentageValue(), 0);
    EXPECT_EQ(draw(*bar), 0) << "0 % shows nothing";
    bar->setPercentage(40);
    draw(*bar);
    expectRect(drawnExtent(r_), {0, 0, 40, 20}, "from the left edge, full height");
    // The texture coordinates follow: the left 40 % of the picture.
    float maxU = 0;
    for (const engine::Vertex& v : r_.calls[0].vertices) maxU = std::max(maxU, v.uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.4f);
    bar->setMidpoint({1, 0.5f});
    draw(*bar);
    // 40 % of 100 is 40 wide again, now ending at the right edge: 100 - 40 = 60.
    expectRect(drawnExtent(r_), {60, 0, 40, 20}, "midpoint 1 fills from the right");
    // Values beyond the range are clamped, not refused: 250 becomes 100 and -3 becomes 0.
    bar->setPercentage(250);
    EXPECT_EQ(bar->percentageValue(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_STREQ(bar->typeName(), "progress");
    // A plain sprite answers with a negative value, which keeps "no progress at all" apart from an
    // empty bar's 0.
    EXPECT_LT(engine::Sprite::create("a.png")->percentageValue(), 0);
}

TEST_F(DrawTest, RadialProgressSweepsClockwiseFromTwelveInsideThePicture) {
    writePicture("ring.png", 100, 100, {255, 255, 255, 255});
    auto ring = engine::ProgressSprite::create("ring.png", engine::ProgressSprite::Kind::Radial);
    // With the corner at the origin, drawn positions equal picture positions and the centre is
    // (50, 50).
    ring->setAnchorPoint({0, 0});
    struct Case {
        float percent;
        Rect extent;
    };
    const Case cases[] = {
        {25, {50, 50, 50, 50}},   // top-right quarter
        {50, {50, 0, 50, 100}},   // right half
        {75, {0, 0, 100, 100}},   // three quarters reach the left edge
        {100, {0, 0, 100, 100}},  // whole picture
        {12.5f, {50, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        ring->setPercentage(c.percent);
        draw(*ring);
        // The extent is the box around the sweep, cut at the picture's border and not at a circle.
        // 12.5 % is 45 degrees and already reaches the corner (100, 100), so it shares its box
        // with 25 %.
        expectRect(drawnExtent(r_), c.extent, std::to_string(c.percent) + " %");
    }
    // 12.5 %: the sweep ends at the top-right corner; no vertex below the centre line.
    ring->setPercentage(12.5f);
    draw(*ring);
    for (const engine::Vertex& v : r_.calls[0].vertices) {
        EXPECT_GE(768 - v.position.y, 50 - 1e-3);
        EXPECT_GE(v.position.x, 50 - 1e-3);
    }
}

TEST_F(DrawTest, ScrollViewClipsToItsViewAndHoldsChildrenInItsInnerContainer) {
    auto view = engine::ScrollView::create();
    view->setViewSize({1360, 768});
    view->setInnerContainerSize({1360, 768});
    // Centres the wider view on the design area: (1024 - 1360) / 2 = -168.
    view->setPosition(-168, 0);
    EXPECT_EQ(view->innerContainer()->position(), (Vec2{0, 0}));
    auto* s = view->addChild(engine::Sprite::create("a.png"));
    s->setPosition(400, 600);  // on screen below the inner container's top-left
    // The view passes its children on to the inner container, so moving that one node scrolls them
    // all.
    EXPECT_EQ(s->parent(), view->innerContainer());
    EXPECT_EQ(view->viewSize(), (engine::Size{1360, 768}));
    view->setInnerContainerSize({1360, 1000});
    // 768 - 1000 = -232: the taller container keeps its top at the top of the view and hangs out
    // below.
    EXPECT_EQ(view->innerContainer()->position(), (Vec2{0, -232})) << "top-left at the top";

    // Inside a layer scaled (0.75, 1): the clip is the view rect through the transform.
    auto layer = engine::Layer::create();
    layer->setScale(0.75f, 1);
    // Ownership moves to the layer, so view is empty from here on and the returned pointer is used
    // instead.
    auto* v = layer->addChild(std::move(view));
    r_.clips.clear();
    draw(*layer);
    ASSERT_GE(r_.clips.size(), 2u);
    ASSERT_TRUE(r_.clips[0].has_value());
    const Rect clip = *r_.clips[0];
    // The layer shrinks about its centre, x 512, which shifts its left edge by 512 * 0.25 = 128.
    // The clip starts at -126 + 128 = 2 and is 1020 wide.
    EXPECT_NEAR(clip.minX(), 0.75f * -168 + 128, 1e-3);
    EXPECT_NEAR(clip.size.width, 0.75f * 1360, 1e-3);
    EXPECT_NEAR(clip.size.height, 768, 1e-3);
    // The last change has to lift the clip, or whatever is drawn after the view would be cut to
    // it.
    EXPECT_FALSE(r_.clips.back().has_value());
    EXPECT_EQ(r_.calls.size(), 1u);
    v->setClippingEnabled(false);
    r_.clips.clear();
    draw(*layer);
    // With clipping off the renderer gets no clip change at all, not even one that resets it.
    EXPECT_TRUE(r_.clips.empty());
}

}  // namespace

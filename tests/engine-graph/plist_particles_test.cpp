// plist_particles_test.cpp: the property-list reader (good, malformed, too deep) and the
// particle emitter (clamping, duration, a bad file, determinism under a seed, drawing).
#include <fstream>
#include <string>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/plist.h"
#include "engine/random.h"
#include "graph_fixture.h"

namespace {

using engine::PlistDict;
using graphtest::GraphTest;

// Wraps body in the XML header, plist root and one dict, with nothing escaped or checked. A body
// that is well-formed XML but wrong as a property list therefore gets past the XML stage to the
// later checks.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
           "</dict></plist>";
}

TEST(Plist, ReadsEveryValueKind) {
    PlistDict d;
    std::string err;
    ASSERT_TRUE(engine::parsePlist(
        plist("<key>name</key><string>Snow</string><key>count</key><integer>-12</integer>"
              "<key>rate</key><real>2.5e1</real><key>on</key><true/><key>off</key><false/>"
              "<key>colour</key><array><real>1</real><real>0.5</real><integer>0</integer>"
              "</array><key>inner</key><dict><key>x</key><integer>3</integer></dict>"),
        d, &err))
        << err;
    EXPECT_EQ(*d.at("name").string(), "Snow");
    EXPECT_EQ(d.at("count").number(), -12);
    // 2.5e1 is exponent notation for 25, so this also covers a real written with an exponent.
    EXPECT_DOUBLE_EQ(d.at("rate").number(), 25);
    EXPECT_EQ(std::get<bool>(d.at("on").v), true);
    EXPECT_EQ(std::get<bool>(d.at("off").v), false);
    ASSERT_NE(d.at("colour").array(), nullptr);
    EXPECT_EQ(d.at("colour").array()->size(), 3u);
    EXPECT_DOUBLE_EQ(d.at("colour").array()->at(1).number(), 0.5);
    EXPECT_EQ(d.at("inner").dict()->at("x").number(), 3);
    // number's argument is the fallback for a value of another kind: asked of "Snow", it gives
    // back -1. string() on a number gives a null pointer instead, so callers must test it before
    // dereferencing.
    EXPECT_EQ(d.at("name").number(-1), -1) << "a string is not a number";
    EXPECT_EQ(d.at("count").string(), nullptr);
}

struct BadPlist {
    const char* name;
    std::string xml;
    // A fragment to find in the error message, not the whole of it, so the wording may change as
    // long as this word stays.
    const char* reasonContains;
};

TEST(Plist, MalformedInputIsRefusedWithAReason) {
    std::string deep;
    // 40 arrays inside each other must be refused, while the 10 at the end of the test must parse,
    // so the reader's depth limit has to lie between the two.
    for (int i = 0; i < 40; ++i) deep += "<array>";
    for (int i = 0; i < 40; ++i) deep += "</array>";
    const BadPlist cases[] = {
        {"not XML", "<plist><dict><key>a</key>", "XML"},
        {"empty", "", "XML"},
        {"wrong root", "<dict></dict>", "plist"},
        {"no dict", "<plist><array/></plist>", "dict"},
        {"key without value", plist("<key>a</key>"), "no value"},
        {"value without key", plist("<string>x</string>"), "key"},
        {"bad integer", plist("<key>a</key><integer>12abc</integer>"), "integer"},
        {"bad real", plist("<key>a</key><real>fast</real>"), "real"},
        {"unknown element", plist("<key>a</key><blob/>"), "unknown"},
        {"nested too deep", plist("<key>a</key>" + deep), "deep"},
    };
    for (const BadPlist& c : cases) {
        PlistDict d;
        // Planted before the parse: a reader that cleared or replaced the output before failing
        // would lose this entry, and the count below would be 0.
        d["left"] = {};
        std::string err;
        EXPECT_FALSE(engine::parsePlist(c.xml, d, &err)) << c.name;
        EXPECT_NE(err.find(c.reasonContains), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(d.count("left"), 1u) << c.name << ": output touched on failure";
    }
    // Moderate nesting is fine.
    std::string ok;
    for (int i = 0; i < 10; ++i) ok += "<array>";
    for (int i = 0; i < 10; ++i) ok += "</array>";
    PlistDict d;
    EXPECT_TRUE(engine::parsePlist(plist("<key>a</key>" + ok), d));
}

// --- particles ------------------------------------------------------------------------

class ParticleTest : public GraphTest {
  protected:
    void writeFile(const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends
        // and an emitter created next reads it whole. A file of the same name is overwritten.
        std::ofstream(root_ / name, std::ios::binary) << text;
    }
    // A running scene holding the emitter.
    engine::ParticleEmitter* addRunning(std::unique_ptr<engine::ParticleEmitter> e) {
        // The scene is made on the first call and handed to the director. Later emitters in the
        // same test join it, and scene_ stays as a plain pointer that owns nothing.
        if (!scene_) {
            auto scene = engine::Scene::create();
            scene_ = scene.get();
            engine_->director().runWithScene(std::move(scene));
        }
        return scene_->addChild(std::move(e));
    }
    // The vertex positions an emitter at (500, 400) draws after `seconds` in a fresh engine
    // seeded `seed`.
    std::vector<float> drawnPositions(uint32_t seed, double seconds) {
        // Cleared along with the restart so that addRunning builds a scene for the new engine,
        // rather than adding to the one given to the old engine's director.
        scene_ = nullptr;
        restartEngine(seed);
        auto* em = addRunning(engine::ParticleEmitter::create("snow.plist"));
        em->setPosition(500, 400);
        run(seconds);
        graphtest::RecordingRenderer r;
        {
            // The context lives in its own block so that it has ended before r.calls is read, and
            // whatever it draws as it ends is counted too.
            engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
            engine_->director().draw(ctx);
        }
        std::vector<float> out;
        // Positions are flattened in drawing order, x then y, so comparing two results is exact
        // and also notices particles drawn in a different order.
        for (const auto& call : r.calls)
            for (const engine::Vertex& v : call.vertices) {
                out.push_back(v.position.x);
                out.push_back(v.position.y);
            }
        return out;
    }
    void run(double seconds, double dt = 1.0 / 60) {
        // Steps whole frames until seconds is reached. A step of 0.25 adds up exactly, so run(2,
        // 0.25) is 8 frames; sums of 1/60 are rounded and may give one frame more than expected,
        // so the tests leave room around their times.
        for (double t = 0; t < seconds; t += dt) engine_->frame(dt);
    }
    // Shared defaults, with extra placed last inside the dict. At 50 particles a second and a life
    // of about 1 s, roughly 50 are alive once the emitter has settled.
    static std::string settings(const std::string& extra) {
        return plist(
            "<key>maxParticles</key><integer>100</integer>"
            "<key>duration</key><real>-1</real>"
            "<key>emissionRate</key><real>50</real>"
            "<key>life</key><real>1</real><key>lifeVariance</key><real>0.5</real>"
            "<key>angle</key><real>90</real><key>angleVariance</key><real>30</real>"
            "<key>speed</key><real>100</real><key>speedVariance</key><real>20</real>"
            "<key>gravityX</key><real>0</real><key>gravityY</key><real>-50</real>"
            "<key>sourceVarianceX</key><real>10</real>"
            "<key>sourceVarianceY</key><real>0</real>"
            "<key>startSize</key><real>8</real><key>endSize</key><real>2</real>"
            "<key>startColor</key><array><real>1</real><real>1</real><real>1</real>"
            "<real>1</real></array>"
            "<key>endColor</key><array><real>1</real><real>1</real><real>1</real>"
            "<real>0</real></array>" +
            extra);
    }
    engine::Scene* scene_ = nullptr;
};

TEST_F(ParticleTest, EmitsWhileRunningAndStaysWithinMaxParticles) {
    writeFile("snow.plist", settings(""));
    auto* e = addRunning(engine::ParticleEmitter::create("snow.plist"));
    EXPECT_EQ(e->fileName(), "snow.plist");
    EXPECT_TRUE(e->isActive());
    run(0.5);
    // Half a second at 50 a second emits about 25, so 10 leaves a margin for frame rounding and
    // early deaths.
    EXPECT_GT(e->particleCount(), 10);
    run(3);
    EXPECT_LE(e->particleCount(), 100);
    EXPECT_TRUE(e->isActive()) << "duration -1 is endless";
    e->stopEmitting();
    // Life is 1 s with a variance of 0.5, so 2 s outlasts the longest-lived particle.
    run(2);
    EXPECT_EQ(e->particleCount(), 0) << "particles die after their life once emission stops";
}

TEST_F(ParticleTest, AbsurdValuesAreClamped) {
    struct Case {
        const char* name;
        std::string body;
        int maxCount;  // at most this many particles after 2 s
        int minCount;
    };
    const Case cases[] = {
        {"huge maxParticles is capped at 10000",
         "<key>maxParticles</key><integer>50000000</integer><key>emissionRate</key>"
         "<real>1e9</real><key>life</key><real>100</real>",
         10000, 10000},
        {"negative emission rate emits nothing",
         "<key>maxParticles</key><integer>100</integer><key>emissionRate</key><real>-20</real>"
         "<key>life</key><real>5</real>",
         0, 0},
        {"negative maxParticles emits nothing",
         "<key>maxParticles</key><integer>-5</integer><key>emissionRate</key><real>20</real>"
         "<key>life</key><real>5</real>",
         0, 0},
        {"negative life gives particles that die at once",
         "<key>maxParticles</key><integer>100</integer><key>emissionRate</key><real>20</real>"
         "<key>life</key><real>-3</real>",
         0, 0},
    };
    // Each case overwrites c.plist, so the expected counts depend on create reading the file again
    // for each emitter.
    for (const Case& c : cases) {
        writeFile("c.plist", plist(c.body));
        auto* e = addRunning(engine::ParticleEmitter::create("c.plist"));
        // Eight coarse frames are enough: at 1e9 a second the first one already asks for far more
        // than 10000, and a life of 100 s means none die before the count. Both bounds are then
        // 10000, an exact match.
        run(2, 0.25);
        EXPECT_LE(e->particleCount(), c.maxCount) << c.name;
        EXPECT_GE(e->particleCount(), c.minCount) << c.name;
        // The cases share one scene, so the emitter is taken out before the next is added; e is
        // not used after this.
        e->removeFromParent();
    }
}

TEST_F(ParticleTest, FiniteDurationEndsEmission) {
    // settings("") gives the same text both times, so a position found in one copy fits the other.
    // The 15 is the length of "<real>-1</real>", which occurs there just once, as the duration.
    writeFile("burst.plist",
              settings("").replace(settings("").find("<real>-1</real>"), 15, "<real>0.3</real>"));
    auto* e = addRunning(engine::ParticleEmitter::create("burst.plist"));
    run(0.2);
    EXPECT_TRUE(e->isActive());
    // 0.2 s falls inside the 0.3 s duration and 0.5 s in total falls past it, with enough space on
    // both sides for a frame of rounding.
    run(0.3);
    EXPECT_FALSE(e->isActive());
    run(3);
    EXPECT_EQ(e->particleCount(), 0);
    // Emission that ended because the duration ran out can be started again on the same emitter.
    e->resetSystem();
    EXPECT_TRUE(e->isActive());
}

TEST_F(ParticleTest, MalformedOrMissingFileLogsItsNameAndEmitsNothing) {
    writeFile("bad.plist", "<plist><dict><key>maxParticles</key><integer>x</integer>");
    // create still gives an emitter when its file is bad or missing; it can join the scene and be
    // updated, but stays inactive and empty.
    auto* bad = addRunning(engine::ParticleEmitter::create("bad.plist"));
    auto* missing = addRunning(engine::ParticleEmitter::create("gone.plist"));
    run(1);
    EXPECT_FALSE(bad->isActive());
    EXPECT_EQ(bad->particleCount(), 0);
    EXPECT_EQ(missing->particleCount(), 0);
    // Exactly one line after a whole second of frames: the failure is logged once, not again on
    // each update.
    EXPECT_EQ(logLinesWith("bad.plist"), 1);
    EXPECT_EQ(logLinesWith("gone.plist"), 1);
}

TEST_F(ParticleTest, ATextureOutsideTheAssetsFolderIsRefusedWithOneLine) {
    // The picture exists beside the folder: only the name's climb out refuses it.
    writePicture("flake.png", 4, 4, {255, 255, 255, 255});
    // A sibling whose path begins with root_'s own text: a root ending in "r" gives "r-outside".
    // Merely comparing the start of the path strings would take it for a place inside the folder.
    const std::filesystem::path outside = root_.string() + "-outside";
    std::filesystem::create_directories(outside);
    std::filesystem::copy_file(root_ / "flake.png", outside / "x.png",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string name = "../" + outside.filename().string() + "/x.png";
    writeFile("escape.plist", settings("<key>texture</key><string>" + name + "</string>"));
    auto* e = addRunning(engine::ParticleEmitter::create("escape.plist"));
    auto* again = addRunning(engine::ParticleEmitter::create("escape.plist"));
    run(0.5);
    EXPECT_GT(e->particleCount(), 0) << "the emitter runs on without its picture";
    EXPECT_GT(again->particleCount(), 0);
    // The third request for this name, after the two emitters. The single log line expected below
    // means the refusal is remembered and not reported again.
    EXPECT_EQ(engine_->assets().texture(name), nullptr);
    EXPECT_EQ(logLinesWith(name), 1);
    std::error_code ec;
    // The folder lies beside root_, not in it, so the test removes it itself; the error_code form
    // keeps a failed removal from throwing.
    std::filesystem::remove_all(outside, ec);
}

TEST_F(ParticleTest, RunsWithTheSameSeedAreIdenticalAndDrawInOneCall) {
    writePicture("flake.png", 8, 8, {255, 255, 255, 255});
    writeFile("snow.plist", settings("<key>texture</key><string>flake.png</string>"));
    const auto a = drawnPositions(7, 1.0);
    const auto b = drawnPositions(7, 1.0);
    const auto c = drawnPositions(8, 1.0);
    // Without this, two runs that drew nothing would compare equal and pass.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // All particles, one texture: a single renderer call; positions near the emitter.
    auto* e = addRunning(engine::ParticleEmitter::create("snow.plist"));
    e->setPosition(500, 400);
    run(1);
    graphtest::RecordingRenderer r;
    {
        engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
        // Visits this emitter alone: the scene still holds the one added by the last
        // drawnPositions call, and drawing through the director would record that one as well.
        e->visit(ctx, engine::Affine::identity(), true);
    }
    ASSERT_EQ(r.calls.size(), 1u);
    // Six vertices a particle: a square made of two triangles.
    EXPECT_EQ(r.calls[0].vertices.size(), static_cast<size_t>(e->particleCount()) * 6);
    for (const engine::Vertex& v : r.calls[0].vertices) {
        // After about 1 s at a speed of up to 120, starting at most 10 to the side, a particle is
        // well within 200 of the emitter.
        EXPECT_NEAR(v.position.x, 500, 200);
        // The emitter's y of 400 is measured from the bottom, which is 768 - 400 = 368 in the
        // window; the limit is 518.
        EXPECT_LT(v.position.y, 768 - 250) << "particles rise (window y is down)";
    }
}

TEST_F(ParticleTest, AdditiveParticlesUseTheAdditiveBlend) {
    writeFile("add.plist", settings("<key>additive</key><true/>"));
    auto* e = addRunning(engine::ParticleEmitter::create("add.plist"));
    run(0.5);
    graphtest::RecordingRenderer r;
    {
        engine::DrawContext ctx(&r, {1, 1}, {1024, 768});
        e->visit(ctx, engine::Affine::identity(), true);
    }
    // Stops the test before calls[0] is read if nothing was recorded.
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].blend, engine::Blend::Additive);
    EXPECT_EQ(r.calls[0].texture, nullptr) << "no texture key: untextured squares";
}

}  // namespace

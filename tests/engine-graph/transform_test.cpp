// transform_test.cpp: node transforms: bounding boxes and point conversions under position,
// anchor, ignoreAnchorForPosition, scale and rotation, alone and nested.
#include <cmath>

#include "engine/layer.h"
#include "engine/node.h"
#include "graph_fixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;
using graphtest::GraphTest;

// Checks how a node places itself in its parent. A table of single-node cases feeds one
// parameterised test, which sets up a node from a row and compares its box and its point
// conversions, there and back, with numbers worked out by hand. Separate tests then cover the
// defaults of layers, scenes and plain nodes, a scaled layer around a rotated child, and setters
// given NaN or infinity. The comparisons of converted points and boxes go through the expectNear
// overloads, while stored values are compared exactly.
constexpr float kEps = 1e-3f;

// The tolerance is absolute, because rotation goes through sines and cosines and seldom lands
// exactly on a whole number. Both checks are non-fatal, so a failure can show x and y together,
// labelled with the case.
void expectNear(Vec2 a, Vec2 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kEps) << what;
    EXPECT_NEAR(a.y, b.y, kEps) << what;
}

// Compares the lower corner and the extent, so a box that is rightly placed but wrongly sized
// still fails.
void expectNear(Rect a, Rect b, const std::string& what) {
    EXPECT_NEAR(a.minX(), b.minX(), kEps) << what;
    EXPECT_NEAR(a.minY(), b.minY(), kEps) << what;
    EXPECT_NEAR(a.size.width, b.size.width, kEps) << what;
    EXPECT_NEAR(a.size.height, b.size.height, kEps) << what;
}

// The rows of the table are brace-initialised by position, so reordering or inserting a field here
// silently shifts the values of every row.
struct TransformCase {
    const char* name;
    // A fraction of the content size, not a point: {0.5, 0.5} on a 40 x 20 node is the point (20,
    // 10).
    Vec2 anchor;
    // When true, position names the lower-left corner of the unscaled node, yet scale still pivots
    // about the anchor. A 1024 wide layer at x scale 0.75 therefore starts at 512 - 0.75 * 512 =
    // 128.
    bool ignoreAnchor;
    Vec2 position;
    Vec2 scale;
    // In degrees, positive turning clockwise on screen although y points up.
    float rotation;
    Size size;
    Rect box;            // expected boundingBox
    Vec2 local, parent;  // a node-space point and where it lands in the parent
};

// Expected points follow one recipe: subtract the anchor point, scale, rotate, then add the
// position. For the 90 degree row, (40, 10) - (20, 10) = (20, 0), which turns clockwise into (0,
// -20) and lands at (100, 80). For the off-centre row, (10, 10) - (10, 0) = (0, 10), scaled by 3
// in y to (0, 30).
const TransformCase kCases[] = {
    {"plain node: position is the lower-left corner",
     {0, 0},
     false,
     {10, 20},
     {1, 1},
     0,
     {100, 50},
     {10, 20, 100, 50},
     {0, 0},
     {10, 20}},
    {"centre anchor: position is the centre",
     {0.5f, 0.5f},
     false,
     {100, 100},
     {1, 1},
     0,
     {40, 20},
     {80, 90, 40, 20},
     {40, 20},
     {120, 110}},
    {"scale pivots about the anchor",
     {0.5f, 0.5f},
     false,
     {100, 100},
     {2, 2},
     0,
     {40, 20},
     {60, 80, 80, 40},
     {0, 0},
     {60, 80}},
    {"rotation 90 is clockwise on screen",
     {0.5f, 0.5f},
     false,
     {100, 100},
     {1, 1},
     90,
     {40, 20},
     {90, 80, 20, 40},
     {40, 10},
     {100, 80}},
    {"rotation -90 is anticlockwise",
     {0, 0},
     false,
     {0, 0},
     {1, 1},
     -90,
     {10, 10},
     {-10, 0, 10, 10},
     {10, 0},
     {0, 10}},
    {"layer: ignoreAnchor, (0.75, 1) shrinks about the centre",
     {0.5f, 0.5f},
     true,
     {0, 0},
     {0.75f, 1},
     0,
     {1024, 768},
     {128, 0, 768, 768},
     {512, 384},
     {512, 384}},
    {"layer: x = 0 maps to 128 at scale 0.75",
     {0.5f, 0.5f},
     true,
     {0, 0},
     {0.75f, 1},
     0,
     {1024, 768},
     {128, 0, 768, 768},
     {0, 0},
     {128, 0}},
    {"ignoreAnchor moved: position names the lower-left corner",
     {0.5f, 0.5f},
     true,
     {-188, 0},
     {1, 1},
     0,
     {200, 100},
     {-188, 0, 200, 100},
     {0, 0},
     {-188, 0}},
    {"anchor (0,0), half scale",
     {0, 0},
     false,
     {10, 10},
     {0.5f, 0.5f},
     0,
     {100, 100},
     {10, 10, 50, 50},
     {100, 100},
     {60, 60}},
    {"non-uniform scale with off-centre anchor",
     {1, 0},
     false,
     {0, 0},
     {2, 3},
     0,
     {10, 10},
     {-20, 0, 20, 30},
     {10, 10},
     {0, 30}},
    {"zero scale collapses the box to the anchor",
     {0.5f, 0.5f},
     false,
     {50, 60},
     {0, 0},
     0,
     {30, 30},
     {50, 60, 0, 0},
     {30, 30},
     {50, 60}},
};

class TransformTable : public GraphTest, public ::testing::WithParamInterface<TransformCase> {};

// The parent keeps its default transform, so parent space and world space coincide and one
// expected box or point serves for both.
TEST_P(TransformTable, BoundingBoxAndConversionsAgree) {
    const TransformCase& c = GetParam();
    auto parent = engine::Node::create();
    auto* n = parent->addChild(engine::Node::create());
    n->setAnchorPoint(c.anchor);
    n->setIgnoreAnchorForPosition(c.ignoreAnchor);
    n->setContentSize(c.size);
    n->setPosition(c.position);
    n->setScale(c.scale.x, c.scale.y);
    n->setRotation(c.rotation);

    expectNear(n->boundingBox(), c.box, std::string(c.name) + ": boundingBox");
    expectNear(n->worldBoundingBox(), c.box, std::string(c.name) + ": worldBoundingBox");
    expectNear(n->convertToWorldSpace(c.local), c.parent, std::string(c.name) + ": to world");
    // With a zero factor many node points share one parent point, so there is no inverse to test.
    // The collapsed box and the forward conversion were already checked above.
    if (c.scale.x != 0 && c.scale.y != 0) {
        expectNear(n->convertToNodeSpace(c.parent), c.local, std::string(c.name) + ": to node");
        // The AR conversions measure from the anchor instead of the lower-left corner. In the
        // centre-anchor row the local point (40, 20) becomes (20, 10) relative to it.
        const Vec2 ap = n->anchorPointInPoints();
        expectNear(n->convertToNodeSpaceAR(c.parent), c.local - ap,
                   std::string(c.name) + ": to node AR");
        expectNear(n->convertToWorldSpaceAR(c.local - ap), c.parent,
                   std::string(c.name) + ": to world AR");
    }
}

INSTANTIATE_TEST_SUITE_P(Nodes, TransformTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TransformCase>& param) {
                             // Test names may not contain spaces or punctuation, so the row's
                             // index is used instead of its descriptive name. Inserting a row
                             // renumbers those after it.
                             return "case" + std::to_string(param.index);
                         });

TEST_F(GraphTest, LayersAndScenesFillTheDesignSizeAndSpritesCentreTheirAnchor) {
    auto layer = engine::Layer::create();
    EXPECT_EQ(layer->contentSize(), (Size{1024, 768}));
    EXPECT_TRUE(layer->ignoresAnchorForPosition());
    EXPECT_EQ(layer->anchorPoint(), (Vec2{0.5f, 0.5f}));
    auto scene = engine::Scene::create();
    EXPECT_EQ(scene->contentSize(), (Size{1024, 768}));
    EXPECT_TRUE(scene->ignoresAnchorForPosition());
    EXPECT_EQ(engine::Node::create()->anchorPoint(), (Vec2{0, 0}));
}

TEST_F(GraphTest, NestedTransformsComposeParentAfterChild) {
    // A layer scaled (0.75, 1) holding a node at (100, 50) scaled 2 and rotated 90.
    auto layer = engine::Layer::create();
    // The layer pivots about its centre, x = 512, hence x becomes 512 + 0.75 * (x - 512) = 0.75 x
    // + 128.
    layer->setScale(0.75f, 1.0f);
    auto* child = layer->addChild(engine::Node::create());
    child->setContentSize({10, 10});
    child->setPosition(100, 50);
    child->setScale(2);
    child->setRotation(90);
    // Child (10, 0) -> rotated clockwise by 90 -> (0, -10), scaled 2 -> (0, -20), moved ->
    // (100, 30) in the layer; the layer maps x to 0.75 x + 128.
    expectNear(child->convertToWorldSpace({10, 0}), {0.75f * 100 + 128, 30}, "nested point");
    const Vec2 w{300, 200};
    // Needs no hand-computed value: the inverse of the whole chain, layer included, must undo the
    // forward conversion.
    expectNear(child->convertToWorldSpace(child->convertToNodeSpace(w)), w, "round trip");
    // The 10 x 10 child grows to 20 x 20 and, turned clockwise about its lower-left corner, covers
    // x 100..120 and y 30..50 in the layer. The layer then narrows the width to 15 and moves the
    // left edge to 203.
    expectNear(child->worldBoundingBox(), {0.75f * 100 + 128, 30, 0.75f * 20, 20},
               "nested world box");
}

TEST_F(GraphTest, NonFiniteScalesAndPositionsAreRefusedAndTheOldValuesKept) {
    // A NaN or an infinity in a transform makes the node vanish for good; every setter keeps
    // the value it had, and the node says so once, however often it is asked.
    const float nan = std::nanf("");
    const float inf = INFINITY;
    struct Case {
        const char* name;
        void (*set)(engine::Node&, float bad);
    };
    // Where a setter takes two values, one is valid: the call must be refused whole, so the 2.0
    // and the 3 must not get through either.
    const Case cases[] = {
        {"uniform scale", [](engine::Node& n, float bad) { n.setScale(bad); }},
        {"scale x and y", [](engine::Node& n, float bad) { n.setScale(2.0f, bad); }},
        {"scale x", [](engine::Node& n, float bad) { n.setScaleX(bad); }},
        {"scale y", [](engine::Node& n, float bad) { n.setScaleY(bad); }},
        {"position",
         [](engine::Node& n, float bad) {
             n.setPosition(Vec2{bad, 3});
         }},
        {"position x", [](engine::Node& n, float bad) { n.setPositionX(bad); }},
        {"position y", [](engine::Node& n, float bad) { n.setPositionY(bad); }},
    };
    for (const Case& c : cases) {
        for (const float bad : {nan, inf, -inf}) {
            // A fresh node each round, because the message is given once per node and an earlier
            // refusal would hide it.
            auto node = engine::Node::create();
            node->setName("victim");
            node->setScale(1.5f, 0.5f);
            node->setPosition(10, 20);
            // Earlier rounds logged the same name, so only the difference counts.
            const int before = logLinesWith("\"victim\"");
            c.set(*node, bad);
            // The repeat is what shows that the second refusal stays silent.
            c.set(*node, bad);
            EXPECT_EQ(node->scaleX(), 1.5f) << c.name << " " << bad;
            EXPECT_EQ(node->scaleY(), 0.5f) << c.name << " " << bad;
            EXPECT_EQ(node->position(), (Vec2{10, 20})) << c.name << " " << bad;
            EXPECT_EQ(logLinesWith("\"victim\"") - before, 1) << c.name << " " << bad;
        }
    }
    // Finite values still go through, also after a refusal.
    auto node = engine::Node::create();
    node->setScale(nan);
    node->setScale(3.0f);
    // Huge but finite values must pass: the test is for finiteness, not for a sensible range.
    node->setPosition(-1e30f, 1e30f);
    EXPECT_EQ(node->scale(), 3.0f);
    EXPECT_EQ(node->position(), (Vec2{-1e30f, 1e30f}));
}

}  // namespace

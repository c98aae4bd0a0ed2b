// Particle files: each property list parses, has exactly the emitter's keys with the right
// value types, names a white/greyscale texture that exists, and has settings that fit its use
// (endless snow over 1400 units, a 1-2 s won-level burst, a short found-object sparkle).
// Depends on asset_files, tinyxml2 and GoogleTest.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "asset_files.hpp"

namespace frostlark::ui_test {
namespace {

// Reads particle property lists into maps indexed by key, then checks their keys, value ranges and
// resulting motion. plistRead records the element name and position of each key and files its
// value by kind; the fixture does this for each listed file, while the use tests load one file by
// name. Looking up an absent key with operator[] inserts a zero or empty value, so the key-set
// check relies on order, not on the maps.
struct Plist {
    std::map<std::string, std::string> type;  // key -> element name (real, integer, ...)
    std::map<std::string, double> number;     // real and integer values
    std::map<std::string, std::string> text;  // string values
    std::map<std::string, std::vector<double>> array;
    std::vector<std::string> order;
};

bool plistRead(const std::string& path, Plist& out, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        error = path + ": " + doc.ErrorStr();
        return false;
    }
    const tinyxml2::XMLElement* dict =
        doc.FirstChildElement("plist") ? doc.FirstChildElement("plist")->FirstChildElement("dict")
                                       : nullptr;
    if (!dict) {
        error = path + ": no <plist><dict>";
        return false;
    }
    // Keys and values are siblings inside dict, so the value is the element right after its key.
    // For a key "life" followed by a real of 2, order gains "life", type["life"] becomes "real"
    // and number["life"] becomes 2. Elements such as true and false carry no text and leave only
    // their type.
    for (const tinyxml2::XMLElement* k = dict->FirstChildElement("key"); k;
         k = k->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* v = k->NextSiblingElement();
        // A last key with nothing after it, or a key with no text, ends the read; entries stored
        // before it stay in out.
        if (!v || !k->GetText()) {
            error = path + ": key without value";
            return false;
        }
        std::string key = k->GetText();
        std::string kind = v->Name();
        out.order.push_back(key);
        out.type[key] = kind;
        if (kind == "real" || kind == "integer") {
            // An element without text becomes NaN, which fails the later isfinite check and every
            // range comparison instead of passing as 0.
            out.number[key] = std::strtod(v->GetText() ? v->GetText() : "nan", nullptr);
        } else if (kind == "string") {
            out.text[key] = v->GetText() ? v->GetText() : "";
        } else if (kind == "array") {
            for (const tinyxml2::XMLElement* e = v->FirstChildElement(); e;
                 e = e->NextSiblingElement()) {
                out.array[key].push_back(std::strtod(e->GetText() ? e->GetText() : "nan", nullptr));
            }
        }
    }
    return true;
}

const std::set<std::string>& realKeys() {
    static const std::set<std::string> keys = {"duration",
                                               "emissionRate",
                                               "life",
                                               "lifeVariance",
                                               "angle",
                                               "angleVariance",
                                               "speed",
                                               "speedVariance",
                                               "gravityX",
                                               "gravityY",
                                               "sourceVarianceX",
                                               "sourceVarianceY",
                                               "startSize",
                                               "startSizeVariance",
                                               "endSize",
                                               "endSizeVariance",
                                               "startSpin",
                                               "startSpinVariance",
                                               "endSpin",
                                               "endSpinVariance"};
    return keys;
}
const std::set<std::string>& colourKeys() {
    static const std::set<std::string> keys = {"startColor", "startColorVariance", "endColor",
                                               "endColorVariance"};
    return keys;
}

class UiParticles : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (assetsDir().empty()) GTEST_SKIP() << "assets not generated: build target assets_ui";
        std::string error;
        ASSERT_TRUE(plistRead(assetPath(GetParam()), p_, error)) << error;
    }
    Plist p_;
};

TEST_P(UiParticles, HasExactlyTheEmitterKeysWithTheirTypes) {
    // This is a copy, so the inserts below leave the shared static set alone. The total is 20 real
    // keys, 4 colours and 3 others, 27 in all.
    std::set<std::string> expected = realKeys();
    expected.insert(colourKeys().begin(), colourKeys().end());
    expected.insert({"texture", "maxParticles", "additive"});
    std::set<std::string> seen(p_.order.begin(), p_.order.end());
    EXPECT_EQ(seen, expected);
    // The set drops repeats while order keeps them: 28 entries with 27 distinct keys fail here. In
    // the maps a repeat would go unnoticed, because a later number or string replaces the earlier
    // one.
    EXPECT_EQ(seen.size(), p_.order.size()) << "a key appears twice";
    EXPECT_EQ(p_.type["texture"], "string");
    EXPECT_EQ(p_.type["maxParticles"], "integer");
    EXPECT_TRUE(p_.type["additive"] == "true" || p_.type["additive"] == "false");
    for (const std::string& k : realKeys()) {
        EXPECT_EQ(p_.type[k], "real") << k;
        EXPECT_TRUE(std::isfinite(p_.number[k])) << k;
    }
    for (const std::string& k : colourKeys()) {
        // An absent or empty array has size 0 here, and the assertion stops the test before the
        // component loop could pass without checking anything.
        ASSERT_EQ(p_.array[k].size(), 4u) << k;
        for (double c : p_.array[k]) {
            EXPECT_GE(c, 0.0) << k;
            EXPECT_LE(c, 1.0) << k;
        }
    }
    EXPECT_GT(p_.number["maxParticles"], 0);
    EXPECT_GT(p_.number["emissionRate"], 0);
    // Strictly greater, so that the shortest life stays above zero: life 3 with variance 1 leaves
    // at least 2.
    EXPECT_GT(p_.number["life"], p_.number["lifeVariance"]);
}

TEST_P(UiParticles, TextureExistsAndIsGreyscale) {
    Rgba tex;
    std::string error;
    ASSERT_TRUE(pngRead(assetPath(p_.text["texture"]), tex, error)) << error;
    size_t visible = 0;
    for (size_t i = 0; i < tex.px.size(); i += 4) {
        // Nearly transparent pixels are left out, as their colour hardly shows. For the rest,
        // green and blue may differ from red by at most 2: 200, 201, 199 passes and 200, 203, 200
        // fails.
        if (tex.px[i + 3] < 8) continue;
        ++visible;
        EXPECT_LE(std::abs(tex.px[i] - tex.px[i + 1]), 2);
        EXPECT_LE(std::abs(tex.px[i] - tex.px[i + 2]), 2);
    }
    // More than a tenth of the pixels must be visible. A 64 by 64 texture has 16384 bytes, giving
    // 16384 / 4 / 10 = 409, so at least 410 are needed.
    EXPECT_GT(visible, tex.px.size() / 4 / 10) << "texture almost empty";
}

INSTANTIATE_TEST_SUITE_P(GameParticles, UiParticles,
                         ::testing::Values("SnowPar.plist", "CompToolPar.plist",
                                           "CompToolPar1.plist"));

// A failed read is reported without stopping the caller, which goes on with whatever was parsed.
Plist load(const char* name) {
    Plist p;
    std::string error;
    EXPECT_TRUE(plistRead(assetPath(name), p, error)) << error;
    return p;
}

// Distance fallen by the slowest, shortest-lived particle (units), straight down.
double slowestFall(Plist& p) {
    // Negative gravityY pulls down, so subtracting its term adds to the fall. Speed 100 with
    // variance 20, life 10 with variance 1 and gravityY -5 give v = 80 and t = 9, so 720 + 202.5 =
    // 922.5 units.
    double v = p.number["speed"] - p.number["speedVariance"];
    double t = p.number["life"] - p.number["lifeVariance"];
    return v * t - 0.5 * p.number["gravityY"] * t * t;
}

TEST(UiParticleUse, SnowIsEndlessCoversTheWidthAndFallsThroughTheScreen) {
    if (assetsDir().empty()) GTEST_SKIP() << "assets not generated";
    Plist snow = load("SnowPar.plist");
    EXPECT_EQ(snow.number["duration"], -1);
    EXPECT_GE(2 * snow.number["sourceVarianceX"], 1400);  // emitter line at x 512 +- 700
    EXPECT_NEAR(snow.number["angle"], 270, 20);           // falling
    EXPECT_GE(slowestFall(snow), 800);                    // from y 800 to the bottom edge
    // Enough particles allowed for the rate times the life.
    EXPECT_GE(snow.number["maxParticles"], snow.number["emissionRate"] * snow.number["life"]);
}

TEST(UiParticleUse, BurstAndSparkleAreShortAndFinite) {
    if (assetsDir().empty()) GTEST_SKIP() << "assets not generated";
    Plist burst = load("CompToolPar.plist");
    EXPECT_GE(burst.number["duration"], 1.0);
    EXPECT_LE(burst.number["duration"], 2.0);
    EXPECT_GE(burst.number["life"], 1.0);
    EXPECT_LE(burst.number["life"], 2.0);
    Plist sparkle = load("CompToolPar1.plist");
    EXPECT_GE(sparkle.number["duration"], 0.3);
    EXPECT_LE(sparkle.number["duration"], 0.5);
    EXPECT_GT(sparkle.number["duration"], 0);
    // The product is the number of particles emitted in one run: 40 a second for 0.4 seconds gives
    // 16, while 20 a second gives 8 and fails.
    EXPECT_GE(sparkle.number["emissionRate"] * sparkle.number["duration"], 10)
        << "too few particles to be seen";
}

}  // namespace
}  // namespace frostlark::ui_test

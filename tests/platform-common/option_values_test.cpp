// option_values_test.cpp: the command-line values the desktop game and the runner share: whole
// numbers only within their range, the frame size WxH and the seed, each refused with one line
// that quotes the value; and both programs refusing a bad value with that same line.
#include "platforms/common/option_values.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platforms/desktop/desktop_options.h"
#include "platforms/offscreen/sim_options.h"

namespace {

using platform_common::parseCount;
using platform_common::parseFrameOption;
using platform_common::parseSeedOption;

// Both bounds count as inside the range: with 1 to 10, "1" and "10" pass while "0" and "11" are
// refused.
TEST(OptionValues, CountsAreWholeNumbersWithinTheirRange) {
    struct Case {
        const char* text;
        long long lo, hi;
        bool valid;
        long long value;
    };
    // The text must match in full: a minus is allowed, but a plus, a space on either side, a
    // fraction, an exponent or a hex prefix is refused, and "007" reads as decimal 7. The "1e2"
    // and "0x10" rows allow up to 1000, so 100 or 16 would be in range and only the form can fail
    // them. The last row is too large even for long long, so overflow must be refused too, not
    // wrapped into the range.
    const std::vector<Case> cases = {
        {"1", 1, 10, true, 1},       {"10", 1, 10, true, 10},
        {"0", 1, 10, false, 0},      {"11", 1, 10, false, 0},
        {"-3", -5, 5, true, -3},     {"007", 0, 10, true, 7},
        {"", 0, 10, false, 0},       {"+3", 0, 10, false, 0},
        {" 3", 0, 10, false, 0},     {"3 ", 0, 10, false, 0},
        {"3.0", 0, 10, false, 0},    {"1e2", 0, 1000, false, 0},
        {"0x10", 0, 1000, false, 0}, {"99999999999999999999", 0, 4294967295LL, false, 0},
    };
    for (const auto& c : cases) {
        // No valid row expects -99, so a parse that returns true without storing its result fails
        // below. After a refusal the value is not checked, so callers cannot rely on it from this
        // test.
        long long out = -99;
        EXPECT_EQ(parseCount(c.text, c.lo, c.hi, out), c.valid) << '"' << c.text << '"';
        if (c.valid) {
            EXPECT_EQ(out, c.value) << c.text;
        }
    }
}

TEST(OptionValues, FrameSizesAreWholePixelsFromOneTo16384) {
    struct Case {
        const char* text;
        bool valid;
        engine::Size size;
    };
    // The separator is a single lowercase x with a number on both sides, and each side has its own
    // limit: 16385 is refused though the height beside it is fine. The empty size in refused rows
    // is never read.
    const std::vector<Case> cases = {
        {"1024x768", true, {1024, 768}},
        {"1x1", true, {1, 1}},
        {"16384x16384", true, {16384, 16384}},
        {"2340x1080", true, {2340, 1080}},
        {"0x768", false, {}},
        {"1024x0", false, {}},
        {"16385x10", false, {}},
        {"1024", false, {}},
        {"1024x", false, {}},
        {"x768", false, {}},
        {"1024x768x2", false, {}},
        {"1024X768", false, {}},
        {"-1024x768", false, {}},
        {"1024.5x768", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseFrameOption(c.text);
        if (c.valid) {
            // An ASSERT, because std::get on the wrong alternative throws; a failure here leaves
            // the test and skips the remaining rows.
            ASSERT_TRUE(std::holds_alternative<engine::Size>(parsed)) << c.text;
            EXPECT_EQ(std::get<engine::Size>(parsed), c.size) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << "accepted: " << c.text;
            // The whole message is compared, so rewording it breaks this test. For "1024x" it must
            // end in: not "1024x".
            EXPECT_EQ(std::get<std::string>(parsed),
                      std::string("option --frame needs WxH in pixels (1 to 16384), not \"") +
                          c.text + "\"");
        }
    }
}

TEST(OptionValues, SeedsAreWholeNumbersThatFitThirtyTwoBits) {
    struct Case {
        const char* text;
        bool valid;
        uint32_t seed;
    };
    // The range must be checked before narrowing to 32 bits: 4294967296 would wrap to 0 and -1 to
    // 4294967295, both valid seeds.
    const std::vector<Case> cases = {
        {"0", true, 0u},           {"42", true, 42u}, {"4294967295", true, 4294967295u},
        {"4294967296", false, 0u}, {"-1", false, 0u}, {"12abc", false, 0u},
        {"", false, 0u},
    };
    for (const auto& c : cases) {
        const auto parsed = parseSeedOption(c.text);
        if (c.valid) {
            ASSERT_TRUE(std::holds_alternative<uint32_t>(parsed)) << c.text;
            EXPECT_EQ(std::get<uint32_t>(parsed), c.seed) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << "accepted: " << c.text;
            EXPECT_EQ(std::get<std::string>(parsed),
                      std::string("option --seed needs a whole number from 0 to 4294967295, "
                                  "not \"") +
                          c.text + "\"");
        }
    }
}

TEST(OptionValues, TheDesktopGameAndTheRunnerReadFrameAndSeedAlike) {
    // Each row is a complete argument list, the option and then its value, so args[1] is the text
    // the error must quote.
    const std::vector<std::vector<std::string>> bad = {
        {"--frame", "0x768"}, {"--frame", "1024"},      {"--frame", "99999x10"},
        {"--seed", "-1"},     {"--seed", "4294967296"}, {"--seed", "12abc"},
    };
    for (const auto& args : bad) {
        const auto fromDesktop = desktop::parseDesktopOptions(args);
        const auto fromRunner = offscreen::parseSimOptions(args, "assets", {});
        ASSERT_TRUE(std::holds_alternative<std::string>(fromDesktop))
            << "desktop accepted " << args[1];
        ASSERT_TRUE(std::holds_alternative<std::string>(fromRunner))
            << "runner accepted " << args[1];
        EXPECT_EQ(std::get<std::string>(fromDesktop), std::get<std::string>(fromRunner));
        // Equal messages alone could be the same unrelated error from both programs; finding the
        // quoted value ties the refusal to this argument.
        EXPECT_NE(std::get<std::string>(fromDesktop).find("\"" + args[1] + "\""), std::string::npos)
            << std::get<std::string>(fromDesktop);
    }

    // Both options travel in one list. The sides differ, so swapping width and height would show,
    // and the seed is the largest allowed, beyond what a signed 32-bit integer holds.
    const std::vector<std::string> good = {"--frame", "2340x1080", "--seed", "4294967295"};
    const auto fromDesktop = desktop::parseDesktopOptions(good);
    const auto fromRunner = offscreen::parseSimOptions(good, "assets", {});
    ASSERT_TRUE(std::holds_alternative<desktop::DesktopOptions>(fromDesktop));
    ASSERT_TRUE(std::holds_alternative<offscreen::SimOptions>(fromRunner));
    // These references point into the variants above, which must outlive them.
    const auto& d = std::get<desktop::DesktopOptions>(fromDesktop);
    const auto& r = std::get<offscreen::SimOptions>(fromRunner);
    // The same --frame value lands in windowPixels for the desktop game and in framePixels for the
    // runner.
    EXPECT_EQ(d.windowPixels, (engine::Size{2340, 1080}));
    EXPECT_EQ(r.framePixels, (engine::Size{2340, 1080}));
    EXPECT_EQ(d.seed, 4294967295u);
    EXPECT_EQ(r.seed, 4294967295u);
}

}  // namespace

// runner_parse_test.cpp: the runner's parsers on their own: script lines (good and bad, long
// words cut in the message), options, frame sizes, calendar dates, host call arguments typed
// by signature; and the store dump of a very large store.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "platforms/offscreen/sim_date.h"
#include "platforms/offscreen/sim_dump.h"
#include "platforms/offscreen/sim_host.h"
#include "platforms/offscreen/sim_options.h"
#include "platforms/offscreen/sim_script.h"

namespace {

using offscreen::SimCommand;
using offscreen::SimOp;

// The parser returns a variant: a command, an error text, or nothing for a blank line. A line that
// is not a command fails the test here but still yields a default SimCommand, so the caller's
// checks go on without a null pointer. ASSERT_NE cannot be used, as it needs a function returning
// void.
SimCommand parseGood(const std::string& line) {
    auto parsed = offscreen::parseSimLine(line);
    const auto* c = std::get_if<SimCommand>(&parsed);
    EXPECT_NE(c, nullptr) << "line: " << line;
    return c ? *c : SimCommand{};
}

TEST(RunnerScript, GoodLinesCarryTheirArguments) {
    SimCommand c = parseGood("wait 1.5");
    EXPECT_EQ(c.op, SimOp::Wait);
    EXPECT_DOUBLE_EQ(c.seconds, 1.5);

    // Leading spaces, repeated spaces and a trailing comment must not reach the argument.
    c = parseGood("  frames 120   # settle");
    EXPECT_EQ(c.op, SimOp::Frames);
    EXPECT_EQ(c.count, 120);

    c = parseGood("tap 512 384.25");
    EXPECT_EQ(c.op, SimOp::Tap);
    EXPECT_FLOAT_EQ(c.x, 512);
    EXPECT_FLOAT_EQ(c.y, 384.25f);

    // Coordinates outside the screen are accepted, negative ones too, so a script can drag a touch
    // off the edge.
    c = parseGood("move 7 -10 800");
    EXPECT_EQ(c.op, SimOp::TouchMove);
    EXPECT_EQ(c.touchId, 7);
    EXPECT_FLOAT_EQ(c.x, -10);

    // Both commands put their word into the same field: "off" gives false here and "ready" gives
    // true below.
    c = parseGood("net off");
    EXPECT_EQ(c.op, SimOp::Net);
    EXPECT_FALSE(c.on);
    c = parseGood("video ready");
    EXPECT_EQ(c.op, SimOp::Video);
    EXPECT_TRUE(c.on);

    c = parseGood("missing ADActivity IsRewardedLoaded");
    EXPECT_EQ(c.op, SimOp::Missing);
    EXPECT_EQ(c.className, "ADActivity");
    EXPECT_EQ(c.method, "IsRewardedLoaded");

    c = parseGood("date 2024-02-29");
    EXPECT_EQ(c.op, SimOp::Date);
    // The month counts from zero and the year from 1900: February is 1 and 2024 is 124.
    EXPECT_EQ(c.date, (engine::LocalDate{29, 1, 124}));

    c = parseGood("screenshot out/menu.png");
    EXPECT_EQ(c.op, SimOp::Screenshot);
    EXPECT_EQ(c.file, "out/menu.png");

    EXPECT_EQ(parseGood("dump audio").op, SimOp::DumpAudio);
    EXPECT_EQ(parseGood("key back").op, SimOp::KeyBack);
    EXPECT_EQ(parseGood("restart").op, SimOp::Restart);
}

// An empty line is a third result, neither a command nor an error, so a script may hold such lines
// without being refused.
TEST(RunnerScript, BlankAndCommentLinesAreNoCommands) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment"}) {
        auto parsed = offscreen::parseSimLine(line);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(parsed)) << "line: '" << line << "'";
    }
}

// Each case names only a piece of the message, either the usage text for a wrong number of words
// or the bad word itself, so the rest of the wording is free to change. Some lines have the right
// form but a refused value: 100000 seconds is over the limit of 86400, and 2026 has no 29
// February.
TEST(RunnerScript, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* line;
        const char* mentions;  // a piece of the message
    };
    const Case cases[] = {
        {"wait", "wait SECONDS"},
        {"wait -1", "-1"},
        {"wait nan", "nan"},
        {"wait 100000", "86400"},
        {"frames 1.5", "whole number"},
        {"frames -3", "-3"},
        {"tap 10", "tap X Y"},
        {"tap 10 20 30", "tap X Y"},
        {"tap ten 20", "ten"},
        {"down -1 10 10", "touch id"},
        {"up 1 10", "up ID X Y"},
        {"key menu", "menu"},
        {"net maybe", "maybe"},
        {"video on", "ready"},
        {"missing ADActivity", "CLASS METHOD"},
        {"reward 2", "reward"},
        {"date 2026-02-29", "2026-02-29"},
        {"date 26-1-1", "YYYY-MM-DD"},
        {"dump everything", "everything"},
        {"screenshot", "FILE"},
        {"jump 3 4", "unknown command \"jump\""},
    };
    for (const Case& c : cases) {
        auto parsed = offscreen::parseSimLine(c.line);
        const auto* message = std::get_if<std::string>(&parsed);
        // Must stop the test, since the next check reads through the pointer.
        ASSERT_NE(message, nullptr) << "accepted: " << c.line;
        EXPECT_NE(message->find(c.mentions), std::string::npos)
            << "line: " << c.line << "\nmessage: " << *message;
    }
}

TEST(RunnerScript, ALongBadWordIsCutInTheMessage) {
    // A 10 MB word must not come back whole; short words are echoed as they are.
    const std::string huge(10'000'000, 'x');
    // Exactly at the limit, so it has to come back uncut: the expected text has the closing quote
    // straight after the last letter, with no dots between.
    const std::string eighty(80, 'y');
    // 79 ASCII bytes, then a two-byte character across the cut: it is left out whole.
    const std::string accented = std::string(79, 'z') + "\xC3\xA9" + std::string(50, 'z');
    struct Case {
        const char* name;
        std::string line;
        std::string echoed;  // what the message quotes
    };
    const Case cases[] = {
        {"a huge unknown command", huge, "\"" + huge.substr(0, 80) + "...\""},
        {"a huge coordinate", "tap " + huge + " 20", "\"" + huge.substr(0, 80) + "...\""},
        {"a huge dump name", "dump " + huge, "\"" + huge.substr(0, 80) + "...\""},
        {"exactly 80 characters", "net " + eighty, "\"" + eighty + "\""},
        {"a character across the cut", "key " + accented, "\"" + accented.substr(0, 79) + "...\""},
    };
    for (const Case& c : cases) {
        auto parsed = offscreen::parseSimLine(c.line);
        const auto* message = std::get_if<std::string>(&parsed);
        ASSERT_NE(message, nullptr) << c.name;
        EXPECT_NE(message->find(c.echoed), std::string::npos) << c.name << ": " << *message;
        // The check above would still pass if the message quoted the cut word and then repeated
        // the whole one elsewhere; this bound catches that, leaving room for about 120 bytes
        // around an 80-byte echo.
        EXPECT_LT(message->size(), 200u) << c.name;
    }
}

TEST(RunnerDump, AStoreOfSevenHundredThousandKeysDumpsInOrderWithEveryValue) {
    // A dump of this size took minutes while each key was looked up among those before it.
    engine::StoreValues entries;
    constexpr int kKeys = 700'000;
    for (int i = 0; i < kKeys; ++i) {
        // The cast picks the integer alternative of the store value. The values run 0, 1, 2, 3 and
        // repeat, so a value attached to a neighbouring key is noticed.
        entries.emplace("STARCOUNT" + std::to_string(i), static_cast<int32_t>(i % 4));
    }
    // One boolean among the integers checks that the dump keeps the two types apart.
    entries.emplace("ISRATEACTIVE", true);
    const nlohmann::ordered_json j = offscreen::storeJson(entries);
    // Equal sizes are required first, because the loop moves through both containers in step and
    // would otherwise run past the end of entries.
    ASSERT_EQ(j.size(), entries.size());
    // Walking both in step checks the order as well as the values, and spares the test a lookup
    // for each key.
    auto it = entries.begin();
    size_t checked = 0;
    for (const auto& [key, value] : j.items()) {
        ASSERT_EQ(key, it->first);
        // Booleans are compared as booleans: in this JSON library true and 1 are not equal, so a
        // flag dumped as a number fails here.
        if (const bool* b = std::get_if<bool>(&it->second)) {
            ASSERT_EQ(value, *b) << key;
        } else {
            ASSERT_EQ(value, std::get<int32_t>(it->second)) << key;
        }
        ++it;
        ++checked;
    }
    EXPECT_EQ(checked, entries.size());
    // The remainder is 3. This looks the key up by name, which the walk above does not do.
    EXPECT_EQ(j.at("STARCOUNT699999"), 699999 % 4);
    EXPECT_EQ(j.at("ISRATEACTIVE"), true);
}

TEST(RunnerScript, WholeScriptNumbersLinesFromOne) {
    std::istringstream in("# start\nframes 2\r\n\nbogus\ntap 1 2\nwait x\n");
    const offscreen::SimScript s = offscreen::parseSimScript(in);
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[1].line, 5);
    ASSERT_EQ(s.errors.size(), 2u);
    EXPECT_EQ(s.errors[0].line, 4);
    EXPECT_EQ(s.errors[1].line, 6);
}

// The text must have the full YYYY-MM-DD form and name a day that exists. Years before 1900 are
// refused too, though 1899-12-31 was a real day; the date type counts its years from 1900.
TEST(RunnerDates, CalendarDaysOnly) {
    struct Case {
        const char* text;
        bool valid;
        engine::LocalDate date;
    };
    const Case cases[] = {
        {"2026-12-24", true, {24, 11, 126}},
        {"2000-02-29", true, {29, 1, 100}},  // divisible by 400: leap
        {"1900-02-29", false, {}},           // divisible by 100: not leap
        {"2024-02-29", true, {29, 1, 124}},
        {"2026-04-31", false, {}},
        {"2026-00-10", false, {}},
        {"2026-13-01", false, {}},
        {"2026-1-01", false, {}},
        {"2026/01/01", false, {}},
        {"1899-12-31", false, {}},
    };
    for (const Case& c : cases) {
        const auto d = offscreen::parseLocalDate(c.text);
        EXPECT_EQ(d.has_value(), c.valid) << c.text;
        // Skips the comparison when there is no date to read, or when a date was wrongly accepted;
        // the check above has already failed in those cases.
        if (d && c.valid) {
            EXPECT_EQ(*d, c.date) << c.text;
        }
    }
}

TEST(RunnerOptions, DefaultsAndEveryOption) {
    // A fixed day, 3 May 2025, is passed in, so the default date does not depend on when the test
    // runs.
    const engine::LocalDate today{3, 4, 125};
    auto parsed = offscreen::parseSimOptions({}, "gen/assets", today);
    ASSERT_TRUE(std::holds_alternative<offscreen::SimOptions>(parsed));
    // A copy, not a reference, since parsed is assigned again below.
    auto o = std::get<offscreen::SimOptions>(parsed);
    EXPECT_FALSE(o.storeFile);
    EXPECT_EQ(o.framePixels, (engine::Size{1024, 768}));
    EXPECT_EQ(o.assetsRoot, "gen/assets");
    // An absent seed is kept apart from a seed of 0, which a plain number could not do.
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.today, today);
    EXPECT_EQ(o.script, "-");

    parsed =
        offscreen::parseSimOptions({"--store", "s.store", "--frame", "2340x1080", "--assets", "a",
                                    "--seed", "4294967295", "--date", "2027-01-01", "play.sim"},
                                   "gen/assets", today);
    ASSERT_TRUE(std::holds_alternative<offscreen::SimOptions>(parsed));
    o = std::get<offscreen::SimOptions>(parsed);
    EXPECT_EQ(o.storeFile, std::filesystem::path("s.store"));
    EXPECT_EQ(o.framePixels, (engine::Size{2340, 1080}));
    EXPECT_EQ(o.assetsRoot, "a");
    // The largest value that fits in 32 bits; the test of bad options tries the next one up.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.today, (engine::LocalDate{1, 0, 127}));
    EXPECT_EQ(o.script, "play.sim");
}

TEST(RunnerOptions, BadOptionsGiveOneLine) {
    // Covers values out of range, text left over after a number, an option without its value, an
    // unknown option and a second script name. The seed 4294967296 is one above the 32-bit limit
    // and must be refused instead of wrapping round to 0.
    const std::vector<std::vector<std::string>> cases = {
        {"--frame", "0x768"},
        {"--frame", "1024"},
        {"--frame", "1024x768x2"},
        {"--frame", "99999x10"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--seed", "12abc"},
        {"--date", "2026-13-01"},
        {"--store"},
        {"--bogus"},
        {"a.sim", "b.sim"},
    };
    for (const auto& args : cases) {
        auto parsed = offscreen::parseSimOptions(args, "x", {});
        const auto* message = std::get_if<std::string>(&parsed);
        ASSERT_NE(message, nullptr) << "accepted: " << args[0];
        // The message has to fit on one line, so it may not contain a line break even at its end.
        EXPECT_EQ(message->find('\n'), std::string::npos) << *message;
    }
}

// The signature decides the JSON type, not the look of the text: "1" becomes a number where the
// signature has I, while "12" stays quoted where it has a String. The letter after the closing
// bracket is the return type and takes no argument.
TEST(RunnerHost, ArgumentsAreTypedBySignature) {
    const auto j = offscreen::hostArgsJson("(Ljava/lang/String;II)V", {"", "1", "1"});
    EXPECT_EQ(j.dump(), R"(["",1,1])");
    // A number that does not parse stays text rather than turning into something else.
    EXPECT_EQ(offscreen::hostArgsJson("(I)V", {"x"}).dump(), R"(["x"])");
    EXPECT_EQ(offscreen::hostArgsJson("()V", {}).dump(), "[]");
    EXPECT_EQ(offscreen::hostArgsJson("(Ljava/lang/String;)V", {"12"}).dump(), R"(["12"])");
}

}  // namespace

// runner_program_test.cpp: the runner program end to end: frostlark-sim-fixture runs short
// scripts as a child process and its JSON dumps, exit status, store file and screenshots are
// checked. The fixture application (fixture_app.cpp) has buttons at design points
// (150, 650) "flush", (350, 650) "write", (550, 650) "video", (750, 650) "url", a red
// 100 x 100 square at the centre, a blue background and a counter ticking every 0.5 s.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl_image_decode.h"
#include "tests/runner/fixture_assets.h"
#include "tests/runner/sim_child.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using runner_test::SimResult;

// Checks the simulator from outside: scripts go to a child process through run() or dumps(), or
// straight to runSimChild() where another program has to start first. The child prints one JSON
// line for a dump command, and the tests index those lines in the order of the dumps in the
// script. State passes between runs only through files, so a fresh work folder per test holds the
// assets, the stores, the screenshots and the captured output. The child starts in that folder,
// which is why scripts can name relative paths. run() returns the raw result for tests of
// failures, while dumps() expects exit status 0.
class RunnerProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter separates tests within one process and the process id separates test
        // programs running at the same time, so no two share a folder.
        static int counter = 0;
        work_ = fs::temp_directory_path() / ("frostlark-runner-test-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(++counter));
        fs::create_directories(work_);
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs and
        // removes the folder.
        ASSERT_TRUE(runner_test::writeFixtureAssets(work_ / "assets"));
    }
    void TearDown() override {
        // The error_code overload keeps a failed removal from throwing; the folder is then just
        // left behind.
        std::error_code ec;
        fs::remove_all(work_, ec);
    }

    SimResult run(const std::string& script, std::vector<std::string> args = {},
                  bool scriptAsFile = false) {
        // The assets option goes in front, so the test's own arguments follow it and a script
        // file, when asked for, still ends up last.
        args.insert(args.begin(), {"--assets", (work_ / "assets").string()});
        return runner_test::runSimChild(FROSTLARK_SIM_FIXTURE, args, script, work_, scriptAsFile);
    }

    // Runs a script that must succeed and returns its dumps, expecting `count` of them.
    std::vector<json> dumps(const std::string& script, size_t count,
                            std::vector<std::string> args = {}) {
        const SimResult r = run(script, std::move(args));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        auto d = r.dumps();
        EXPECT_EQ(d.size(), count) << r.out << r.err;
        // Pads with JSON nulls when dumps are missing, so d[count - 1] stays inside the vector and
        // a test fails on its checks instead of reading past the end.
        d.resize(count);
        return d;
    }

    fs::path work_;
};

// The first node named `name` in a dumped tree, or null.
const json* findNode(const json& node, const std::string& name) {
    // Depth-first search, parent before children, in draw order. The result points into the tree
    // passed in, so that tree must outlive it.
    if (!node.is_object()) return nullptr;
    const auto it = node.find("name");
    if (it != node.end() && *it == name) return &node;
    // The const lookup needs the key to be present: a node object must carry "children", even as
    // an empty array.
    for (const json& child : node["children"])
        if (const json* found = findNode(child, name)) return found;
    return nullptr;
}

// Host calls named method, in order.
std::vector<json> callsOf(const json& host, const std::string& method) {
    std::vector<json> out;
    // Matches the method name alone and ignores the class. The entries are copied, so the result
    // does not depend on the dump staying alive.
    for (const json& c : host["calls"])
        if (c["method"] == method) out.push_back(c);
    return out;
}

TEST_F(RunnerProgram, TapReachesTheButtonUnderItAtEveryFrameSize) {
    // Covers the design size itself, its exact double, a portrait frame and a very wide one, so a
    // conversion that is right only for 4:3 frames would fail.
    for (const char* frame : {"1024x768", "2048x1536", "640x960", "2340x1080"}) {
        SCOPED_TRACE(frame);
        const auto d =
            dumps("tap 150 650\ntap 300 200\ndump globals\ndump store\n", 2, {"--frame", frame});
        // Two taps were sent but only the first hit the flush button; a count of 2 would mean the
        // background tap had landed on it too.
        EXPECT_EQ(d[0]["TAPS"], 1);
        // The background tap arrives at the same design point (touch delivery converts back).
        EXPECT_NEAR(d[0]["LASTTOUCH"][0].get<double>(), 300, 0.01);
        // The tolerance allows for rounding on the way to window coordinates and back, as most of
        // these frames do not scale 1024 x 768 by a whole number.
        EXPECT_NEAR(d[0]["LASTTOUCH"][1].get<double>(), 200, 0.01);
        EXPECT_EQ(d[1]["TAPS"], 1);
    }
}

TEST_F(RunnerProgram, WaitAndFramesAdvanceTheGamesClock) {
    // The fixture asks for 1/120 s frames; its counter ticks every 0.5 s.
    const auto d = dumps(
        "dump globals\nwait 1.1\ndump globals\nframes 60\ndump globals\nwait 0\ndump tree\n", 4);
    EXPECT_EQ(d[0]["TICKS"], 0);
    // Ticks fall at 0.5 s and 1.0 s. Stopping at 1.1 s keeps the check 0.1 s clear of a tick, so
    // summing many 1/120 s steps cannot tip the count.
    EXPECT_EQ(d[1]["TICKS"], 2);
    EXPECT_EQ(d[2]["TICKS"], 3);  // 1.1 s + 60 frames of 1/120 s = 1.6 s
    const json* label = findNode(d[3], "ticks");
    ASSERT_NE(label, nullptr);
    // The label must agree with the global, so the drawn text is checked against the same counter,
    // and "wait 0" must not bring a further tick.
    EXPECT_EQ((*label)["text"], "3");
}

TEST_F(RunnerProgram, TreeDumpDescribesEveryNode) {
    // Uses run() because the key order check below needs the raw line as well as the parsed dump.
    const SimResult r = run("frames 1\ndump tree\n", {"--frame", "2048x1536"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = r.dumps();
    ASSERT_EQ(d.size(), 1u) << r.out;
    const json& scene = d[0];
    EXPECT_EQ(scene["type"], "scene");
    ASSERT_EQ(scene["children"].size(), 1u);
    const json& screen = scene["children"][0];
    EXPECT_EQ(screen["type"], "layer");
    // The background, the red square, the counter label and the four buttons make seven; more
    // nodes are allowed.
    ASSERT_GE(screen["children"].size(), 7u);
    // Children in draw order: the background (z -1) first.
    EXPECT_EQ(screen["children"][0]["type"], "colorlayer");
    EXPECT_EQ(screen["children"][0]["z"], -1);

    const json* red = findNode(scene, "red");
    ASSERT_NE(red, nullptr);
    // Key order is part of the format: the scene's own keys, read in order.
    const auto ordered = nlohmann::ordered_json::parse(r.lines()[0]);
    // A plain nlohmann::json object keeps its keys sorted, so the order in which they were printed
    // is visible only through ordered_json.
    std::vector<std::string> keys;
    for (auto it = ordered.begin(); it != ordered.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "name", "picture", "text", "tag", "visible",
                                              "opacity", "scale", "rotation", "position", "box",
                                              "z", "actions", "children"}));
    EXPECT_EQ((*red)["type"], "sprite");
    EXPECT_EQ((*red)["picture"], "red.png");
    // A node without text reports null, not an empty string; the label's picture below follows the
    // same rule.
    EXPECT_TRUE((*red)["text"].is_null());
    EXPECT_EQ((*red)["visible"], true);
    EXPECT_EQ((*red)["opacity"], 255);
    // The centre of the 1024 x 768 design area. The box checked next is its corner and size: 512 -
    // 50 = 462, 384 - 50 = 334, then 100 x 100. In pixels of this frame the numbers would be twice
    // as large.
    EXPECT_EQ((*red)["position"], json::parse("[512, 384]"));
    // The world box stays in design units whatever the window size.
    EXPECT_EQ((*red)["box"], json::parse("[462, 334, 100, 100]"));

    const json* flush = findNode(scene, "flush");
    ASSERT_NE(flush, nullptr);
    EXPECT_EQ((*flush)["type"], "button");
    EXPECT_EQ((*flush)["picture"], "button.png");
    const json* ticks = findNode(scene, "ticks");
    ASSERT_NE(ticks, nullptr);
    EXPECT_EQ((*ticks)["type"], "label");
    // One frame is 1/120 s, far short of the first tick at 0.5 s.
    EXPECT_EQ((*ticks)["text"], "0");
    EXPECT_TRUE((*ticks)["picture"].is_null());
}

TEST_F(RunnerProgram, RestartLosesUnflushedWritesAndKeepsFlushedOnes) {
    const fs::path store = work_ / "kept.store";
    // One tap on "flush" followed by two on "write": the first is stored for good, the other two
    // exist only in memory when the restart comes.
    const auto d = dumps(
        "tap 150 650\ntap 350 650\ntap 350 650\ndump store\nrestart\ndump store\ndump globals\n", 3,
        {"--store", store.string()});
    EXPECT_EQ(d[0]["TAPS"], 1);
    EXPECT_EQ(d[0]["UNFLUSHED"], 2);
    EXPECT_EQ(d[0]["LAUNCHES"], 1);
    EXPECT_EQ(d[1]["TAPS"], 1);
    // The key must be absent, not zero: the relaunched process reads the file, and the unflushed
    // value never got there.
    EXPECT_FALSE(d[1].contains("UNFLUSHED"));
    EXPECT_EQ(d[1]["LAUNCHES"], 2);
    EXPECT_EQ(d[2]["TAPS"], 0);  // process globals start again

    // The store file outlives the runner: a later run on it goes on counting.
    const auto later = dumps("dump store\n", 1, {"--store", store.string()});
    // Nothing tapped "flush" after the restart, so reaching 3 shows that the second launch's count
    // got into the file without the button.
    EXPECT_EQ(later[0]["LAUNCHES"], 3);
    EXPECT_EQ(later[0]["TAPS"], 1);
}

TEST_F(RunnerProgram, WithoutStoreOptionEveryRunStartsFresh) {
    // Both runs share one work folder, so a store file left there by default would show up as
    // LAUNCHES 2 in the second run.
    for (int i = 0; i < 2; ++i) {
        const auto d = dumps("tap 150 650\ndump store\n", 1);
        EXPECT_EQ(d[0]["LAUNCHES"], 1);
        EXPECT_EQ(d[0]["TAPS"], 1);
    }
}

TEST_F(RunnerProgram, HostAnswersFromTheScriptsStates) {
    // Host states are set before the frame that asks for them, and both rewards are recorded
    // before a single frame runs, so the dumps can tell one grant per frame from two at once.
    const auto d = dumps(
        "net off\nvideo none\nframes 1\ndump globals\n"
        "net on\nvideo ready\nreward\nreward\nframes 1\ndump globals\n"
        "frames 1\ndump globals\nframes 5\ndump globals\ndump host\n",
        5);
    EXPECT_EQ(d[0]["ISNETWORK"], false);
    EXPECT_EQ(d[0]["ISREWARDLOADED"], false);
    EXPECT_EQ(d[1]["ISNETWORK"], true);
    EXPECT_EQ(d[1]["ISREWARDLOADED"], true);
    // Each recorded reward is reported once.
    EXPECT_EQ(d[1]["REWARDS"], 1);
    // The second reward is granted one frame later, and five more frames add nothing: the count
    // stops at the two that the script recorded.
    EXPECT_EQ(d[2]["REWARDS"], 2);
    EXPECT_EQ(d[3]["REWARDS"], 2);
    // Queries are counted, not listed: 8 frames, one question of each kind a frame.
    const json& host = d[4];
    // The script runs 1 + 1 + 1 + 5 frames, and the dumps in between must add none.
    EXPECT_EQ(host["queries"]["Connectivity.isConnectedToInternet"], 8);
    EXPECT_EQ(host["queries"]["ADActivity.ISREWARDGRANT"], 8);
    // No button was tapped, so the call made at launch is the only entry; a question listed here
    // by mistake would raise the size.
    ASSERT_EQ(host["calls"].size(), 1u);
    EXPECT_EQ(host["calls"][0],
              json::parse(R"({"class":"ADActivity","method":"AdsInitialize","args":[]})"));
}

TEST_F(RunnerProgram, VideoShownOnlyWhenTheHostHasOneReady) {
    // The same button is tapped twice, and only the second tap finds a video, so exactly one show
    // call may be recorded.
    const auto d = dumps("video none\ntap 550 650\nvideo ready\ntap 550 650\ndump host\n", 1);
    EXPECT_EQ(callsOf(d[0], "ShowRewardedVideoAd").size(), 1u);
    // A tap takes two frames, so two taps give four questions from the frames, and each press of
    // the button asks once more.
    EXPECT_EQ(d[0]["queries"]["ADActivity.IsRewardedLoaded"].get<int>(), 4 + 2);  // frames + taps
}

TEST_F(RunnerProgram, MissingHostMethodIsSkippedAlsoAfterRestart) {
    const auto d = dumps(
        "missing FrostlarkActivity ShareApp\nmissing Connectivity isConnectedToInternet\n"
        "tap 150 650\ndump host\ndump globals\nrestart\ntap 150 650\ndump host\ndump globals\n",
        4);
    // The dumps alternate host, globals, host, globals, so i picks the host dump before and after
    // the restart and i + 1 the globals that belong to it.
    for (int i : {0, 2}) {
        SCOPED_TRACE(i);
        // The "flush" button normally calls ShareApp, as OpenedUrlsAreHostCalls shows, so an empty
        // list means the lookup failed and nothing was recorded.
        EXPECT_TRUE(callsOf(d[i], "ShareApp").empty());
        EXPECT_EQ(callsOf(d[i], "AdsInitialize").size(), 1u);  // the record is per process
        // A failed lookup is not counted as a query, while the method that is still registered
        // goes on being counted.
        EXPECT_FALSE(d[i]["queries"].contains("Connectivity.isConnectedToInternet"));
        EXPECT_TRUE(d[i]["queries"].contains("ADActivity.IsRewardedLoaded"));
        EXPECT_EQ(d[i + 1]["ISNETWORK"], false);  // a failed lookup answers false
        EXPECT_EQ(d[i + 1]["TAPS"], 1);           // the game goes on
    }
}

TEST_F(RunnerProgram, OpenedUrlsAreHostCalls) {
    const auto d = dumps("tap 750 650\ntap 150 650\ndump host\n", 1);
    const json& calls = d[0]["calls"];
    // The first entry is the AdsInitialize call made at launch, so the two taps fill places 1 and
    // 2 in the order they were made.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1], json::parse(R"({"class":"url","method":"open",
                                        "args":["https://frostlark.invalid/store"]})"));
    EXPECT_EQ(calls[2]["method"], "ShareApp");
}

TEST_F(RunnerProgram, BackKeyEndsTheGameAndTheScriptGoesOn) {
    const SimResult r =
        run("frames 1\nkey back\nframes 1\ndump globals\nwait 2\ntap 150 650\ndump globals\n"
            "dump host\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const auto d = r.dumps();
    ASSERT_EQ(d.size(), 3u) << r.out;
    // The script asks for a frame after the key, and dumps still work once the game has ended.
    EXPECT_EQ(d[0]["ended"], true);
    // Two more seconds would have added four ticks had the clock kept running.
    EXPECT_EQ(d[1]["TICKS"], d[0]["TICKS"]);  // no frames after the end
    EXPECT_EQ(d[1]["TAPS"], 0);               // no input either
    const auto notes = callsOf(d[2], "showLocalNotification");
    // Exactly one reminder is requested, although the script goes on sending frames and a tap
    // after the end.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], json::parse(R"({"class":"NotifyManager","method":"showLocalNotification",
                                        "args":["",1,1]})"));
}

TEST_F(RunnerProgram, AudioIsRecordedWithTheSoundsRealLengths) {
    // The wait of 0.5 s is longer than the 0.25 s click, so its finish falls inside the recording.
    const auto d = dumps("frames 1\ntap 150 650\nwait 0.5\ndump audio\n", 1);
    const json& audio = d[0];
    // At least the music's start, the click's start and the click's finish.
    ASSERT_GE(audio.size(), 3u) << audio.dump();
    EXPECT_EQ(audio[0]["op"], "play");
    EXPECT_EQ(audio[0]["file"], "music.wav");
    EXPECT_EQ(audio[0]["loop"], true);
    EXPECT_EQ(audio[0]["t"], 0);
    // -1 stands for "not seen": recorded times start at 0, so the two assertions below catch a
    // missing event before the difference is taken.
    double playedAt = -1, finishedAt = -1;
    for (const json& e : audio) {
        if (e["file"] != "click.wav") continue;
        if (e["op"] == "play") playedAt = e["t"];
        if (e["op"] == "finish") finishedAt = e["t"];
    }
    ASSERT_GE(playedAt, 0) << audio.dump();
    ASSERT_GE(finishedAt, 0) << audio.dump();
    // The click ends by itself after its 0.25 s, within a frame.
    EXPECT_NEAR(finishedAt - playedAt, runner_test::kClickSeconds, 1.0 / 120 + 1e-3);
    // The music loops, so it must never report an end of its own.
    for (const json& e : audio) EXPECT_FALSE(e["op"] == "finish" && e["file"] == "music.wav");
}

TEST_F(RunnerProgram, BackgroundStopsTheClockUntilForeground) {
    const auto d = dumps(
        "background\nwait 2\ndump globals\nforeground\nwait 1.1\ndump globals\ndump audio\n", 3);
    // Two seconds would be four ticks if the clock ran in the background.
    EXPECT_EQ(d[0]["TICKS"], 0);
    // Only the 1.1 s after the return count; catching up on the time away would give 3.1 s and six
    // ticks.
    EXPECT_EQ(d[1]["TICKS"], 2);
    std::vector<std::string> ops;
    for (const json& e : d[2]) ops.push_back(e["op"]);
    // Searches the whole record, because other operations, such as the start of the music, may
    // stand around the pause.
    EXPECT_NE(std::find(ops.begin(), ops.end(), "pauseAll"), ops.end());
    EXPECT_NE(std::find(ops.begin(), ops.end(), "resumeAll"), ops.end());
}

TEST_F(RunnerProgram, DateIsSeenByTheNextLaunch) {
    const auto d = dumps("dump globals\ndate 2027-01-01\ndump globals\nrestart\ndump globals\n", 3,
                         {"--date", "2026-12-24"});
    // Day, month counted from 0 and years since 1900, as in struct tm: 24 December 2026 becomes
    // 24, 11, 126.
    EXPECT_EQ(d[0]["TODAY"], json::parse("[24, 11, 126]"));
    // The date command leaves the running process alone; the new date shows only after the
    // restart.
    EXPECT_EQ(d[1]["TODAY"], json::parse("[24, 11, 126]"));
    EXPECT_EQ(d[2]["TODAY"], json::parse("[1, 0, 127]"));
}

TEST_F(RunnerProgram, SameSeedAndScriptGiveTheSameOutput) {
    // Mixes taps, raw touches, waits, sound and a restart, so that output depending on real time
    // or on addresses would differ between the two equal runs.
    const std::string script =
        "frames 3\ntap 150 650\ndown 1 300 300\nmove 1 320 310\nup 1 320 310\nwait 0.7\n"
        "dump globals\ndump tree\ndump audio\ndump host\nrestart\nwait 0.3\ndump globals\n";
    const SimResult a = run(script, {"--seed", "7"});
    const SimResult b = run(script, {"--seed", "7"});
    const SimResult other = run(script, {"--seed", "8"});
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(a.lines().size(), 5u);
    // Compares the text byte for byte, which also covers key order and number formatting.
    EXPECT_EQ(a.out, b.out);
    const auto da = a.dumps(), dother = other.dumps();
    ASSERT_EQ(dother.size(), 5u);
    // Without this check a seed that was ignored would pass the others.
    EXPECT_NE(da[0]["RANDOM"], dother[0]["RANDOM"]);
    // The relaunched process is seeded the same way.
    EXPECT_EQ(da[0]["RANDOM"], da[4]["RANDOM"]);
}

TEST_F(RunnerProgram, RawTouchesReachSingleAndMultiTouchListeners) {
    const auto d = dumps(
        "down 1 300 300\ndown 2 500 200\nmove 1 310 300\nmove 2 490 200\ndump globals\n"
        "up 1 310 300\nup 2 490 200\ndump globals\n",
        2);
    // Each finger is offered to the single-touch listener on its own, so two fingers begin twice
    // there; MAXTOUCHES shows that the multi-touch listener held both at once.
    EXPECT_EQ(d[0]["SINGLEBEGAN"], 2);
    EXPECT_EQ(d[0]["MULTIBEGAN"], 2);
    EXPECT_EQ(d[0]["MAXTOUCHES"], 2);
    EXPECT_EQ(d[0]["MULTIMOVED"], 2);
    // The first dump comes before either finger is lifted; the second must count both.
    EXPECT_EQ(d[0]["MULTIENDED"], 0);
    EXPECT_EQ(d[1]["MULTIENDED"], 2);
    // No frames passed: raw touches do not advance the clock.
    EXPECT_EQ(d[1]["TICKS"], 0);
}

TEST_F(RunnerProgram, ScriptFileAndStandardInputAreTheSame) {
    const std::string script = "tap 150 650\nwait 0.6\ndump globals\ndump store\n";
    const SimResult fromStdin = run(script, {"--seed", "1"});
    const SimResult fromFile = run(script, {"--seed", "1"}, /*scriptAsFile=*/true);
    ASSERT_EQ(fromStdin.exitCode, 0) << fromStdin.err;
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    // Guards the comparison: two empty outputs would also be equal.
    EXPECT_EQ(fromStdin.lines().size(), 2u);
    EXPECT_EQ(fromStdin.out, fromFile.out);
}

TEST_F(RunnerProgram, BadLineExitsTwoWithItsNumberBeforeAnythingRuns) {
    // Each entry spoils one thing: a negative or non-numeric amount, a missing coordinate, an
    // unknown command, dump, key or state, a date that does not exist, a negative touch id.
    const char* bad[] = {"wait -1",  "frames x",        "tap 1",
                         "jump 3 4", "dump everything", "date 2026-02-30",
                         "key menu", "net maybe",       "down -1 5 5"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The bad line is the fourth because the comment and the blank line count too, which keeps
        // the reported number equal to the one in an editor.
        const SimResult r = run(std::string("dump store\n# comment\n\n") + line + "\ndump store\n");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("line 4:"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST_F(RunnerProgram, BadOptionsExitTwoWithOneLine) {
    // The last entry has no dashes and is taken as a script file, here one that does not exist.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--frame", "0x5"},
                                               {"--seed", "-4"},
                                               {"--date", "2026-13-01"},
                                               {"--bogus"},
                                               {"no-such-script.sim"}}) {
        SCOPED_TRACE(args[0]);
        const SimResult r = run("dump store\n", args);
        EXPECT_EQ(r.exitCode, 2);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(r.err.rfind("frostlark-sim: ", 0), 0u) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(RunnerProgram, UnwritableScreenshotFailsItsLine) {
    const SimResult r = run("frames 1\nscreenshot no/such/folder/shot.png\ndump store\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 2: screenshot no/such/folder/shot.png: cannot write"),
              std::string::npos)
        << r.err;
    // The line is well formed and fails only when it runs; the dump after it must not be reached.
    EXPECT_TRUE(r.out.empty());
}

TEST_F(RunnerProgram, AScreenshotThatCannotBeWrittenWholeFailsItsLineAndLeavesNoCutFile) {
    // The runner started through a program that takes something from it first: the power to
    // write where file modes forbid (root has it), or room on the disk (a limit on the size of
    // the files it writes stands in for a full disk).
    struct Case {
        const char* name;
        std::string file;  // relative to the work folder
        std::vector<std::string> through;
        const char* why;
    };
    const std::string fixture = FROSTLARK_SIM_FIXTURE;
    // Root passes permission checks through capabilities, so setpriv drops these before it starts
    // the fixture. For an ordinary user the folder's mode is enough and no prefix is needed.
    const std::vector<std::string> withoutModeOverride =
        ::geteuid() == 0
            ? std::vector<std::string>{"/usr/bin/setpriv",
                                       "--bounding-set=-dac_override,-dac_read_search",
                                       "--inh-caps=-dac_override,-dac_read_search", "--"}
            : std::vector<std::string>{};
    // Ignoring SIGXFSZ carries over through exec, so crossing the one-block limit makes the write
    // fail with an error instead of killing the runner. The final "sh" fills $0, leaving "$@" as
    // the fixture and its arguments.
    const std::vector<std::string> diskFull{"/bin/sh", "-c",
                                            "trap '' XFSZ; ulimit -f 1; exec \"$@\"", "sh"};
    const Case cases[] = {
        {"a full device", "/dev/full", {}, "No space left on device"},
        {"a folder that may not be written", "locked/shot.png", withoutModeOverride,
         "Permission denied"},
        {"no room for the whole file", "shot.png", diskFull, "File too large"},
    };
    fs::create_directories(work_ / "locked");
    // Readable and searchable but not writable: creating a file inside fails, while the directory
    // listing at the end still works.
    fs::permissions(work_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const std::string before = "an earlier screenshot";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.file[0] == '/' ? fs::path(c.file) : work_ / c.file;
        // Only the case that writes straight into the work folder gets an earlier file, to show
        // that a failed screenshot leaves the old content whole.
        if (file.parent_path() == work_) {
            std::ofstream(file, std::ios::binary) << before;
        }
        std::vector<std::string> command = c.through;
        // With an empty prefix the fixture itself becomes command[0]; otherwise the helper does
        // and the fixture is one of its arguments. Full paths are needed because posix_spawn does
        // not search PATH.
        command.insert(command.end(), {fixture, "--assets", (work_ / "assets").string()});
        const SimResult r =
            runner_test::runSimChild(command[0], {command.begin() + 1, command.end()},
                                     "frames 1\nscreenshot " + c.file + "\ndump store\n", work_);
        EXPECT_EQ(r.exitCode, 2) << r.err;
        const std::string line = "line 2: screenshot " + c.file + ": cannot write ";
        EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "the script went on after the failed line";
        if (file.parent_path() == work_) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream kept;
            kept << in.rdbuf();
            EXPECT_EQ(kept.str(), before) << "the earlier file was cut";
        } else if (c.file[0] != '/') {
            EXPECT_FALSE(fs::exists(file)) << "a file was left behind";
        }
        // No name holding ".tmp-" may remain in either folder after a failure, whichever case ran.
        for (const fs::path& folder : {work_, work_ / "locked"})
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos)
                    << e.path();
    }
}

TEST_F(RunnerProgram, ScreenshotShowsTheFrameAsTheWindowDoes) {
    struct Case {
        int w, h;
    };
    // Half the design size, then a 16:9 frame where the axes scale differently: 1.25 across and
    // 0.9375 down.
    for (const Case c : {Case{512, 384}, Case{1280, 720}}) {
        SCOPED_TRACE(c.w);
        const std::string frame = std::to_string(c.w) + "x" + std::to_string(c.h);
        const SimResult r = run("frames 2\nscreenshot shot.png\n", {"--frame", frame});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::string error;
        const auto image = engine::decodeImageFile(work_ / "shot.png", &error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, c.w);
        ASSERT_EQ(image->height, c.h);
        // A design point to the pixel there (origin top-left), and its colour.
        auto pixelAt = [&](float dx, float dy) {
            const int px = static_cast<int>(dx * c.w / 1024);
            // Design y grows upwards and image rows grow downwards, hence 768 - dy. For (150, 650)
            // at 512 x 384 this gives column 75 and row 118 / 2 = 59.
            const int py = static_cast<int>((768 - dy) * c.h / 768);
            // Rows lie one after another with four bytes a pixel; that same point starts at (59 *
            // 512 + 75) * 4 = 121132. Alpha is not compared.
            const size_t i = (static_cast<size_t>(py) * c.w + px) * 4;
            return std::vector<int>{image->rgba[i], image->rgba[i + 1], image->rgba[i + 2]};
        };
        auto near = [](const std::vector<int>& got, std::vector<int> want) {
            // Allows a difference of 8 per channel, so slight changes from scaling or blending do
            // not fail the test.
            for (size_t k = 0; k < 3; ++k)
                if (std::abs(got[k] - want[k]) > 8) return false;
            return true;
        };
        EXPECT_TRUE(near(pixelAt(512, 384), {255, 0, 0}));  // the red square's centre
        // The square covers 462 to 562 across and 334 to 434 up, so this point is 8 and 6 units
        // inside. A flipped or shifted picture would miss one of these points.
        EXPECT_TRUE(near(pixelAt(470, 340), {255, 0, 0}));  // near its lower-left corner
        EXPECT_TRUE(near(pixelAt(150, 650), {0, 255, 0}));  // a button
        EXPECT_TRUE(near(pixelAt(40, 40), {0, 0, 255}));    // the background
        EXPECT_TRUE(near(pixelAt(512, 300), {0, 0, 255}));  // just below the square
    }
}

}  // namespace

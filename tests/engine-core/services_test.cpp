// services_test.cpp: the host bridge (lookup at every call, removal, queries, the observer, a
// backend in place of the table),
// the shared random generator's ranges and seeding, and the debug log's lines.
#include <gtest/gtest.h>

#include "engine/bridge.h"
#include "engine/log.h"
#include "engine/random.h"

namespace enginetest {
namespace {

// Checks the bridge, the random generator and the log from outside, by their answers and by what
// they record. The bridge tests register lambdas under a class and a method name, call them by
// those names and compare the returned answer, the lambda's effect and the record the observer
// gets. Methods, observers and sinks write into locals of the test by reference, and a backend is
// handed over as a plain pointer, so those locals must live as long as calls are made.
TEST(Bridge, CallsWhatIsRegisteredAndSkipsWhatIsNot) {
    engine::Bridge bridge;
    std::vector<engine::BridgeCall> seen;
    bridge.setObserver([&](const engine::BridgeCall& c) { seen.push_back(c); });
    int inits = 0;
    bridge.registerMethod("org/frostlark/ADActivity", "AdsInitialize", [&] { ++inits; });
    // Named as a BoolMethod so that it is stored as a query, which callStaticBool looks up.
    bridge.registerMethod("org/frostlark/Connectivity", "isConnectedToInternet",
                          engine::Bridge::BoolMethod([] { return true; }));
    std::string text;
    int a = 0, b = 0;
    bridge.registerMethod("org/frostlark/NotifyManager", "show",
                          [&](const std::string& t, int x, int y) { text = t, a = x, b = y; });

    EXPECT_TRUE(bridge.callStaticVoid("org/frostlark/ADActivity", "AdsInitialize"));
    EXPECT_TRUE(bridge.callStaticBool("org/frostlark/Connectivity", "isConnectedToInternet"));
    EXPECT_TRUE(bridge.callStaticVoid("org/frostlark/NotifyManager", "show",
                                      "(Ljava/lang/String;II)V", "", 1, 1));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(a + b, 2);
    EXPECT_FALSE(bridge.callStaticVoid("org/frostlark/ADActivity", "Missing"));
    // The wrong signature is a failed lookup too.
    EXPECT_FALSE(bridge.callStaticVoid("org/frostlark/ADActivity", "AdsInitialize", "()Z"));
    EXPECT_FALSE(bridge.hasMethod("org/frostlark/Connectivity", "isConnectedToInternet", "()V"));
    EXPECT_EQ(inits, 1);

    // Three calls that ran and two failed lookups; hasMethod() is not a call and leaves no record.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[1].isQuery);
    EXPECT_TRUE(seen[1].found);
    EXPECT_TRUE(seen[1].result);
    EXPECT_EQ(seen[2].args, (std::vector<std::string>{"", "1", "1"}));
    EXPECT_FALSE(seen[3].found);
    EXPECT_EQ(seen[3].method, "Missing");
}

TEST(Bridge, RemovedMethodsFailTheirLookupAndQueriesAnswerFalse) {
    engine::Bridge bridge;
    bridge.registerMethod("C", "online", engine::Bridge::BoolMethod([] { return true; }));
    EXPECT_TRUE(bridge.callStaticBool("C", "online"));
    bridge.removeMethod("C", "online");
    EXPECT_FALSE(bridge.hasMethod("C", "online", "()Z"));
    std::vector<engine::BridgeCall> seen;
    // Set after the first query, so seen holds the failed one alone.
    bridge.setObserver([&](const engine::BridgeCall& c) { seen.push_back(c); });
    EXPECT_FALSE(bridge.callStaticBool("C", "online"));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].isQuery);
    EXPECT_FALSE(seen[0].found);
    EXPECT_FALSE(seen[0].result);
}

TEST(Bridge, AMethodMayRemoveItselfWhileItRuns) {
    engine::Bridge bridge;
    int calls = 0;
    // The captured string is too long for the usual in-place buffer, so if the removal destroyed
    // the running lambda, reading big would touch freed memory. The bridge has to keep the
    // callable alive until it returns.
    bridge.registerMethod("C", "once", [&, big = std::string(100, 'x')] {
        ++calls;
        bridge.removeMethod("C", "once");
        EXPECT_EQ(big.size(), 100u);  // the running method is still whole
    });
    EXPECT_TRUE(bridge.callStaticVoid("C", "once"));
    EXPECT_FALSE(bridge.callStaticVoid("C", "once"));
    EXPECT_EQ(calls, 1);
}

TEST(Bridge, ClassAndMethodNamesAreMatchedApart) {
    // A dot in a name must not let "a.b" + "c" stand for "a" + "b.c".
    engine::Bridge bridge;
    bridge.registerMethod("a.b", "c", engine::Bridge::BoolMethod([] { return true; }));
    EXPECT_FALSE(bridge.callStaticBool("a", "b.c"));
    EXPECT_FALSE(bridge.hasMethod("a", "b.c", "()Z"));
    bridge.removeMethod("a", "b.c");
    EXPECT_TRUE(bridge.callStaticBool("a.b", "c")) << "removing another name leaves it";
    const std::string cls = "a.b", method = "c";
    EXPECT_TRUE(bridge.callStaticBool(cls, method)) << "names given as strings";
}

TEST(Bridge, ABackendTakesEveryCallInsteadOfTheTableAndTheObserverSeesItsAnswers) {
    // A host outside the process: answers by name, knows nothing of the table.
    struct Backend : engine::BridgeBackend {
        std::vector<std::string> calls;
        bool callVoid(std::string_view cls, std::string_view method, std::string_view) override {
            calls.push_back(std::string(cls) + "." + std::string(method));
            return cls != "Missing";
        }
        bool callBool(std::string_view, std::string_view method, std::string_view,
                      bool& found) override {
            calls.push_back(std::string(method));
            // found goes back apart from the answer: "no" is found and false, "missing" is not
            // found and false too, and the observer's records have to tell them apart.
            found = method != "missing";
            return method == "yes";
        }
        bool callStringIntInt(std::string_view, std::string_view, std::string_view,
                              const std::string& text, int a, int b) override {
            // Joins the text and the sum, so "t", 1, 1 becomes "t2" and shows that the arguments
            // arrived.
            calls.push_back(text + std::to_string(a + b));
            return true;
        }
    } backend;
    engine::Bridge bridge;
    int tableCalls = 0;
    // Answers true and counts, so a call that reached the table past the backend would show in
    // tableCalls.
    bridge.registerMethod("C", "yes", engine::Bridge::BoolMethod([&] { return ++tableCalls > 0; }));
    std::vector<engine::BridgeCall> seen;
    bridge.setObserver([&](const engine::BridgeCall& c) { seen.push_back(c); });
    bridge.setBackend(&backend);

    EXPECT_TRUE(bridge.callStaticBool("C", "yes"));
    EXPECT_FALSE(bridge.callStaticBool("C", "no"));
    EXPECT_FALSE(bridge.callStaticBool("C", "missing"));
    EXPECT_FALSE(bridge.callStaticVoid("Missing", "m"));
    EXPECT_TRUE(bridge.callStaticVoid("N", "show", "(Ljava/lang/String;II)V", "t", 1, 1));
    EXPECT_EQ(tableCalls, 0);
    EXPECT_EQ(backend.calls, (std::vector<std::string>{"yes", "no", "missing", "Missing.m", "t2"}));
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].found && seen[0].result);
    EXPECT_TRUE(seen[1].found && !seen[1].result);
    EXPECT_FALSE(seen[2].found);
    EXPECT_FALSE(seen[3].found);
    EXPECT_EQ(seen[4].args, (std::vector<std::string>{"t", "1", "1"}));

    bridge.setBackend(nullptr);
    EXPECT_TRUE(bridge.callStaticBool("C", "yes"));
    EXPECT_EQ(tableCalls, 1) << "without the backend the table answers again";
}

TEST(Random, StaysInItsRangesAndRepeatsWithTheSameSeed) {
    engine::Random r(42), same(42);
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
        // Whole numbers include both ends, which sawLo and sawHi confirm; missing one value out of
        // four in 2000 draws is practically impossible. The real range leaves out its upper end.
        const int v = r.uniformInt(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 4);
        sawLo |= v == 1;
        sawHi |= v == 4;
        EXPECT_EQ(v, same.uniformInt(1, 4));
        const float f = r.uniformReal(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 1.5f);
        // The draw is thrown away; it keeps same in step with r, or the next comparison would read
        // another place in the sequence.
        same.uniformReal(0.5f, 1.5f);
    }
    EXPECT_TRUE(sawLo && sawHi);
    EXPECT_EQ(r.uniformInt(3, 3), 3);
    engine::Random a(7);
    const uint32_t first = a.generator()();
    a.seed(7);
    EXPECT_EQ(a.generator()(), first);
    // The 32-bit Mersenne Twister's standard check value.
    engine::Random d(5489u);
    // Skips 9999 outputs, so the next is the 10000th, the one the C++ standard gives for the
    // default seed 5489.
    d.generator().discard(9999);
    EXPECT_EQ(d.generator()(), 4123659995u);
}

TEST(Log, FormatsLinesPrefixesErrorsAndKeepsTheLastOnes) {
    engine::Log log;
    std::vector<std::string> sunk;
    log.setSink([&](const std::string& l) { sunk.push_back(l); });
    log.keepLines(2);
    log.debug("touch1 %f", 1.5);
    log.error("sound %s: missing", "a.mp3");
    // 1000 characters have to come through whole, so the formatted line may not be cut to a short
    // fixed buffer.
    log.debug("%s", std::string(1000, 'y').c_str());
    EXPECT_EQ(sunk[0], "touch1 1.500000");
    EXPECT_EQ(sunk[1], "error: sound a.mp3: missing");
    EXPECT_EQ(sunk[2].size(), 1000u);
    // The sink got three lines but keepLines(2) holds the last two: the touch line has dropped out
    // and the error is first.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "error: sound a.mp3: missing");
}

}  // namespace
}  // namespace enginetest

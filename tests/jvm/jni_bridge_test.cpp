// jni_bridge_test.cpp: the host bridge's JNI backend against the recording test host classes
// in a JVM started by this program: every call of the game's host names with what Java saw
// and answered, strings as Java strings, a missing class, a method of another signature, a
// throwing method (each skipped and logged once), and calls from another thread refused.
// FROSTLARK_TEST_CLASSPATH (a compile definition) holds the harness and the test host classes.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>

#include "engine/bridge.h"
#include "engine/log.h"
#include "host/host_names.h"
#include "platforms/jvm/jni_bridge.h"

namespace {

namespace n = host_names;

// Null until SetUp has created the JVM, which happens before the first test; nothing that goes
// through env() may run during static initialisation.
JavaVM* g_vm = nullptr;

// A JNIEnv belongs to one thread, so it is asked for afresh on each call instead of being kept.
// GetEnv gives null on a thread the JVM does not know, so the helpers below must run on an
// attached thread.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    return e;
}

/// One JVM for the whole program (a process holds at most one).
class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string classpath = std::string("-Djava.class.path=") + FROSTLARK_TEST_CLASSPATH;
        // The options hold bare pointers, so the classpath string has to outlive JNI_CreateJavaVM.
        // The cast is needed because optionString is a non-const char*. -Xcheck:jni makes the JVM
        // check the JNI calls themselves, the bridge's as well as the helpers'.
        JavaVMOption options[] = {{classpath.data(), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr}};
        // Zeroing leaves ignoreUnrecognized false, so the JVM refuses to start on an option it
        // does not know. nOptions must match the length of the array above.
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = 2;
        args.options = options;
        JNIEnv* e = nullptr;
        // Creating the JVM also attaches the calling thread, the one googletest runs the tests on,
        // which is why env() works there. A fatal failure here keeps googletest from running the
        // tests.
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args), JNI_OK);
    }
};

// Registration has to happen before RUN_ALL_TESTS, hence the static initialiser. Googletest owns
// and deletes the environment, so the pointer must not be deleted here.
const auto* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

/// The system class loader (a local reference).
jobject systemLoader(JNIEnv* e) {
    jclass loaderClass = e->FindClass("java/lang/ClassLoader");
    jmethodID get =
        e->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = e->CallStaticObjectMethod(loaderClass, get);
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(loaderClass);
    // The caller deletes this reference, as JniStage does.
    return loader;
}

/// The last call the test host classes saw: "class | method | signature | args | answer",
/// in UTF-8 as Java encodes it.
std::string lastRow() {
    JNIEnv* e = env();
    jclass calls = e->FindClass("HostCalls");
    // The row comes as a byte array because JNI's own string functions use modified UTF-8, which
    // writes U+1D11E as two three-byte surrogates and would not equal the four-byte form in the
    // expected rows.
    jmethodID id = e->GetStaticMethodID(calls, "lastRowUtf8", "()[B");
    auto bytes = static_cast<jbyteArray>(e->CallStaticObjectMethod(calls, id));
    EXPECT_FALSE(e->ExceptionCheck());
    std::string out(static_cast<size_t>(e->GetArrayLength(bytes)), '\0');
    e->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()),
                          reinterpret_cast<jbyte*>(out.data()));
    e->DeleteLocalRef(bytes);
    e->DeleteLocalRef(calls);
    return out;
}

// Sets a static boolean of HostCalls that decides a later answer, such as videoReady for
// IsRewardedLoaded. The value lives in the one JVM and carries over into later tests, so each test
// sets what it relies on.
void setStatic(const char* field, bool value) {
    JNIEnv* e = env();
    jclass calls = e->FindClass("HostCalls");
    e->SetStaticBooleanField(calls, e->GetStaticFieldID(calls, field, "Z"), value);
    e->DeleteLocalRef(calls);
}

// Sets how many times a reward is still to be reported: with 1, the next query answers true and
// the one after it false.
void setRewards(int count) {
    JNIEnv* e = env();
    jclass calls = e->FindClass("HostCalls");
    e->SetStaticIntField(calls, e->GetStaticFieldID(calls, "rewardsToReport", "I"), count);
    e->DeleteLocalRef(calls);
}

// Makes the named host method throw until it is switched off again; like the other switches, this
// outlasts the test that set it.
void setThrowing(const char* method, bool on) {
    JNIEnv* e = env();
    jclass calls = e->FindClass("HostCalls");
    jmethodID id = e->GetStaticMethodID(calls, "setThrowing", "(Ljava/lang/String;Z)V");
    jstring name = e->NewStringUTF(method);
    e->CallStaticVoidMethod(calls, id, name, static_cast<jboolean>(on));
    EXPECT_FALSE(e->ExceptionCheck());
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(calls);
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int linesWith(const engine::Log& log, const std::string& text) {
    int count = 0;
    for (const std::string& line : log.lines())
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

/// A bridge whose calls go through JNI on this (the loop's) thread.
struct JniStage {
    // Declared first and so destroyed last, after the backend that writes to it.
    engine::Log log;
    engine::Bridge bridge;
    std::unique_ptr<jvm::JniBridge> backend;
    JniStage() {
        log.keepLines(100);
        // The empty sink swallows the output; the tests read the kept lines instead.
        log.setSink([](const std::string&) {});
        JNIEnv* e = env();
        jobject loader = systemLoader(e);
        backend = std::make_unique<jvm::JniBridge>(e, loader, log);
        // Only the local reference ends here, so nothing the backend does later may rest on it.
        e->DeleteLocalRef(loader);
        // The bridge gets a bare pointer while the unique_ptr keeps ownership, so calls may be
        // made only while the stage lives.
        bridge.setBackend(backend.get());
    }
};

TEST(JniBridge, EveryHostCallReachesItsJavaMethodWithItsArgumentsAndAnswer) {
    JniStage s;
    ASSERT_TRUE(s.backend->ready());
    struct Case {
        const char* name;
        // Any Java state a case needs is set inside its own call, just before the bridge is asked.
        std::function<bool()> call;  // the bridge call; its answer
        bool answer;
        std::string row;  // as Java saw it
    };
    // The order matters for the two reward cases: the first sets one reward and uses it up, and
    // "reported once" expects false because none is left.
    const Case cases[] = {
        {"ads start", [&] { return s.bridge.callStaticVoid(n::kAdClass, n::kAdsInitialize); }, true,
         "ADActivity | AdsInitialize | ()V | () | void"},
        {"video ready",
         [&] {
             setStatic("videoReady", true);
             return s.bridge.callStaticBool(n::kAdClass, n::kIsRewardedLoaded);
         },
         true, "ADActivity | IsRewardedLoaded | ()Z | () | true"},
        {"no video",
         [&] {
             setStatic("videoReady", false);
             return s.bridge.callStaticBool(n::kAdClass, n::kIsRewardedLoaded);
         },
         false, "ADActivity | IsRewardedLoaded | ()Z | () | false"},
        {"show video",
         [&] { return s.bridge.callStaticVoid(n::kAdClass, n::kShowRewardedVideoAd); }, true,
         "ADActivity | ShowRewardedVideoAd | ()V | () | void"},
        {"reward granted",
         [&] {
             setRewards(1);
             return s.bridge.callStaticBool(n::kAdClass, n::kIsRewardGrant);
         },
         true, "ADActivity | ISREWARDGRANT | ()Z | () | true"},
        {"reported once", [&] { return s.bridge.callStaticBool(n::kAdClass, n::kIsRewardGrant); },
         false, "ADActivity | ISREWARDGRANT | ()Z | () | false"},
        {"online",
         [&] {
             setStatic("online", true);
             return s.bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet);
         },
         true, "Connectivity | isConnectedToInternet | ()Z | () | true"},
        {"offline",
         [&] {
             setStatic("online", false);
             return s.bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet);
         },
         false, "Connectivity | isConnectedToInternet | ()Z | () | false"},
        {"share", [&] { return s.bridge.callStaticVoid(n::kActivityClass, n::kShareApp); }, true,
         "FrostlarkActivity | ShareApp | ()V | () | void"},
        {"review", [&] { return s.bridge.callStaticVoid(n::kActivityClass, n::kShowReview); }, true,
         "FrostlarkActivity | showReview | ()V | () | void"},
        {"reminder",
         [&] {
             return s.bridge.callStaticVoid(n::kNotifyClass, n::kShowLocalNotification,
                                            n::kNotificationSignature, "", 1, 1);
         },
         true,
         "NotifyManager | showLocalNotification | (Ljava/lang/String;II)V | (\"\", 1, 1) | void"},
        {"reminder text beyond ASCII and the ints' ends",
         [&] {
             // The lowest int is written as a subtraction because 2147483648 does not fit an int,
             // and its negation would have a wider type. U+1D11E needs four bytes in UTF-8 and a
             // surrogate pair in Java, so it shows up a conversion that stops at 16 bits.
             return s.bridge.callStaticVoid(
                 n::kNotifyClass, n::kShowLocalNotification, n::kNotificationSignature,
                 "Gr\u00fc\u00dfe \u2744 \U0001D11E", -2147483647 - 1, 2147483647);
         },
         true,
         "NotifyManager | showLocalNotification | (Ljava/lang/String;II)V | (\"Gr\u00fc\u00dfe "
         "\u2744 \U0001D11E\", -2147483648, 2147483647) | void"},
    };
    for (const Case& c : cases) {
        // The call must come before lastRow(), which knows only the latest one.
        EXPECT_EQ(c.call(), c.answer) << c.name;
        EXPECT_EQ(lastRow(), c.row) << c.name;
    }
    // The message is built only on failure, when there is a line, so front() is never taken from
    // an empty list.
    EXPECT_TRUE(s.log.lines().empty()) << s.log.lines().front();
}

TEST(JniBridge, CallsThatCannotBeMadeAreSkippedLoggedOnceAndCountAsFalse) {
    JniStage s;
    struct Case {
        const char* name;
        const char* cls;
        const char* method;
        const char* signature;
        const char* logged;
    };
    // JNI looks a method up by its full signature, return type included, so asking for the boolean
    // isConnectedToInternet as ()V finds nothing.
    const Case cases[] = {
        {"a class not on the classpath", "NoSuchHost", "IsRewardedLoaded", "()Z",
         "NoSuchHost.IsRewardedLoaded host class not found: java.lang.ClassNotFoundException"},
        {"a method of another signature", n::kConnectivityClass, n::kIsConnectedToInternet, "()V",
         "Connectivity.isConnectedToInternet static method with signature ()V not found"},
        {"a method that is not there", n::kAdClass, "NoSuchMethod", "()Z",
         "ADActivity.NoSuchMethod static method with signature ()Z not found"},
        {"a throwing method", n::kAdClass, n::kIsRewardedLoaded, "()Z",
         "ADActivity.IsRewardedLoaded threw: java.lang.IllegalStateException: IsRewardedLoaded "
         "failed on purpose"},
    };
    // With a video ready the method would answer true, so a false below can only come from the
    // throw.
    setStatic("videoReady", true);
    setThrowing(n::kIsRewardedLoaded, true);
    for (const Case& c : cases) {
        std::vector<engine::BridgeCall> seen;
        s.bridge.setObserver([&](const engine::BridgeCall& call) { seen.push_back(call); });
        for (int i = 0; i < 3; ++i) {
            // The signature picks the bridge call: ()Z goes through callStaticBool and ()V through
            // callStaticVoid.
            const bool answer = std::string(c.signature) == "()Z"
                                    ? s.bridge.callStaticBool(c.cls, c.method, c.signature)
                                    : s.bridge.callStaticVoid(c.cls, c.method, c.signature);
            EXPECT_FALSE(answer) << c.name;
        }
        // Skipped calls reach the observer too, one record for each of the three.
        ASSERT_EQ(seen.size(), 3u) << c.name;
        EXPECT_FALSE(seen.back().found) << c.name;
        EXPECT_EQ(linesWith(s.log, c.logged), 1) << c.name << ": logged once for three calls";
        // A failed lookup or a throwing method leaves a Java exception pending, and most JNI calls
        // are not allowed until it is cleared.
        EXPECT_FALSE(env()->ExceptionCheck()) << c.name << ": nothing left pending";
    }
    setThrowing(n::kIsRewardedLoaded, false);
    EXPECT_TRUE(s.bridge.callStaticBool(n::kAdClass, n::kIsRewardedLoaded))
        << "once it answers again, its answer counts";
}

TEST(JniBridge, CallsFromAnotherThreadAreRefusedWithALine) {
    JniStage s;
    // Online would be answered with true, so false can only mean that the call was refused.
    setStatic("online", true);
    const std::string before = lastRow();
    // Both start as true, so the checks also fail if the thread never assigns them.
    bool plain = true;
    bool attached = true;
    std::thread stray([&] {
        plain = s.bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet);
        // A thread the JVM knows is refused as well: the loop's thread alone calls the host.
        JNIEnv* e = nullptr;
        g_vm->AttachCurrentThread(reinterpret_cast<void**>(&e), nullptr);
        attached = s.bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet);
        // An attached thread must detach before it ends.
        g_vm->DetachCurrentThread();
    });
    // The join comes before the results and the log are read, so the two threads never touch them
    // at once.
    stray.join();
    EXPECT_FALSE(plain);
    EXPECT_FALSE(attached);
    EXPECT_EQ(lastRow(), before) << "Java saw no call";
    // One line for the plain call and one for the attached call: refusals are logged each time,
    // unlike the failures above, which are logged once.
    EXPECT_EQ(linesWith(s.log, "Connectivity.isConnectedToInternet called from thread"), 2);
    EXPECT_EQ(linesWith(s.log, "not the loop's thread"), 2);
    EXPECT_TRUE(s.bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet))
        << "the loop's thread goes on";
}

TEST(JniBridge, Utf8BecomesUtf16WithMalformedBytesReplaced) {
    struct Case {
        const char* name;
        std::string in;
        std::u16string out;
    };
    // Each byte of a malformed sequence becomes its own U+FFFD: the cut-off E2 9D gives two, the
    // encoded surrogate ED A0 80 three. Well-formed input beyond U+FFFF becomes a surrogate pair,
    // so U+1F384 turns from four bytes into the two units D83C DF84.
    const Case cases[] = {
        {"empty", "", u""},
        {"ASCII", "Frostlark 1", u"Frostlark 1"},
        {"two, three and four bytes", "\u00e9\u2744\U0001F384", u"\u00e9\u2744\U0001F384"},
        {"a stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"a sequence cut short at the end", "a\xE2\x9D", u"a\uFFFD\uFFFD"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(jvm::utf16FromUtf8(c.in), c.out) << c.name;
}

}  // namespace

// jni_bridge_bench.cpp: what a frame's three host queries (the reward, the network, the video
// readiness, in the screens' order) cost through the JNI bridge into the JVM host's own
// classes, against the in-process table of C++ functions the other platforms fill. Starts
// its own JVM (FROSTLARK_HOST_JAR, a compile definition, holds the host classes). Prints
// "name value unit" lines: nanoseconds per frame's three queries (the median of the rounds),
// the ratio, and the share of the 1/120 s frame the JNI queries take.
#include <jni.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/bridge.h"
#include "engine/log.h"
#include "host/host_names.h"
#include "platforms/jvm/jni_bridge.h"

namespace {

namespace n = host_names;

constexpr int kRounds = 7;
constexpr int kFramesPerRound = 100000;
constexpr double kFrameSeconds = 1.0 / 120.0;

/// The screens' per-frame poll: the reward, the network, the readiness.
int pollOnce(engine::Bridge& bridge) {
    int yes = 0;
    yes += bridge.callStaticBool(n::kAdClass, n::kIsRewardGrant);
    yes += bridge.callStaticBool(n::kConnectivityClass, n::kIsConnectedToInternet);
    yes += bridge.callStaticBool(n::kAdClass, n::kIsRewardedLoaded);
    return yes;
}

/// Median nanoseconds per frame's three queries over kRounds rounds.
double nanosPerFrame(engine::Bridge& bridge) {
    std::vector<double> rounds;
    volatile int sink = 0;
    for (int i = 0; i < 2000; ++i) sink = sink + pollOnce(bridge);  // warm-up (and the JIT)
    for (int r = 0; r < kRounds; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRound; ++i) sink = sink + pollOnce(bridge);
        const std::chrono::duration<double, std::nano> took =
            std::chrono::steady_clock::now() - start;
        rounds.push_back(took.count() / kFramesPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

}  // namespace

int main() {
    std::string classpath = std::string("-Djava.class.path=") + FROSTLARK_HOST_JAR;
    JavaVMOption options[] = {{classpath.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_6;
    args.nOptions = 1;
    args.options = options;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        std::fprintf(stderr, "jni_bridge_bench: the JVM did not start\n");
        return 1;
    }

    // Today's table, with answers as cheap as the desktop host's cached ones.
    engine::Bridge table;
    bool online = true;
    table.registerMethod(n::kAdClass, n::kIsRewardGrant,
                         engine::Bridge::BoolMethod([] { return false; }));
    table.registerMethod(n::kConnectivityClass, n::kIsConnectedToInternet,
                         engine::Bridge::BoolMethod([&] { return online; }));
    table.registerMethod(n::kAdClass, n::kIsRewardedLoaded,
                         engine::Bridge::BoolMethod([] { return true; }));

    // The JVM host's classes through JNI, each looked up at every call.
    engine::Log log;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID get =
        env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env->CallStaticObjectMethod(loaderClass, get);
    jvm::JniBridge backend(env, loader, log);
    env->DeleteLocalRef(loader);
    env->DeleteLocalRef(loaderClass);
    engine::Bridge jni;
    jni.setBackend(&backend);
    jni.callStaticVoid(n::kAdClass, n::kAdsInitialize);

    const double tableNs = nanosPerFrame(table);
    const double jniNs = nanosPerFrame(jni);
    std::printf("bridge_table_frame_queries %.1f ns\n", tableNs);
    std::printf("bridge_jni_frame_queries %.1f ns\n", jniNs);
    std::printf("bridge_jni_over_table %.1f x\n", jniNs / tableNs);
    std::printf("bridge_jni_share_of_frame %.5f of 1/120 s\n", jniNs * 1e-9 / kFrameSeconds);
    vm->DestroyJavaVM();
    return 0;
}

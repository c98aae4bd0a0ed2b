// jni_entry.cpp: the library's entry points for a Java host (the static native methods of
// the host's FrostlarkNative class): start with the asset folder, the store path and the
// frame size; one frame or the loop; the host's touches and back key; background and
// foreground; quit; and the game's state for the host's inspection. Only these and
// JNI_OnLoad leave the library (exports.map).
//
// The thread that calls start becomes the loop's thread: every later entry point is taken
// on that thread only, and the host bridge makes its calls into Java there.
#include <SDL.h>
#include <SDL_mixer.h>
#include <cxxabi.h>
#include <jni.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <variant>

#include "engine/json_text.h"
#include "engine/application.h"
#include "engine/audio.h"
#include "engine/bridge.h"
#include "engine/director.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/sdl_audio.h"
#include "engine/store.h"
#include "platforms/desktop/desktop_platform.h"
#include "platforms/jvm/jni_bridge.h"
#include "platforms/jvm/jvm_loop.h"

namespace {

/// Log lines kept for the host's inspection (state()).
constexpr size_t kKeptLogLines = 400;

/// One game, from start to quit. Members go in reverse order: the loop, the game, the
/// bridge's hold on Java, the engine, the platform.
struct Session {
    std::thread::id loopThread;
    engine::Log platformLog;
    std::unique_ptr<desktop::DesktopPlatform> platform;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<jvm::JniBridge> bridge;
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<jvm::JvmLoop> loop;

    ~Session() {
        loop.reset();
        app.reset();
        if (engine) engine->bridge().setBackend(nullptr);
        bridge.reset();
        engine.reset();
        platform.reset();
    }
};

std::unique_ptr<Session>& session() {
    static std::unique_ptr<Session> s;
    return s;
}

std::string threadName(std::thread::id id) {
    std::ostringstream out;
    out << id;
    return out.str();
}

/// The session when entry is called on the loop's thread; null otherwise (a call from
/// another thread is refused with a line, a call before start or after quit is ignored).
Session* loopSession(const char* entry) {
    Session* s = session().get();
    if (!s) return nullptr;
    const std::thread::id caller = std::this_thread::get_id();
    if (caller != s->loopThread) {
        s->engine->log().error(
            "jni: FrostlarkNative.%s called from thread %s, not the loop's thread %s: refused",
            entry, threadName(caller).c_str(), threadName(s->loopThread).c_str());
        return nullptr;
    }
    return s;
}

std::string stringFrom(JNIEnv* env, jstring text) {
    if (!text) return {};
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return {};
    std::string out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

/// The class loader that loaded cls (the host's), or the system's.
jobject hostClassLoader(JNIEnv* env, jclass cls) {
    jobject loader = nullptr;
    if (jclass classClass = env->GetObjectClass(cls)) {
        jmethodID get = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
        if (get) loader = env->CallObjectMethod(cls, get);
        env->DeleteLocalRef(classClass);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (loader) return loader;
    if (jclass loaderClass = env->FindClass("java/lang/ClassLoader")) {
        jmethodID system = env->GetStaticMethodID(loaderClass, "getSystemClassLoader",
                                                  "()Ljava/lang/ClassLoader;");
        if (system) loader = env->CallStaticObjectMethod(loaderClass, system);
        env->DeleteLocalRef(loaderClass);
    }
    if (env->ExceptionCheck()) env->ExceptionClear();
    return loader;
}

/// The class name of the running scene's screen layer (its first child), or "".
std::string screenName(engine::Engine& e) {
    engine::Scene* scene = e.director().runningScene();
    if (!scene || scene->children().empty()) return {};
    const engine::Node& screen = *scene->children().front();
    const char* mangled = typeid(screen).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

/// The running scene's named nodes that show (in draw order): name, opacity, and the centre
/// of the world bounding box in design units, for a host's test harness to find them by.
void namedNodes(const engine::Node& node, std::ostringstream& o, bool& first) {
    if (!node.isVisible()) return;
    if (!node.name().empty()) {
        const engine::Rect box = node.worldBoundingBox();
        char centre[64];
        std::snprintf(centre, sizeof centre, "\"x\":%.1f,\"y\":%.1f",
                      static_cast<double>(box.origin.x + box.size.width / 2),
                      static_cast<double>(box.origin.y + box.size.height / 2));
        o << (first ? "" : ",") << "{\"name\":" << engine::jsonQuoted(node.name())
          << ",\"opacity\":" << static_cast<int>(node.opacity()) << "," << centre << "}";
        first = false;
    }
    for (const engine::Node* child : node.children()) namedNodes(*child, o, first);
}

void end() {
    session().reset();
    SDL_Quit();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_6;
}

/// Starts the game: the SDL window of width x height pixels, the engine on the asset folder
/// and the settings store at storePath (empty: the default store), the game's launch.
/// seed < 0: a random seed. False (with a line on stderr) when it cannot start.
JNIEXPORT jboolean JNICALL Java_FrostlarkNative_start(JNIEnv* env, jclass cls, jstring assetFolder,
                                                      jstring storePath, jint width, jint height,
                                                      jlong seed) {
    if (session()) {
        std::fprintf(stderr, "frostlark: start called while a game is running: refused\n");
        return JNI_FALSE;
    }
    const std::filesystem::path assets = stringFrom(env, assetFolder);
    std::filesystem::path store = stringFrom(env, storePath);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "frostlark: start: the frame size %dx%d is not a window size\n",
                     static_cast<int>(width), static_cast<int>(height));
        return JNI_FALSE;
    }
    if (assets.empty() || !std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "frostlark: start: the asset folder \"%s\" is not a folder\n",
                     assets.c_str());
        return JNI_FALSE;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "frostlark: cannot open the display (%s)\n", SDL_GetError());
        return JNI_FALSE;
    }
    desktop::requestRenderSurface();
    if (store.empty()) store = engine::defaultStorePath();
    std::printf("frostlark: settings store %s\n", store.c_str());
    std::fflush(stdout);

    auto s = std::make_unique<Session>();
    s->loopThread = std::this_thread::get_id();
    std::unique_ptr<engine::Audio> audio = engine::createSdlAudio(assets, s->platformLog);
    if (!audio) audio = std::make_unique<engine::VirtualAudio>();
    auto fileStore = engine::openFileStore(store, s->platformLog);
    const bool saving = fileStore->writable();
    s->platform = std::make_unique<desktop::DesktopPlatform>(
        engine::Size{static_cast<float>(width), static_cast<float>(height)}, s->platformLog);
    engine::EngineConfig config{assets, {}};
    if (seed >= 0) config.seed = static_cast<uint32_t>(seed);
    s->engine = std::make_unique<engine::Engine>(*s->platform, config, std::move(audio),
                                                 std::move(fileStore));
    s->engine->log().keepLines(kKeptLogLines);

    jobject loader = hostClassLoader(env, cls);
    s->bridge = std::make_unique<jvm::JniBridge>(env, loader, s->engine->log());
    if (loader) env->DeleteLocalRef(loader);
    s->engine->bridge().setBackend(s->bridge.get());

    s->app = createApplication();
    if (!s->app) {
        std::fprintf(stderr, "frostlark: the game gave no application\n");
        session() = std::move(s);
        end();
        return JNI_FALSE;
    }
    if (!s->app->didFinishLaunching()) s->engine->log().error("the game reported a failed launch");
    if (!s->platform->hasWindow() && !s->platform->createWindow("Frostlark")) {
        session() = std::move(s);
        end();
        return JNI_FALSE;
    }
    if (!saving)
        SDL_SetWindowTitle(s->platform->window(), "Frostlark (progress is not being saved)");
    s->loop = std::make_unique<jvm::JvmLoop>(*s->engine, *s->app, *s->platform);
    session() = std::move(s);
    return JNI_TRUE;
}

/// One frame of the given seconds (no pacing): the window's events, the game, drawing.
/// False once the game has ended (or no game runs, or the call came from another thread).
JNIEXPORT jboolean JNICALL Java_FrostlarkNative_frame(JNIEnv*, jclass, jdouble seconds) {
    Session* s = loopSession("frame");
    if (!s) return JNI_FALSE;
    return s->loop->step(seconds) ? JNI_TRUE : JNI_FALSE;
}

/// Runs the loop until the game ends or the window closes, or for maxFrames frames when
/// maxFrames > 0. fixedSeconds > 0: every frame is that long and nothing sleeps; otherwise
/// frames take the measured time, capped at the game's frame interval. The frames run.
JNIEXPORT jint JNICALL Java_FrostlarkNative_run(JNIEnv*, jclass, jint maxFrames,
                                                jdouble fixedSeconds) {
    Session* s = loopSession("run");
    if (!s) return 0;
    jint frames = 0;
    while (maxFrames <= 0 || frames < maxFrames) {
        const bool more = fixedSeconds > 0 ? s->loop->step(fixedSeconds) : s->loop->pacedStep();
        if (!more) break;
        ++frames;
    }
    return frames;
}

/// A touch in window pixels (origin top left); phase 0 down, 1 move, 2 up, 3 cancelled.
JNIEXPORT void JNICALL Java_FrostlarkNative_touch(JNIEnv*, jclass, jint id, jfloat x, jfloat y,
                                                  jint phase) {
    Session* s = loopSession("touch");
    if (!s) return;
    if (phase < 0 || phase > 3) {
        s->engine->log().error(
            "jni: touch %d: phase %d is not 0 (down), 1 (move), 2 (up) or 3 "
            "(cancelled); ignored",
            static_cast<int>(id), static_cast<int>(phase));
        return;
    }
    s->loop->hostTouch(id, x, y, static_cast<jvm::TouchPhase>(phase));
}

/// The device's back key, pressed and released.
JNIEXPORT void JNICALL Java_FrostlarkNative_back(JNIEnv*, jclass) {
    if (Session* s = loopSession("back")) s->loop->backKey();
}

/// The host went to the background: the loop and the audio stop.
JNIEXPORT void JNICALL Java_FrostlarkNative_background(JNIEnv*, jclass) {
    if (Session* s = loopSession("background")) s->loop->enterBackground();
}

/// The host came back: the loop and the audio start again.
JNIEXPORT void JNICALL Java_FrostlarkNative_foreground(JNIEnv*, jclass) {
    if (Session* s = loopSession("foreground")) s->loop->enterForeground();
}

/// Ends the game: the window closes, the store is released; start may be called again.
JNIEXPORT void JNICALL Java_FrostlarkNative_quit(JNIEnv*, jclass) {
    if (loopSession("quit")) end();
}

/// The game's state as one JSON object: "game" (the game's globals), "screen" (the running
/// screen's class), "frames", "animating" (the frame loop runs), "background", "ended",
/// "music" (the music plays, not paused), "pausedChannels" (sound channels paused), "store"
/// (the settings store's keys and values), "nodes" (the running scene's named nodes that
/// show: name, opacity, centre in design units), "log" (the engine's last lines). Null when no game
/// runs or the call is from another thread.
JNIEXPORT jstring JNICALL Java_FrostlarkNative_state(JNIEnv* env, jclass) {
    Session* s = loopSession("state");
    if (!s) return nullptr;
    engine::Engine& e = *s->engine;
    const auto b = [](bool v) { return v ? "true" : "false"; };
    std::ostringstream o;
    o << "{\"game\":" << s->app->describeState()
      << ",\"screen\":" << engine::jsonQuoted(screenName(e)) << ",\"frames\":" << e.frameCount()
      << ",\"animating\":" << b(e.director().isAnimating())
      << ",\"background\":" << b(s->loop->inBackground())
      << ",\"ended\":" << b(e.director().hasEnded() || s->loop->done())
      << ",\"music\":" << b(Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0)
      << ",\"pausedChannels\":" << Mix_Paused(-1) << ",\"store\":{";
    bool first = true;
    for (const auto& [key, value] : e.store().entries()) {
        o << (first ? "" : ",") << engine::jsonQuoted(key) << ":";
        if (const bool* flag = std::get_if<bool>(&value)) {
            o << b(*flag);
        } else {
            o << std::get<int32_t>(value);
        }
        first = false;
    }
    o << "},\"nodes\":[";
    first = true;
    if (const engine::Scene* scene = e.director().runningScene()) namedNodes(*scene, o, first);
    o << "],\"log\":[";
    first = true;
    for (const std::string& line : e.log().lines()) {
        o << (first ? "" : ",") << engine::jsonQuoted(line);
        first = false;
    }
    o << "]}";
    const std::u16string text = jvm::utf16FromUtf8(o.str());
    return env->NewString(reinterpret_cast<const jchar*>(text.data()),
                          static_cast<jsize>(text.size()));
}

}  // extern "C"

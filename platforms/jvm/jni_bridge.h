// jni_bridge.h: the host bridge's calls made through JNI into the Java host's static methods.
// Every call loads its class through the host's class loader (kept from start-up) and finds
// its static method by name and signature at the moment of the call; nothing is cached
// between calls. A missing class or method, or an exception thrown by the method, is cleared
// and logged once per class and method, and the call is skipped (a query answers false).
// Strings go over as Java strings; every local reference made here is released before the
// call returns. Calls are taken only on the loop's thread (the one that made the bridge);
// a call from any other thread is refused with a log line.
#pragma once

#include <jni.h>

#include <set>
#include <string>
#include <string_view>
#include <thread>

#include "engine/bridge.h"

namespace engine {
class Log;
}

namespace jvm {

class JniBridge : public engine::BridgeBackend {
  public:
    /// On the loop's thread, with env that thread's JNI environment. classLoader: the host's
    /// class loader (a global reference is kept). log: where failures go (outlives this).
    JniBridge(JNIEnv* env, jobject classLoader, engine::Log& log);
    /// Releases the class loader's global reference; on the loop's thread.
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    bool callVoid(std::string_view cls, std::string_view method,
                  std::string_view signature) override;
    bool callBool(std::string_view cls, std::string_view method, std::string_view signature,
                  bool& found) override;
    bool callStringIntInt(std::string_view cls, std::string_view method, std::string_view signature,
                          const std::string& text, int a, int b) override;

    /// Whether the loader and the JDK methods it needs were found at start-up.
    bool ready() const { return loader_ != nullptr && loadClass_ != nullptr; }

  private:
    /// The static method's class (a local reference) and id, or a null class when the call
    /// is skipped (logged). Null env when the call came from another thread.
    struct Target {
        JNIEnv* env = nullptr;
        jclass cls = nullptr;
        jmethodID method = nullptr;
    };
    Target find(std::string_view cls, std::string_view method, std::string_view signature,
                std::string_view wantedSignature);
    /// True when an exception was pending: it is cleared and logged once for cls.method.
    bool clearException(JNIEnv* env, std::string_view cls, std::string_view method,
                        const char* what);
    void logOnce(std::string_view cls, std::string_view method, const std::string& line);

    JavaVM* vm_ = nullptr;
    jobject loader_ = nullptr;  // global reference
    jmethodID loadClass_ = nullptr;
    jmethodID throwableToString_ = nullptr;
    std::thread::id loopThread_;
    engine::Log& log_;
    std::set<std::string, std::less<>> logged_;  // "class.method" already logged
};

/// text (UTF-8; a byte that is not part of a well-formed sequence reads as U+FFFD) as UTF-16.
std::u16string utf16FromUtf8(std::string_view text);

}  // namespace jvm

// jni_bridge.cpp: the host bridge's calls through JNI.
#include "platforms/jvm/jni_bridge.h"

#include <sstream>

#include "engine/log.h"

namespace jvm {

namespace {

// Makes static Java calls for the engine, one complete lookup per call. Each call method passes
// the signature it can make to find, which checks the thread, the JNI environment and the
// signature, then loads the class and looks up the method. A Target with a class means the call
// can go ahead, and the caller then owns that class reference. After each step that can throw,
// clearException removes the pending exception, since most JNI functions must not be called while
// one is pending. Failures share logged_, which limits them to one line per class and method.
constexpr std::string_view kVoidSignature = "()V";
constexpr std::string_view kBoolSignature = "()Z";
constexpr std::string_view kStringIntIntSignature = "(Ljava/lang/String;II)V";

/// A local reference released when it goes out of scope.
class LocalRef {
  public:
    // Takes over ref, which may be null. Copying is deleted because two owners would delete the
    // same reference twice.
    LocalRef(JNIEnv* env, jobject ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    jobject get() const { return ref_; }

  private:
    JNIEnv* env_;
    jobject ref_;
};

std::string threadName(std::thread::id id) {
    std::ostringstream out;
    out << id;
    return out.str();
}

/// A class name as ClassLoader.loadClass takes it: dots between packages.
std::string binaryName(std::string_view cls) {
    std::string name(cls);
    // For example, "com/example/Host" becomes "com.example.Host"; JNI names use slashes, but
    // loadClass expects dots.
    for (char& c : name)
        if (c == '/') c = '.';
    return name;
}

}  // namespace

std::u16string utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // One unit per input byte is enough: sequences of one to three bytes give one unit, four bytes
    // give two, and a bad byte gives one.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t c = 0;
        // The lead byte sets the length and supplies the top bits. Bytes 80 to C1 and F5 to FF
        // match no branch, so length stays 0 and they are rejected below.
        if (b < 0x80) {
            length = 1;
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            c = b & 0x07;
        }
        bool ok = length > 0 && i + length <= text.size();
        // Each continuation byte adds six bits. For E2 82 AC, c goes from 0x02 to 0x82 to 0x20AC.
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not well formed.
        if (ok && ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || c > 0x10FFFF ||
                   (c >= 0xD800 && c <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.push_back(u'\uFFFD');
            // Only the bad lead byte is skipped, so decoding resumes at the very next byte: E2 82
            // 41 gives U+FFFD, U+FFFD and "A".
            ++i;
            continue;
        }
        // Code points above U+FFFF need a surrogate pair. U+1F600 leaves 0xF600 after the
        // subtraction, which splits into D83D and DE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
        i += length;
    }
    return out;
}

JniBridge::JniBridge(JNIEnv* env, jobject classLoader, engine::Log& log)
    : loopThread_(std::this_thread::get_id()), log_(log) {
    // The VM pointer is kept instead of env, because an env belongs to one thread while the VM can
    // be asked for the current thread's.
    env->GetJavaVM(&vm_);
    // The caller's reference may be local and end with its native call, so a global one is needed
    // to use the loader later.
    if (classLoader) loader_ = env->NewGlobalRef(classLoader);
    LocalRef loaderClass(env, env->FindClass("java/lang/ClassLoader"));
    if (loaderClass.get())
        loadClass_ = env->GetMethodID(static_cast<jclass>(loaderClass.get()), "loadClass",
                                      "(Ljava/lang/String;)Ljava/lang/Class;");
    LocalRef throwable(env, env->FindClass("java/lang/Throwable"));
    if (throwable.get())
        throwableToString_ = env->GetMethodID(static_cast<jclass>(throwable.get()), "toString",
                                              "()Ljava/lang/String;");
    // A failed lookup leaves an exception pending, which would otherwise surface in the Java code
    // that called in here.
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (!ready()) log_.error("jni: the host's class loader cannot be used; host calls are skipped");
}

JniBridge::~JniBridge() {
    JNIEnv* env = nullptr;
    // Deleting the reference needs an environment for the current thread; GetEnv does not attach
    // one, so on an unattached thread the deletion is skipped.
    if (loader_ && vm_ && vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK &&
        env)
        env->DeleteGlobalRef(loader_);
}

// The key is class and method without the reason, so after a "not found" line a later exception
// from the same method is not logged.
void JniBridge::logOnce(std::string_view cls, std::string_view method, const std::string& line) {
    std::string key = std::string(cls) + "." + std::string(method);
    if (logged_.count(key)) return;
    logged_.insert(std::move(key));
    log_.error("%s (logged once; the call is skipped)", line.c_str());
}

bool JniBridge::clearException(JNIEnv* env, std::string_view cls, std::string_view method,
                               const char* what) {
    if (!env->ExceptionCheck()) return false;
    LocalRef thrown(env, env->ExceptionOccurred());
    // The exception has to be cleared before toString is called on it; thrown keeps the object
    // reachable meanwhile.
    env->ExceptionClear();
    std::string description = "an exception";
    if (thrown.get() && throwableToString_) {
        LocalRef text(env, env->CallObjectMethod(thrown.get(), throwableToString_));
        // toString can throw as well; that second exception is cleared and the generic description
        // stays.
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text.get()) {
            const char* chars = env->GetStringUTFChars(static_cast<jstring>(text.get()), nullptr);
            if (chars) {
                description = chars;
                env->ReleaseStringUTFChars(static_cast<jstring>(text.get()), chars);
            }
        }
    }
    logOnce(
        cls, method,
        "jni: " + std::string(cls) + "." + std::string(method) + " " + what + ": " + description);
    return true;
}

// Fills a Target step by step and sets cls last, so a null cls covers every failure and callers
// need to test nothing else.
JniBridge::Target JniBridge::find(std::string_view cls, std::string_view method,
                                  std::string_view signature, std::string_view wantedSignature) {
    Target t;
    const std::thread::id caller = std::this_thread::get_id();
    // This check comes first because the later steps use logged_, which has no lock. Refusals go
    // straight to the log and are therefore repeated on each call.
    if (caller != loopThread_) {
        log_.error(
            "jni: %.*s.%.*s called from thread %s, not the loop's thread %s: refused (host calls "
            "are made on the loop's thread only)",
            static_cast<int>(cls.size()), cls.data(), static_cast<int>(method.size()),
            method.data(), threadName(caller).c_str(), threadName(loopThread_).c_str());
        return t;
    }
    JNIEnv* env = nullptr;
    if (!vm_ || vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK || !env) {
        logOnce(cls, method,
                "jni: " + std::string(cls) + "." + std::string(method) +
                    ": the loop's thread has no JNI environment");
        return t;
    }
    t.env = env;
    // The caller's arguments and return type are fixed in C++, so a method with another signature
    // must not be invoked through it.
    if (signature != wantedSignature) {
        logOnce(cls, method,
                "jni: " + std::string(cls) + "." + std::string(method) + " asked with signature " +
                    std::string(signature) + ", which this call cannot make (it makes " +
                    std::string(wantedSignature) + ")");
        return t;
    }
    // Returns without a line of its own, as the constructor has already logged that the loader is
    // unusable.
    if (!ready()) return t;

    LocalRef name(env, env->NewStringUTF(binaryName(cls).c_str()));
    if (clearException(env, cls, method, "class name could not be made") || !name.get()) return t;
    // Going through the host's loader matters because FindClass, depending on the calling context,
    // may search a loader that does not know the host's classes.
    auto* found = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name.get()));
    if (clearException(env, cls, method, "host class not found")) {
        if (found) env->DeleteLocalRef(found);
        return t;
    }
    if (!found) {
        logOnce(cls, method, "jni: host class " + std::string(cls) + " not found");
        return t;
    }
    // A string_view need not end in a zero byte, which the JNI lookup requires, so both are copied
    // into strings.
    const std::string methodName(method);
    const std::string methodSignature(signature);
    jmethodID id = env->GetStaticMethodID(found, methodName.c_str(), methodSignature.c_str());
    if (clearException(
            env, cls, method,
            ("static method with signature " + methodSignature + " not found").c_str()) ||
        !id) {
        // On this path the caller never sees the class, so its reference has to be released here.
        env->DeleteLocalRef(found);
        return t;
    }
    t.cls = found;
    t.method = id;
    return t;
}

bool JniBridge::callVoid(std::string_view cls, std::string_view method,
                         std::string_view signature) {
    Target t = find(cls, method, signature, kVoidSignature);
    if (!t.cls) return false;
    // Takes ownership of the class reference from find, releasing it on return.
    LocalRef owner(t.env, t.cls);
    t.env->CallStaticVoidMethod(t.cls, t.method);
    return !clearException(t.env, cls, method, "threw");
}

bool JniBridge::callBool(std::string_view cls, std::string_view method, std::string_view signature,
                         bool& found) {
    // Cleared first so that every early return reports no answer. It turns true only after the
    // method returned without throwing, which separates a real false from a skipped call.
    found = false;
    Target t = find(cls, method, signature, kBoolSignature);
    if (!t.cls) return false;
    LocalRef owner(t.env, t.cls);
    const jboolean answer = t.env->CallStaticBooleanMethod(t.cls, t.method);
    if (clearException(t.env, cls, method, "threw")) return false;
    found = true;
    return answer == JNI_TRUE;
}

bool JniBridge::callStringIntInt(std::string_view cls, std::string_view method,
                                 std::string_view signature, const std::string& text, int a,
                                 int b) {
    Target t = find(cls, method, signature, kStringIntIntSignature);
    if (!t.cls) return false;
    LocalRef owner(t.env, t.cls);
    // NewString takes UTF-16 with a length, so characters beyond U+FFFF and embedded zeros arrive
    // intact; NewStringUTF would expect Java's modified UTF-8.
    const std::u16string utf16 = utf16FromUtf8(text);
    LocalRef string(t.env, t.env->NewString(reinterpret_cast<const jchar*>(utf16.data()),
                                            static_cast<jsize>(utf16.size())));
    // Without a string the method is not called at all, rather than being handed null.
    if (clearException(t.env, cls, method, "string could not be made") || !string.get())
        return false;
    t.env->CallStaticVoidMethod(t.cls, t.method, string.get(), static_cast<jint>(a),
                                static_cast<jint>(b));
    // True means the method ran to its end without throwing.
    return !clearException(t.env, cls, method, "threw");
}

}  // namespace jvm

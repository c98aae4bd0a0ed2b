// bridge.h: the host bridge: calls static host methods by class name, method name and
// signature.
//
// A platform registers its host services under those names. Each call looks the method up
// at the moment of the call; a lookup that finds nothing skips the call, and a query then
// answers false. An observer sees every call (found or not), for logs and the runner.
// A platform whose host lives outside the process (a Java host, through JNI) installs a
// backend instead: every call then goes to the backend and the table is not consulted.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct BridgeCall {
    std::string className;
    std::string method;
    std::string signature;
    std::vector<std::string> args;  // strings as given, numbers in decimal
    bool isQuery = false;           // a "()Z" method
    bool found = false;
    bool result = false;  // a query's answer
};

/// Where the bridge's calls go when the host is not a table of C++ functions. Each call
/// looks its method up at the moment of the call; a call that could not be made (no such
/// class or method, or it failed) answers false.
class BridgeBackend {
  public:
    virtual ~BridgeBackend() = default;
    /// A "()V" method (or whatever signature is given); false when the call was skipped.
    virtual bool callVoid(std::string_view cls, std::string_view method,
                          std::string_view signature) = 0;
    /// A "()Z" method; found says whether the call was made, the result is its answer (false
    /// when it was not).
    virtual bool callBool(std::string_view cls, std::string_view method, std::string_view signature,
                          bool& found) = 0;
    /// A "(Ljava/lang/String;II)V" method; false when the call was skipped.
    virtual bool callStringIntInt(std::string_view cls, std::string_view method,
                                  std::string_view signature, const std::string& text, int a,
                                  int b) = 0;
};

class Bridge {
  public:
    using VoidMethod = std::function<void()>;
    using BoolMethod = std::function<bool()>;
    using StringIntIntMethod = std::function<void(const std::string&, int, int)>;

    void registerMethod(const std::string& cls, const std::string& method, VoidMethod fn);  // "()V"
    void registerMethod(const std::string& cls, const std::string& method, BoolMethod fn);  // "()Z"
    /// "(Ljava/lang/String;II)V"
    void registerMethod(const std::string& cls, const std::string& method, StringIntIntMethod fn);
    /// The lookup of cls.method fails from now on.
    void removeMethod(const std::string& cls, const std::string& method);
    bool hasMethod(std::string_view cls, std::string_view method, std::string_view signature) const;

    // Calls look their method up without making a string (screens ask every frame); the
    // call's record is made only for an observer.

    /// Calls a "()V" method; false when not found.
    bool callStaticVoid(std::string_view cls, std::string_view method,
                        std::string_view signature = "()V");
    /// Calls a "()Z" method; false when not found.
    bool callStaticBool(std::string_view cls, std::string_view method,
                        std::string_view signature = "()Z");
    /// Calls a "(Ljava/lang/String;II)V" method; false when not found.
    bool callStaticVoid(std::string_view cls, std::string_view method, std::string_view signature,
                        const std::string& text, int a, int b);

    void setObserver(std::function<void(const BridgeCall&)> fn) { observer_ = std::move(fn); }
    /// From now on every call goes to backend (not owned; it outlives its use here); null
    /// goes back to the table.
    void setBackend(BridgeBackend* backend) { backend_ = backend; }

  private:
    struct Entry {
        std::string signature;
        VoidMethod v;
        BoolMethod b;
        StringIntIntMethod sii;
    };
    using Key = std::pair<std::string, std::string>;  // class, method
    using KeyView = std::pair<std::string_view, std::string_view>;
    struct KeyLess {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.first, k.second}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    // The entry of cls.method when it is there with this signature.
    const Entry* find(std::string_view cls, std::string_view method,
                      std::string_view signature) const;
    void report(std::string_view cls, std::string_view method, std::string_view signature,
                std::vector<std::string> args, bool isQuery, bool found, bool result) const;

    std::map<Key, Entry, KeyLess> methods_;
    std::function<void(const BridgeCall&)> observer_;
    BridgeBackend* backend_ = nullptr;
};

}  // namespace engine

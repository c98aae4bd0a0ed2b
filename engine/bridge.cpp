// bridge.cpp: the host bridge: a table of host methods looked up at every call.
// Depends on: bridge.h.
#include "engine/bridge.h"

#include <utility>  // move of the registered functions

namespace engine {

namespace {

constexpr const char* kVoidSignature = "()V";
constexpr const char* kBoolSignature = "()Z";
constexpr const char* kStringIntIntSignature = "(Ljava/lang/String;II)V";

std::string keyOf(const std::string& cls, const std::string& method) {
    return cls + "." + method;
}

}  // namespace

void Bridge::registerMethod(const std::string& cls, const std::string& method, VoidMethod fn) {
    Entry e;
    e.signature = kVoidSignature;
    e.v = std::move(fn);
    methods_[keyOf(cls, method)] = std::move(e);
}

void Bridge::registerMethod(const std::string& cls, const std::string& method, BoolMethod fn) {
    Entry e;
    e.signature = kBoolSignature;
    e.b = std::move(fn);
    methods_[keyOf(cls, method)] = std::move(e);
}

void Bridge::registerMethod(const std::string& cls, const std::string& method,
                            StringIntIntMethod fn) {
    Entry e;
    e.signature = kStringIntIntSignature;
    e.sii = std::move(fn);
    methods_[keyOf(cls, method)] = std::move(e);
}

void Bridge::removeMethod(const std::string& cls, const std::string& method) {
    methods_.erase(keyOf(cls, method));
}

bool Bridge::hasMethod(const std::string& cls, const std::string& method,
                       const std::string& signature) const {
    auto it = methods_.find(keyOf(cls, method));
    return it != methods_.end() && it->second.signature == signature;
}

bool Bridge::callStaticVoid(const std::string& cls, const std::string& method,
                            const std::string& signature) {
    BridgeCall call{cls, method, signature, {}, false, false, false};
    // Copied out of the table: the method may register or remove methods while it runs.
    VoidMethod fn;
    auto it = methods_.find(keyOf(cls, method));
    if (it != methods_.end() && it->second.signature == signature && it->second.v) {
        fn = it->second.v;
        call.found = true;
    }
    if (fn) fn();
    if (observer_) observer_(call);
    return call.found;
}

bool Bridge::callStaticBool(const std::string& cls, const std::string& method,
                            const std::string& signature) {
    BridgeCall call{cls, method, signature, {}, true, false, false};
    BoolMethod fn;
    auto it = methods_.find(keyOf(cls, method));
    if (it != methods_.end() && it->second.signature == signature && it->second.b) {
        fn = it->second.b;
        call.found = true;
    }
    if (fn) call.result = fn();
    if (observer_) observer_(call);
    return call.result;
}

bool Bridge::callStaticVoid(const std::string& cls, const std::string& method,
                            const std::string& signature, const std::string& text, int a, int b) {
    BridgeCall call{cls,   method, signature, {text, std::to_string(a), std::to_string(b)},
                    false, false,  false};
    StringIntIntMethod fn;
    auto it = methods_.find(keyOf(cls, method));
    if (it != methods_.end() && it->second.signature == signature && it->second.sii) {
        fn = it->second.sii;
        call.found = true;
    }
    if (fn) fn(text, a, b);
    if (observer_) observer_(call);
    return call.found;
}

}  // namespace engine

// bridge.cpp: the host bridge: a table of host methods looked up at every call.
#include "engine/bridge.h"

#include <utility>  // move of the registered functions

namespace engine {

namespace {

constexpr const char* kVoidSignature = "()V";
constexpr const char* kBoolSignature = "()Z";
constexpr const char* kStringIntIntSignature = "(Ljava/lang/String;II)V";

}  // namespace

// The three overloads each fill one function of a fresh entry and store the signature that goes
// with it. The key is class and method only, so registering the same pair again replaces the
// earlier function even when its signature differs.
void Bridge::registerMethod(const std::string& cls, const std::string& method, VoidMethod fn) {
    Entry e;
    e.signature = kVoidSignature;
    e.v = std::move(fn);
    methods_[{cls, method}] = std::move(e);
}

void Bridge::registerMethod(const std::string& cls, const std::string& method, BoolMethod fn) {
    Entry e;
    e.signature = kBoolSignature;
    e.b = std::move(fn);
    methods_[{cls, method}] = std::move(e);
}

void Bridge::registerMethod(const std::string& cls, const std::string& method,
                            StringIntIntMethod fn) {
    Entry e;
    e.signature = kStringIntIntSignature;
    e.sii = std::move(fn);
    methods_[{cls, method}] = std::move(e);
}

void Bridge::removeMethod(const std::string& cls, const std::string& method) {
    if (auto it = methods_.find(KeyView{cls, method}); it != methods_.end()) methods_.erase(it);
}

// The signature must match exactly: a method registered as "()Z" and asked for as "()V" counts as
// not found. The pointer is good only until that entry is removed or replaced.
const Bridge::Entry* Bridge::find(std::string_view cls, std::string_view method,
                                  std::string_view signature) const {
    auto it = methods_.find(KeyView{cls, method});
    return it != methods_.end() && it->second.signature == signature ? &it->second : nullptr;
}

// Looks at the table alone; a backend, when one is set, is not asked.
bool Bridge::hasMethod(std::string_view cls, std::string_view method,
                       std::string_view signature) const {
    return find(cls, method, signature) != nullptr;
}

void Bridge::report(std::string_view cls, std::string_view method, std::string_view signature,
                    std::vector<std::string> args, bool isQuery, bool found, bool result) const {
    if (!observer_) return;
    // The views are copied into strings, so the record does not depend on the caller's text after
    // the call.
    observer_(BridgeCall{std::string(cls), std::string(method), std::string(signature),
                         std::move(args), isQuery, found, result});
}

// Each call copies its method out of the table: the method may register or remove methods
// while it runs.

bool Bridge::callStaticVoid(std::string_view cls, std::string_view method,
                            std::string_view signature) {
    // With a backend set, each call goes to it and the table is not consulted, not even when the
    // backend finds nothing.
    if (backend_) {
        const bool found = backend_->callVoid(cls, method, signature);
        report(cls, method, signature, {}, false, found, false);
        return found;
    }
    const Entry* e = find(cls, method, signature);
    // Empty when there is no entry, and also when the entry is of another kind: asking here for a
    // bool method with "()Z" finds its entry, but its v was never set, so the call reports not
    // found.
    VoidMethod fn = e ? e->v : nullptr;
    const bool found = static_cast<bool>(fn);
    if (fn) fn();
    // Reported after the method has run, so calls it makes through the bridge itself reach the
    // observer before this one.
    report(cls, method, signature, {}, false, found, false);
    return found;
}

bool Bridge::callStaticBool(std::string_view cls, std::string_view method,
                            std::string_view signature) {
    if (backend_) {
        bool found = false;
        // The backend answers twice: the method's result by return, and through the last argument
        // whether there was such a method.
        const bool result = backend_->callBool(cls, method, signature, found);
        report(cls, method, signature, {}, true, found, result);
        return result;
    }
    const Entry* e = find(cls, method, signature);
    BoolMethod fn = e ? e->b : nullptr;
    const bool found = static_cast<bool>(fn);
    // A missing method gives false, just like one that answers false; only the found flag sent to
    // the observer tells them apart.
    const bool result = fn ? fn() : false;
    report(cls, method, signature, {}, true, found, result);
    return result;
}

bool Bridge::callStaticVoid(std::string_view cls, std::string_view method,
                            std::string_view signature, const std::string& text, int a, int b) {
    if (backend_) {
        const bool found = backend_->callStringIntInt(cls, method, signature, text, a, b);
        // report() would drop the call without an observer anyway; testing here as well spares
        // building the argument strings.
        if (observer_)
            report(cls, method, signature, {text, std::to_string(a), std::to_string(b)}, false,
                   found, false);
        return found;
    }
    const Entry* e = find(cls, method, signature);
    StringIntIntMethod fn = e ? e->sii : nullptr;
    const bool found = static_cast<bool>(fn);
    // The numbers go to the method as ints; only the observer's record holds them as text.
    if (fn) fn(text, a, b);
    if (observer_)
        report(cls, method, signature, {text, std::to_string(a), std::to_string(b)}, false, found,
               false);
    return found;
}

}  // namespace engine

// sim_host.cpp: the simulated host's methods, their answers and the call record.
#include "platforms/offscreen/sim_host.h"

#include <charconv>

#include "engine/bridge.h"
#include "host/host_names.h"

namespace offscreen {

namespace hn = host_names;

// Answers the game's bridge calls from this object's fields and records what was called. install
// registers the methods and then an observer; the observer lists void calls with their arguments
// and only counts queries, and dump turns both into JSON. The registered callbacks hold this
// object's address, so it must stay alive and in place while the bridge can call them.
void SimHost::install(engine::Bridge& bridge) {
    using VoidFn = engine::Bridge::VoidMethod;
    using BoolFn = engine::Bridge::BoolMethod;
    // The void methods do their work in the record (observe); the video "plays" without
    // any effect: rewards come only from the script.
    bridge.registerMethod(hn::kAdClass, hn::kAdsInitialize, VoidFn([] {}));
    bridge.registerMethod(hn::kAdClass, hn::kIsRewardedLoaded,
                          BoolFn([this] { return videoReady_; }));
    bridge.registerMethod(hn::kAdClass, hn::kShowRewardedVideoAd, VoidFn([] {}));
    bridge.registerMethod(hn::kAdClass, hn::kIsRewardGrant, BoolFn([this] {
                              // Each pending reward is handed out once: with two pending, three
                              // queries answer true, true, false.
                              if (pendingRewards_ <= 0) return false;
                              --pendingRewards_;
                              return true;
                          }));
    bridge.registerMethod(hn::kConnectivityClass, hn::kIsConnectedToInternet,
                          BoolFn([this] { return online_; }));
    bridge.registerMethod(hn::kActivityClass, hn::kShareApp, VoidFn([] {}));
    bridge.registerMethod(hn::kActivityClass, hn::kShowReview, VoidFn([] {}));
    bridge.registerMethod(hn::kNotifyClass, hn::kShowLocalNotification,
                          engine::Bridge::StringIntIntMethod([](const std::string&, int, int) {}));
    // Applied after the registrations above, which would otherwise bring back methods that
    // removeMethod took away before this install.
    for (const auto& [cls, method] : removed_) bridge.removeMethod(cls, method);
    bridge.setObserver([this](const engine::BridgeCall& call) { observe(call); });
}

// Empties only the record; removed methods and pending rewards stay as they are.
void SimHost::clearRecord() {
    calls_.clear();
    queries_.clear();
}

void SimHost::removeMethod(engine::Bridge& bridge, const std::string& cls,
                           const std::string& method) {
    removed_.insert({cls, method});
    bridge.removeMethod(cls, method);
}

void SimHost::recordUrl(const std::string& url) {
    // Shaped like a host call, so opened URLs appear in the same list as the calls, in the order
    // they happened.
    calls_.push_back({"url", "open", nlohmann::ordered_json::array({url})});
}

void SimHost::observe(const engine::BridgeCall& call) {
    // A call whose lookup failed never reaches the host.
    if (!call.found) return;
    // A query repeated every frame raises one counter instead of lengthening the call list.
    if (call.isQuery) {
        ++queries_[call.className + "." + call.method];
        return;
    }
    calls_.push_back({call.className, call.method, hostArgsJson(call.signature, call.args)});
}

nlohmann::ordered_json SimHost::dump() const {
    nlohmann::ordered_json calls = nlohmann::ordered_json::array();
    for (const Call& c : calls_)
        calls.push_back({{"class", c.cls}, {"method", c.method}, {"args", c.args}});
    nlohmann::ordered_json queries = nlohmann::ordered_json::object();
    for (const auto& [name, count] : queries_) queries[name] = count;
    return {{"calls", std::move(calls)}, {"queries", std::move(queries)}};
}

// Uses the JNI signature to decide which arguments become JSON numbers. With
// "(Ljava/lang/String;II)V" the types are L, I, I, so the arguments "hi", "5", "7" become ["hi",
// 5, 7].
nlohmann::ordered_json hostArgsJson(const std::string& signature,
                                    const std::vector<std::string>& args) {
    // The argument types in order: 'L' (an object, here always a string) or a primitive code.
    std::vector<char> types;
    // Without a '(' find gives npos, and adding 1 wraps to 0; the i > 0 test then ends the loop,
    // no types are found and every argument stays text.
    for (size_t i = signature.find('(') + 1; i > 0 && i < signature.size() && signature[i] != ')';
         ++i) {
        if (signature[i] == 'L') {
            types.push_back('L');
            // Jumps to the closing semicolon so that letters of the class name are not read as
            // type codes.
            i = signature.find(';', i);
            if (i == std::string::npos) break;
        } else if (signature[i] != '[') {
            // The '[' itself is skipped, so an array of a primitive is entered under its element's
            // code.
            types.push_back(signature[i]);
        }
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        long long n = 0;
        // Arguments beyond the listed types, and types other than int and long, stay text.
        const bool integral = i < types.size() && (types[i] == 'I' || types[i] == 'J');
        auto [p, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
        // The whole text must be consumed: "12a", an empty string or a number too large for long
        // long is kept as a string.
        if (integral && ec == std::errc() && p == a.data() + a.size())
            out.push_back(n);
        else
            out.push_back(a);
    }
    return out;
}

}  // namespace offscreen

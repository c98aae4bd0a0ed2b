// sim_host.h: the runner's simulated host application: every host method of
// host/host_names.h registered on the engine's bridge, answering from states a script sets
// (network, video readiness, earned rewards), and a record of every call it receives.
//
// The host outlives the game's processes: install() registers it on each new engine's bridge,
// keeping removed methods removed, the states and the rewards not yet reported. The record of
// calls describes the running process and starts empty at each launch.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Bridge;
struct BridgeCall;
}  // namespace engine

namespace offscreen {

class SimHost {
  public:
    /// Registers every host method on bridge (except removed ones) and observes its calls.
    void install(engine::Bridge& bridge);
    /// Forgets the record of calls (a new process starts).
    void clearRecord();

    /// What Connectivity.isConnectedToInternet answers.
    void setOnline(bool on) { online_ = on; }
    /// What ADActivity.IsRewardedLoaded answers.
    void setVideoReady(bool ready) { videoReady_ = ready; }
    /// One earned reward: ADActivity.ISREWARDGRANT answers true once for it.
    void addReward() { ++pendingRewards_; }
    /// The method's lookup fails from now on, on this bridge and after every install.
    void removeMethod(engine::Bridge& bridge, const std::string& cls, const std::string& method);
    /// Records a URL the game opened (class "url", method "open").
    void recordUrl(const std::string& url);

    /// {"calls": [{"class", "method", "args"}...], "queries": {"Class.method": count}}.
    nlohmann::ordered_json dump() const;

  private:
    void observe(const engine::BridgeCall& call);

    struct Call {
        std::string cls, method;
        nlohmann::ordered_json args;
    };
    bool online_ = true;
    bool videoReady_ = true;
    int pendingRewards_ = 0;
    std::set<std::pair<std::string, std::string>> removed_;
    std::vector<Call> calls_;
    std::map<std::string, int> queries_;
};

/// The arguments of a call as JSON, typed by its signature: strings as strings, "I" as
/// numbers (a number that does not parse stays text).
nlohmann::ordered_json hostArgsJson(const std::string& signature,
                                    const std::vector<std::string>& args);

}  // namespace offscreen

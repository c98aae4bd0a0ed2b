// asset_gate.cpp: the installed gate and the default one (everything on hand).
#include "engine/asset_gate.h"

namespace engine {

namespace {

class EverythingOnHand : public AssetGate {
  public:
    bool request(const std::vector<std::string>& /*files*/, bool /*waiting*/) override {
        return true;
    }
};

EverythingOnHand g_onHand;
AssetGate* g_gate = nullptr;

}  // namespace

AssetGate& assetGate() {
    return g_gate ? *g_gate : g_onHand;
}

void setAssetGate(AssetGate* gate) {
    g_gate = gate;
}

}  // namespace engine

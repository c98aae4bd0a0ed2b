// ad_helper.cpp: AdHelper's calls to the host's "ADActivity" methods and CustomClass's
// forwarding operations.
#include "host/ad_helper.h"

#include "engine/bridge.h"
#include "engine/engine.h"
#include "host/host_names.h"

namespace {

engine::Bridge& bridge() {
    return engine::Engine::current().bridge();
}

}  // namespace

void AdHelper::InitializeAds() {
    bridge().callStaticVoid(host_names::kAdClass, host_names::kAdsInitialize,
                            host_names::kVoidSignature);
}

bool AdHelper::IsRewardedLoaded() {
    return bridge().callStaticBool(host_names::kAdClass, host_names::kIsRewardedLoaded,
                                   host_names::kBoolSignature);
}

void AdHelper::ShowRewardedAd() {
    bridge().callStaticVoid(host_names::kAdClass, host_names::kShowRewardedVideoAd,
                            host_names::kVoidSignature);
}

bool AdHelper::GetReward() {
    return bridge().callStaticBool(host_names::kAdClass, host_names::kIsRewardGrant,
                                   host_names::kBoolSignature);
}

void CustomClass::init() {
    AdHelper::InitializeAds();
}

bool CustomClass::ISVIDEOLOADED() {
    return AdHelper::IsRewardedLoaded();
}

void CustomClass::ShowAdmobRewarded() {
    // Asked again right before showing: the per-frame copy may be a frame old.
    if (AdHelper::IsRewardedLoaded()) AdHelper::ShowRewardedAd();
}

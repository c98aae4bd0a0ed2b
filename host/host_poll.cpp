// host_poll.cpp: the per-frame poll of the host.
#include "host/host_poll.h"

#include "state/globals.h"
#include "host/ad_helper.h"
#include "host/connectivity.h"

namespace host {

bool collectReward(const int* marker) {
    // Asked before the marker is checked, so an unwanted report is used up now and cannot pay out
    // on a later poll.
    if (!AdHelper::GetReward()) return false;
    return marker != nullptr && *marker == kRewardPending;
}

void pollNetworkAndVideo() {
    ISNETWORK = isConnectedToInternet();
    ISREWARDLOADED = CustomClass::ISVIDEOLOADED();
}

void pollHost(int* marker, const std::function<void()>& grant) {
    // The left operand runs first, so the report is used up even when grant is empty.
    if (collectReward(marker) && grant) grant();
    pollNetworkAndVideo();
}

}  // namespace host

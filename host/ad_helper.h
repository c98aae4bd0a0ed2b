// ad_helper.h: the game's calls into the host's ad service (rewarded videos).
// AdHelper has one static operation per method of the host's "ADActivity" class; CustomClass
// holds the operations the rest of the game calls, forwarding to AdHelper.
// A method the host lacks is skipped; a query then answers false.
// The calls go through the engine context's bridge (Engine::current().bridge()).
#pragma once

class AdHelper {
  public:
    /// "AdsInitialize" ()V.
    static void InitializeAds();
    /// "IsRewardedLoaded" ()Z: a rewarded video is ready.
    static bool IsRewardedLoaded();
    /// "ShowRewardedVideoAd" ()V: the host shows the video over the game and returns at once.
    static void ShowRewardedAd();
    /// "ISREWARDGRANT" ()Z: true once for each video whose reward the player earned.
    static bool GetReward();
};

class CustomClass {
  public:
    /// Starts the host's ad service (once, at launch).
    static void init();
    /// The host's answer: a rewarded video is ready.
    static bool ISVIDEOLOADED();
    /// Asks the host again whether a video is ready and only then shows it.
    static void ShowAdmobRewarded();
};

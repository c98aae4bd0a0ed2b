// host_names.h: the names under which the host application's services are reached through
// the host bridge: class names, method names and signatures. Shared by the game's calls
// and by every platform's host services, so the two always agree.
#pragma once

namespace host_names {

inline constexpr const char* kAdClass = "ADActivity";
inline constexpr const char* kConnectivityClass = "Connectivity";
inline constexpr const char* kNotifyClass = "NotifyManager";
/// The host activity class (sharing and reviews).
inline constexpr const char* kActivityClass = "FrostlarkActivity";

inline constexpr const char* kAdsInitialize = "AdsInitialize";                  // ()V
inline constexpr const char* kIsRewardedLoaded = "IsRewardedLoaded";            // ()Z
inline constexpr const char* kShowRewardedVideoAd = "ShowRewardedVideoAd";      // ()V
inline constexpr const char* kIsRewardGrant = "ISREWARDGRANT";                  // ()Z
inline constexpr const char* kIsConnectedToInternet = "isConnectedToInternet";  // ()Z
inline constexpr const char* kShareApp = "ShareApp";                            // ()V
inline constexpr const char* kShowReview = "showReview";                        // ()V
inline constexpr const char* kShowLocalNotification =
    "showLocalNotification";  // (Ljava/lang/String;II)V

inline constexpr const char* kVoidSignature = "()V";
inline constexpr const char* kBoolSignature = "()Z";
inline constexpr const char* kNotificationSignature = "(Ljava/lang/String;II)V";

}  // namespace host_names

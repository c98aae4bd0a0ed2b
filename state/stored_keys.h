// stored_keys.h: the names of the keys in the settings store, and the per-level key format
// (a fixed prefix plus the level number in decimal, e.g. "STARCOUNT7").
#pragma once

#include <string>

namespace keys {

inline constexpr const char* kFirstTime = "FIRSTTIME";
inline constexpr const char* kSecondTime = "SECONDTIME";
inline constexpr const char* kPromoFlag = "PROMOFLAG";
inline constexpr const char* kMusic = "MUSIC";
inline constexpr const char* kEffectFlag = "EFFECTFLAG";
inline constexpr const char* kDay = "DAY";
inline constexpr const char* kMonth = "MONTH";
inline constexpr const char* kYear = "YEAR";
inline constexpr const char* kFirstLoginOfDay = "FIRSTLOGINOFDAY";
inline constexpr const char* kHintCount = "HINTCOUNT";
inline constexpr const char* kScoreCount = "SCORECOUNT";
inline constexpr const char* kRateLevelCount = "RATELEVELCOUNT";
inline constexpr const char* kIsRateActive = "ISRATEACTIVE";

// Per-level prefixes.
inline constexpr const char* kStarCountPrefix = "STARCOUNT";
inline constexpr const char* kScoreCountPrefix = "SCORECOUNT";
inline constexpr const char* kCurrentObjCountPrefix = "CURRENTOBJCOUNT";

/// The per-level key: prefix followed by the level number ("STARCOUNT" + 7 = "STARCOUNT7").
inline std::string levelKey(const char* prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}
inline std::string starCountKey(int level) {
    return levelKey(kStarCountPrefix, level);
}

}  // namespace keys

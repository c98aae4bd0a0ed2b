// globals.h: the game's live state, as upper-case globals named after their stored keys,
// all defined in one place (globals.cpp). Plain variables: read and written directly on the
// main thread, no accessors, no locks.
#pragma once

#include <string>

/// Working value of "MUSIC": the background music plays only while it is exactly 1.
extern int MUSIC;
/// Working value of "EFFECTFLAG": a sound effect plays only while it is exactly 1.
extern int EFFECTFLAG;
/// Working copy of "HINTCOUNT" (the store is the authority; screens reload it when built).
extern int HINTCOUNT;
/// Working copy of "SCORECOUNT".
extern int SCORECOUNT;
/// The level being played, counted from 1.
extern int LEVELNO;
/// The number of levels (3500); never changed.
extern int TOTALLEVELVAL;
/// Working copy of "RATELEVELCOUNT": levels completed since the last daily reset.
extern int RATELEVELCOUNT;
/// Working copy of "ISRATEACTIVE": the player chose to rate the game.
extern bool ISRATEACTIVE;
/// The stored date (day 1-31, month 0-11, year minus 1900); used during launch only.
extern int DAY;
extern int MONTH;
extern int YEAR;
/// The host's latest answer to "is the device online" (refreshed every frame).
extern bool ISNETWORK;
/// The host has a rewarded video ready (refreshed every frame).
extern bool ISREWARDLOADED;
/// The audio engine's id of the background-music track.
extern int BGSNDVAL;
/// Aspect classes: long side / short side in [1.5, 1.9) and >= 1.9. At most one is true.
extern bool IPhone5;
extern bool IPhone10;
/// The cross-promoted title, 1-4; 0 = not chosen yet in this run.
extern int PROMOVAL;
/// Number of entries of PromoUrl; entries 1-4 are used.
inline constexpr int kPromoUrlCount = 10;
/// The store page of each promoted title (entries 1-4; the others stay empty).
extern std::string PromoUrl[kPromoUrlCount];

/// Puts every global above back to its value at library load.
void resetGameGlobals();
/// The globals as one JSON object, upper-case names (and PromoUrl) to values.
std::string describeGameGlobals();

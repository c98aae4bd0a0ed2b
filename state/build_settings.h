// build_settings.h: the settings of the build: the store pages of the four cross-promoted
// titles and the game's own store page. Each can be replaced at configure time by defining
// the macro, e.g. -DCMAKE_CXX_FLAGS='-DFROSTLARK_STORE_URL="\"https://...\""'.
#pragma once

#ifndef FROSTLARK_STORE_URL
#define FROSTLARK_STORE_URL "https://apps.example.com/frostlark"
#endif
#ifndef FROSTLARK_PROMO_URL_1
#define FROSTLARK_PROMO_URL_1 "https://apps.example.com/snowdrift-mysteries"
#endif
#ifndef FROSTLARK_PROMO_URL_2
#define FROSTLARK_PROMO_URL_2 "https://apps.example.com/hollyhill-hidden-objects"
#endif
#ifndef FROSTLARK_PROMO_URL_3
#define FROSTLARK_PROMO_URL_3 "https://apps.example.com/lantern-lane"
#endif
#ifndef FROSTLARK_PROMO_URL_4
#define FROSTLARK_PROMO_URL_4 "https://apps.example.com/mistletoe-manor"
#endif

namespace build_settings {

/// The game's own store page (the main menu's rate button).
inline constexpr const char* kStoreUrl = FROSTLARK_STORE_URL;
/// The store pages of the promoted titles 1 to 4 (PromoUrl[1..4]).
inline constexpr const char* kPromoUrls[4] = {FROSTLARK_PROMO_URL_1, FROSTLARK_PROMO_URL_2,
                                              FROSTLARK_PROMO_URL_3, FROSTLARK_PROMO_URL_4};

}  // namespace build_settings

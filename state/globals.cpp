// globals.cpp: the definitions of the game's globals, their values at library load (given by
// their reset, which a new launch in the same process runs again) and their JSON description.
#include "state/globals.h"

#include <sstream>

#include "engine/json_text.h"

// Defined empty; resetGameGlobals below is the one list of their first values, and it runs
// once while the library loads (kGivenAtLoad) and again for each new launch.
int MUSIC{};
int EFFECTFLAG{};
int HINTCOUNT{};
int SCORECOUNT{};
int LEVELNO{};
int TOTALLEVELVAL{};
int RATELEVELCOUNT{};
bool ISRATEACTIVE{};
int DAY{};
int MONTH{};
int YEAR{};
bool ISNETWORK{};
bool ISREWARDLOADED{};
int BGSNDVAL{};
bool IPhone5{};
bool IPhone10{};
int PROMOVAL{};
std::string PromoUrl[kPromoUrlCount];

void resetGameGlobals() {
    MUSIC = 1;
    EFFECTFLAG = 1;
    HINTCOUNT = 0;
    SCORECOUNT = 0;
    LEVELNO = 1;
    TOTALLEVELVAL = 3500;
    RATELEVELCOUNT = 0;
    ISRATEACTIVE = false;
    DAY = 0;
    MONTH = 0;
    YEAR = 0;
    ISNETWORK = false;
    ISREWARDLOADED = false;
    BGSNDVAL = 0;
    IPhone5 = false;
    IPhone10 = false;
    PROMOVAL = 0;
    for (std::string& url : PromoUrl) url.clear();
}

namespace {

// Gives the globals their first values while the library loads. Defined after PromoUrl, so
// the strings exist when it runs; nothing reads the globals while other files' statics are
// built.
struct GivenAtLoad {
    GivenAtLoad() { resetGameGlobals(); }
};
const GivenAtLoad kGivenAtLoad;

}  // namespace

std::string describeGameGlobals() {
    std::ostringstream o;
    const auto b = [](bool v) { return v ? "true" : "false"; };
    o << "{\"MUSIC\":" << MUSIC << ",\"EFFECTFLAG\":" << EFFECTFLAG
      << ",\"HINTCOUNT\":" << HINTCOUNT << ",\"SCORECOUNT\":" << SCORECOUNT
      << ",\"LEVELNO\":" << LEVELNO << ",\"TOTALLEVELVAL\":" << TOTALLEVELVAL
      << ",\"RATELEVELCOUNT\":" << RATELEVELCOUNT << ",\"ISRATEACTIVE\":" << b(ISRATEACTIVE)
      << ",\"DAY\":" << DAY << ",\"MONTH\":" << MONTH << ",\"YEAR\":" << YEAR
      << ",\"ISNETWORK\":" << b(ISNETWORK) << ",\"ISREWARDLOADED\":" << b(ISREWARDLOADED)
      << ",\"BGSNDVAL\":" << BGSNDVAL << ",\"IPhone5\":" << b(IPhone5)
      << ",\"IPhone10\":" << b(IPhone10) << ",\"PROMOVAL\":" << PROMOVAL << ",\"PromoUrl\":[";
    for (int i = 0; i < kPromoUrlCount; ++i) o << (i ? "," : "") << engine::jsonQuoted(PromoUrl[i]);
    o << "]}";
    return o.str();
}

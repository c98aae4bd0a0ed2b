// globals.cpp: the definitions of the game's globals with their values at library load,
// their reset (for a new launch in the same process) and their JSON description.
#include "state/globals.h"

#include <cstdio>  // snprintf for \u escapes
#include <sstream>

int MUSIC = 1;
int EFFECTFLAG = 1;
int HINTCOUNT = 0;
int SCORECOUNT = 0;
int LEVELNO = 1;
int TOTALLEVELVAL = 3500;
int RATELEVELCOUNT = 0;
bool ISRATEACTIVE = false;
int DAY = 0;
int MONTH = 0;
int YEAR = 0;
bool ISNETWORK = false;
bool ISREWARDLOADED = false;
int BGSNDVAL = 0;
bool IPhone5 = false;
bool IPhone10 = false;
int PROMOVAL = 0;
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

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", u);
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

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
    for (int i = 0; i < kPromoUrlCount; ++i) o << (i ? "," : "") << jsonString(PromoUrl[i]);
    o << "]}";
    return o.str();
}

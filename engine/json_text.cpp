// json_text.cpp: JSON string literals.
#include "engine/json_text.h"

#include <cstdio>  // snprintf of \u escapes

namespace engine {

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the below-0x20 test.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace engine

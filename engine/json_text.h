// json_text.h: a text as a JSON string literal, for the state descriptions the game and the
// platforms print (the quotes, backslashes and control bytes escaped; other bytes as they are).
#pragma once

#include <string>

namespace engine {

std::string jsonQuoted(const std::string& text);

}  // namespace engine

// The rules of a nickname, which both the client and the server check.
#pragma once

#include <string_view>

namespace Nickname {

inline constexpr int kMaxWeight = 16;

// 1 for each ASCII letter or digit, and 2 for every other UTF-16 unit.
int Weight(std::string_view name);
// ASCII letters and digits, Hangul syllables, "-" and "_".
bool HasOnlyAllowedCharacters(std::string_view name);

}  // namespace Nickname

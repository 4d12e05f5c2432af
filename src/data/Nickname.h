// The rules of a nickname, which both the client and the server check.
#pragma once

#include <cstddef>
#include <string_view>

namespace Nickname {

inline constexpr int kMaxWeight = 16;
// No name within kMaxWeight takes more bytes of UTF-8: a byte of ASCII weighs 1, two or three bytes of any other
// character 2, and four bytes 4.
inline constexpr size_t kMaxBytes = kMaxWeight * 3 / 2;

// 1 for each ASCII letter or digit, and 2 for every other UTF-16 unit.
int Weight(std::string_view name);
// ASCII letters and digits, Hangul syllables, "-" and "_".
bool HasOnlyAllowedCharacters(std::string_view name);
// Whether a name may be taken. Reads nothing of a name longer than kMaxBytes, which costs the server only its length.
bool IsAllowed(std::string_view name);

}  // namespace Nickname

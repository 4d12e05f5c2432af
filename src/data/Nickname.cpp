/*
 * Decides whether a name may be taken by decoding it twice, once to weigh it and once to check its
 * alphabet.
 */
#include "data/Nickname.h"

#include <algorithm>

#include "base/Text.h"

namespace Nickname {
namespace {

bool IsLetterOrDigit(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

int Weight(std::string_view name) {
  int weight = 0;
  for (const char32_t c : Text::Decode(name)) {
    // A code point above 0xFFFF takes two UTF-16 units and weighs 4, so "ab" with one Hangul
    // syllable weighs 4 as well.
    const int units = c > 0xFFFF ? 2 : 1;
    weight += IsLetterOrDigit(c) ? 1 : 2 * units;
  }
  return weight;
}

bool HasOnlyAllowedCharacters(std::string_view name) {
  return std::ranges::all_of(Text::Decode(name), [](char32_t c) {
    return IsLetterOrDigit(c) || (c >= U'가' && c <= U'힣') || c == '-' || c == '_';
  });
}

bool IsAllowed(std::string_view name) {
  return !name.empty() && name.size() <= kMaxBytes && Weight(name) <= kMaxWeight && HasOnlyAllowedCharacters(name);
}

}  // namespace Nickname

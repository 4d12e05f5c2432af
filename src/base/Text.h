#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Working with text, which is UTF-8 everywhere. Nothing here depends on the locale.
namespace Text {

// The whole text must be the number, apart from blanks around it; out of range is no number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> Words(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Breaks each line of the text at blanks, so that none is wider than `columns`; a Hangul or CJK character takes two.
// A word wider than a line by itself, such as a long path, starts a line of its own and is broken after a slash
// where one lies within reach, else where the line is full. The line breaks of the text stay where they are.
std::string Wrap(std::string_view text, int columns);

// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view utf8);
std::string Encode(std::u32string_view characters);

}  // namespace Text

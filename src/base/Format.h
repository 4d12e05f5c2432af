#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// Values as the game shows them. A float has at most 7 significant digits and a double 15; from there on, and below
// 0.0001, they take the form "1.5E+07".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view text) {
  return std::string(text);
}

template <std::integral Integer>
std::string ToText(Integer value) {
  return std::to_string(value);
}

template <class T>
requires requires(const T& value) {
  value.ToString();
}
std::string ToText(const T& value) {
  return value.ToString();
}

// With exactly that many decimals; a half, as it is printed, rounds away from zero.
std::string ToFixed(float value, int decimals);
// With zeros in front up to that many digits.
std::string ToPadded(long long value, int digits);
// With a comma between the thousands.
std::string ToGrouped(long long value);

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments);

// Fills "{0}", "{1}", ... with the arguments; "{{" and "}}" are single braces. Patterns come from the text tables, so
// a placeholder without an argument is no error: it stays as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return FormatTexts(pattern, {ToText(arguments)...});
}

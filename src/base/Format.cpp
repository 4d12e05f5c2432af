/*
 * Turns numbers into text and fills the placeholders of a pattern. The Format template makes each
 * argument a string first, so FormatTexts only copies text and does not look for placeholders
 * inside an argument. ToFixed rounds the printed decimal digits rather than the binary value.
 */
#include "base/Format.h"

#include <fmt/core.h>

#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"

namespace {

std::string Significant(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero equals 0 too and loses its sign here.
  if (value == 0) return "0";
  return fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::string ToText(float value) {
  return Significant(value, 7);
}

std::string ToText(double value) {
  return Significant(value, 15);
}

std::string ToFixed(float value, int decimals) {
  if (!std::isfinite(value)) return ToText(value);
  // Shifting the printed digits keeps 1.05f, which is a little below 1.05, a half.
  const std::string printed = fmt::format("{:.6e}", value);
  // 1.05f with one decimal prints as 1.050000e+00, is read back as 1.050000e1, rounds from 10.5 to
  // 11 and ends as "1.1".
  const size_t mark = printed.find('e');
  const int exponent = *Text::ParseInt(printed.substr(mark + 1)) + decimals;
  const double units = std::round(*Text::ParseDouble(fmt::format("{}e{}", printed.substr(0, mark), exponent)));
  // Adding 0.0 turns a negative zero into a plain one, so -0.04 with one decimal gives "0.0".
  return fmt::format("{:.{}f}", units / std::pow(10, decimals) + 0.0, decimals);
}

std::string ToPadded(long long value, int digits) {
  // The width includes the minus sign: -5 with 2 digits needs 3 places for "-05".
  return fmt::format("{:0{}}", value, digits + (value < 0));
}

std::string ToGrouped(long long value) {
  std::string text = std::to_string(value);
  // Stopping at 1 for a negative value keeps -123456 from becoming "-,123,456".
  for (int at = Count(text) - 3; at > (value < 0); at -= 3) text.insert(at, ",");
  return text;
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> arguments) {
  std::string text;
  while (!pattern.empty()) {
    size_t length = 1;
    const size_t close = pattern.front() == '{' ? pattern.find('}') : pattern.npos;
    // Anything but a number between the braces gives -1, which HasIndex refuses.
    const int index = close == pattern.npos ? -1 : Text::ParseInt(pattern.substr(1, close - 1)).value_or(-1);
    if (HasIndex(arguments, index)) {
      text += arguments.begin()[index];
      length = close + 1;
    } else {
      text += pattern.front();
      if (pattern.starts_with("{{") || pattern.starts_with("}}")) length = 2;
    }
    pattern.remove_prefix(length);
  }
  return text;
}

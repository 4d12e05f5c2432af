/*
 * Turns big whole numbers into short texts with a letter suffix, and reads such texts, plain
 * digits and exponent forms back. Both writers let Shorten cut the number into leading digits, one
 * further digit and a power of 1000. The throwing text readers wrap the ones that return nothing
 * on failure, by way of OrThrow. A float is first printed and then read as text in radix 10.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/Util.h"

namespace Util {
namespace {

constexpr int kLetters = 26;
// 26 * 26 two-letter suffixes follow the 26 single letters, so ZZ stands for 1000 to the power
// 702.
constexpr int kLastTwoLetterSuffix = kLetters * kLetters + kLetters;
constexpr int kMaxExponent = 10000;

// A number as its leading digits times a power of 1000.
struct Shortened {
  std::string leading;
  char nextDigit = '0';
  int power = 0;
};

// Past the last suffix the leading digits grow instead, so that the text still reads back.
Shortened Shorten(const BigInteger& value, int maxPower) {
  const std::string digits = value.ToString();
  if (value < 1000) return {digits};
  // 1234567 has seven digits, so the power is (7 - 1) / 3 = 2 and one digit is kept; 999999 has
  // six and stays at power 1 with three kept. A negative number has already returned whole.
  const int power = std::min((Count(digits) - 1) / 3, maxPower);
  const int kept = Count(digits) - 3 * power;
  return {digits.substr(0, kept), digits[kept], power};
}

char Letter(char first, int number) {
  return static_cast<char>(first + number - 1);
}

// The power of 1000 that a suffix stands for. One of three or more letters counts for nothing.
std::optional<int> PowerOfSuffix(std::string_view suffix) {
  const std::string letters = Text::ToUpper(suffix);
  if (!std::ranges::all_of(letters, [](char c) { return c >= 'A' && c <= 'Z'; })) return std::nullopt;
  if (letters.size() > 2) return 0;
  int power = 0;
  // Letters count from 1, not 0, so that A and AA differ: AA is 1 * 26 + 1 = 27, right after Z.
  for (char letter : letters) power = power * kLetters + (letter - 'A' + 1);
  return power;
}

std::optional<BigInteger> ParseExponentForm(std::string_view mantissaText, std::string_view exponentText) {
  const auto mantissa = Text::ParseDouble(Text::Replace(mantissaText, "E", ""));
  const auto exponent = Text::ParseInt(exponentText);
  if (!mantissa || !exponent || *exponent < 0 || *exponent > kMaxExponent) return std::nullopt;

  const std::string printed = ToText(*mantissa);
  const auto digits = BigInteger::Parse(Text::Replace(printed, ".", ""));
  if (!digits) return std::nullopt;
  const size_t point = printed.find('.');
  const size_t decimals = point == printed.npos ? 0 : printed.size() - point - 1;
  // For 1.5E+20 the digits are 15 with one decimal: 15 * 10^20 / 10. Dividing first would lose the
  // decimal.
  return *digits * BigInteger::Pow(10, *exponent) / BigInteger::Pow(10, decimals);
}

BigInteger OrThrow(std::optional<BigInteger> number, std::string_view text) {
  if (!number) throw std::invalid_argument(Format("\"{0}\" is not a number", text));
  return std::move(*number);
}

}  // namespace

std::string ParseString(const BigInteger& bigint) {
  auto [text, nextDigit, power] = Shorten(bigint, kLastTwoLetterSuffix);
  if (nextDigit != '0') text += {'.', nextDigit};
  // The minus one keeps Z from spilling into the next letter: power 52 gives 51 / 26 = 1 and 51 %
  // 26 + 1 = 26, hence AZ.
  if (power > kLetters) text += Letter('A', (power - 1) / kLetters);
  if (power > 0) text += Letter('A', (power - 1) % kLetters + 1);
  return text;
}

std::string ParseStringNoneDemicalPt(const BigInteger& bigint) {
  const Shortened number = Shorten(bigint, kLetters);
  return number.power == 0 ? number.leading : number.leading + '.' + Letter('a', number.power);
}

std::optional<BigInteger> TryParseBigInteger(std::string_view value) {
  std::string digits;
  std::string suffix;
  for (char c : value) {
    if (c != '.' && c != '-') (c >= '0' && c <= '9' ? digits : suffix) += c;
  }
  const auto number = BigInteger::Parse(digits);
  if (!number || suffix.empty()) return number;
  const auto power = PowerOfSuffix(suffix);
  if (!power) return std::nullopt;
  // 1.2A was collected as 12 and A, so 12 * 1000 / 10 = 1200. The fixed 10 relies on a single
  // decimal, as ParseString writes it.
  return *number * BigInteger::Pow(1000, *power) / (Text::Contains(value, ".") ? 10 : 1);
}

BigInteger ParseBigInteger(std::string_view value) {
  return OrThrow(TryParseBigInteger(value), value);
}

std::optional<BigInteger> TryParseBigInteger(std::string_view value, int radix) {
  if (radix != 10) return std::nullopt;
  const size_t plus = value.find('+');
  return plus == value.npos ? BigInteger::Parse(value)
                            : ParseExponentForm(value.substr(0, plus), value.substr(plus + 1));
}

BigInteger ParseBigInteger(std::string_view value, int radix) {
  return OrThrow(TryParseBigInteger(value, radix), value);
}

BigInteger ParseBigInteger(float value) {
  if (std::isnan(value) || std::abs(value) < 1) return 0;
  constexpr float kLargest = std::numeric_limits<float>::max();
  // Cutting the printed text, not the number, keeps 1.05E+07 from becoming 1.04E+07.
  const std::string printed = ToText(std::clamp(value, -kLargest, kLargest));
  const size_t point = printed.find('.');
  const size_t mark = printed.find('E');
  if (mark == printed.npos) return ParseBigInteger(printed.substr(0, point), 10);
  // Keeps two decimals at most: in 1.0567E+07 the cut falls at 1 + 3 = 4, which leaves 1.05E+07. A
  // shorter mantissa ends at the mark.
  const size_t mantissaEnd = point == printed.npos ? mark : std::min(point + 3, mark);
  return ParseBigInteger(printed.substr(0, mantissaEnd) + printed.substr(mark), 10);
}

int64_t ParseBigIntegerToLong(const BigInteger& value) {
  return value.ToInt64();
}

}  // namespace Util

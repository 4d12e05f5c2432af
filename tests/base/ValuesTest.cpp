/*
 * Pins down the edge cases of the base value types: numbers, dates, text and random draws.
 * Conversions and dates that leave their range are held at its limit, text that does not parse
 * yields an empty result, and division by zero throws.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "base/BigInteger.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "base/Text.h"

TEST(Numbers, ConversionsNeverOverflowAndHalvesGoToEven) {
  EXPECT_EQ(ToInt(-2.9f), -2);
  EXPECT_EQ(ToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(ToInt<int64_t>(-1e30), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(ToInt(std::nanf("")), 0);
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(BigInteger, ParsesOnlyDigitsAndDividesTowardZero) {
  EXPECT_EQ(BigInteger::Parse("-1000000000000000000000"), -BigInteger::Pow(10, 21));
  for (const char* text : {"", "-", "1 2", "1.5", "0x10"}) EXPECT_FALSE(BigInteger::Parse(text)) << text;
  // -7 / 2 gives -3 and leaves -1, since -3 * 2 - 1 = -7.
  EXPECT_EQ(BigInteger(-7) / 2, -3);
  EXPECT_EQ(BigInteger(-7) % 2, -1);
  EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
  EXPECT_EQ(BigInteger::Pow(10, 30).ToInt(), std::numeric_limits<int>::max());
}

TEST(DateTime, CountsTicksFromYearOne) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  const DateTime leapDay = DateTime(2024, 2, 28, 23, 30).AddHours(1);
  EXPECT_EQ(leapDay.ToString(), "2024-02-29 00:30:00");
  EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);

  const TimeSpan span = leapDay - DateTime(2024, 2, 27, 23, 0);
  // From 23:00 on the 27th to 00:30 on the 29th is 25 h 30 min: Hours gives the 1 left beyond the
  // whole day, TotalMinutes 25 * 60 + 30.
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.TotalMinutes(), 1530);
}

TEST(DateTime, StaysInRangeWhateverItIsGiven) {
  EXPECT_EQ(DateTime().AddDays(-1), DateTime());
  EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300).Year(), 9999);
  for (const char* text : {"", "-1", "soon", "9223372036854775807"}) EXPECT_FALSE(DateTime::ParseTicks(text)) << text;
}

TEST(Format, PrintsNumbers) {
  EXPECT_EQ(ToText(1.05f), "1.05");
  EXPECT_EQ(ToText(1234567.f), "1234567");
  EXPECT_EQ(ToText(15000000.f), "1.5E+07");
  EXPECT_EQ(ToText(0.00001f), "1E-05");
  // The float nearest to 1.05 lies just below it, and rounding that exact value would give 1.0.
  // The printed decimal is what counts here.
  EXPECT_EQ(ToFixed(1.05f, 1), "1.1");
  EXPECT_EQ(ToFixed(-0.01f, 1), "0.0");
  EXPECT_EQ(ToGrouped(-123456), "-123,456");
}

TEST(Format, FillsPlaceholdersAndSurvivesBadPatterns) {
  EXPECT_EQ(Format("{1} of {0}, {1}", BigInteger(5), "two"), "two of 5, two");
  EXPECT_EQ(Format("{{0}} {3} {x} {", 1), "{0} {3} {x} {");
}

TEST(Text, ParsesWholeNumbersOnlyAndMendsBadUtf8) {
  EXPECT_EQ(Text::ParseInt(" +12 "), 12);
  for (const char* text : {"", "1.5", "12a", "+-1", "99999999999"}) EXPECT_FALSE(Text::ParseInt(text)) << text;
  EXPECT_FALSE(Text::ParseFloat("nan"));
  EXPECT_EQ(Text::Encode(Text::Decode("a확인é😀")), "a확인é😀");
  // A sequence cut short by z costs one U+FFFD and z survives; the overlong C0 80 also becomes a
  // single one.
  EXPECT_EQ(Text::Decode("\xED\x95z\xC0\x80"), U"\uFFFDz\uFFFD");
}

// Width counts columns, and a Hangul syllable takes two: five of them fill a line of ten. A path
// moves to a new line before it is cut, as "/tmp/ro/x" shows, and is cut inside a name only when
// that name alone is too long.
TEST(Text, WrapsAtBlanksAndBreaksLongPathsAfterSlashes) {
  const struct {
    const char* text;
    const char* wrapped;
  } cases[] = {
      {"fits in ten", "fits in\nten"},
      {"ten chars!", "ten chars!"},
      {"kept\nbreaks  and   runs of blanks", "kept\nbreaks and\nruns of\nblanks"},
      {"in /home/user/.local/share/vedan/accounts.sqlite",
       "in\n/home/\nuser/\n.local/\nshare/\nvedan/\naccounts.s\nqlite"},
      {"a /tmp/ro/x b", "a\n/tmp/ro/x\nb"},
      {"/abcdefghijklmn", "/abcdefghi\njklmn"},
      {"계정 파일이 손상되었습니다", "계정\n파일이\n손상되었습\n니다"},
  };
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(Text::Wrap(text, 10), wrapped) << text;
}

TEST(Random, CoversItsRangeAndRepeatsWithItsSeed) {
  Random first(7);
  Random second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = first.Next(-2, 3);
    EXPECT_EQ(draw, second.Next(-2, 3));
    seen.insert(draw);
  }
  // The upper bound is left out, except that an empty range such as 4 to 4 returns its start.
  EXPECT_EQ(seen, (std::set{-2, -1, 0, 1, 2}));
  EXPECT_EQ(first.Next(4, 4), 4);
}

/*
 * Checks the helpers that turn values into bytes or text and back: message frames, big numbers
 * with letter suffixes, timers and shuffled lists. Most tests are tables of an input and its exact
 * result, including the inputs that must be refused. The two text forms of big numbers are read by
 * the same function, and a second argument of 10 selects the decimal and exponent form.
 */
#include "core/Util.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The mantissa times a power of ten: E(15, 80) is 1.5 * 10^81.
BigInteger E(int mantissa, unsigned exponent) {
  return BigInteger::Pow(10, exponent) * mantissa;
}

TEST(Frame, HasLengthThenIdThenBody) {
  const Bytes frame = Util::Pack(2070, Bytes{7, 8});
  // The length of 6 counts the id and the two bytes of the body, but not its own four bytes.
  // Numbers are little-endian: 2070 is 0x0816 and is written 16 08.
  EXPECT_THAT(frame, ElementsAre(6, 0, 0, 0, 0x16, 0x08, 0, 0, 7, 8));
  EXPECT_THAT(Util::Pack(-2, {}), ElementsAre(4, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF));

  int32_t id = 0;
  Bytes body;
  ASSERT_TRUE(Util::UnPack(frame, id, body));
  EXPECT_EQ(id, 2070);
  EXPECT_THAT(body, ElementsAre(7, 8));
}

TEST(Frame, WithAnImpossibleLengthIsRefused) {
  // In turn: nothing, too few bytes for a header, a length too small for the id, a length beyond
  // the bytes present, and the lengths -1 and 2^31 - 1, the latter of which would overflow a
  // 32-bit sum. The id passed in must stay untouched.
  for (const Bytes& frame :
       {Bytes{}, Bytes{4, 0, 0, 0, 1, 0, 0}, Bytes{3, 0, 0, 0, 1, 0, 0, 0}, Bytes{5, 0, 0, 0, 1, 0, 0, 0},
        Bytes{0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0}}) {
    int32_t id = 99;
    Bytes body;
    EXPECT_FALSE(Util::UnPack(frame, id, body));
    EXPECT_EQ(id, 99);
  }
}

TEST(BigNumberText, ShowsTruncatedDigitsAndReadsThemBack) {
  // One letter stands for three zeros: A is 10^3, Z is 10^78, then AA is 10^81. Digits after the
  // first decimal are cut, not rounded, so 1234 shows as 1.2A and reads back as 1200. ZZ is the
  // last suffix, group 26 * 26 + 26 = 702, so group 703 shows as 1000ZZ.
  const struct {
    BigInteger value;
    const char* text;
    BigInteger readBack;
  } cases[] = {
      {0, "0", 0},
      {999, "999", 999},
      {-5000, "-5000", 5000},
      {1000, "1A", 1000},
      {1099, "1A", 1000},
      {1234, "1.2A", 1200},
      {999999, "999.9A", 999900},
      {12345678, "12.3B", 12300000},
      {E(1, 81) - 1, "999.9Z", E(9999, 77)},
      {E(15, 80), "1.5AA", E(15, 80)},
      {E(1, 3 * 52), "1AZ", E(1, 3 * 52)},
      {E(1, 3 * 53), "1BA", E(1, 3 * 53)},
      {E(1, 3 * 703), "1000ZZ", E(1, 3 * 703)},
  };
  for (const auto& [value, text, readBack] : cases) {
    EXPECT_EQ(Util::ParseString(value), text);
    EXPECT_EQ(Util::ParseBigInteger(text), readBack) << text;
  }
}

TEST(BigNumberText, ElementLabelsHaveNoDecimalDigit) {
  EXPECT_EQ(Util::ParseStringNoneDemicalPt(999), "999");
  // The point stays although no digit follows it, and the suffix is in lower case.
  EXPECT_EQ(Util::ParseStringNoneDemicalPt(1234), "1.a");
  EXPECT_EQ(Util::ParseStringNoneDemicalPt(5600000), "5.b");
}

TEST(BigNumberText, ReadsOtherSuffixedForms) {
  EXPECT_EQ(Util::ParseBigInteger("1aa"), E(1, 81));
  EXPECT_EQ(Util::ParseBigInteger("12.5"), 125);
  EXPECT_EQ(Util::ParseBigInteger("7ABC"), 7);
  EXPECT_EQ(Util::ParseBigInteger("5000000000000000000000"), E(5, 21));
  // The exponent form is refused here, but accepted in the next test, where 10 is passed.
  for (const char* text : {"", "A", "-", "1?", "1.5E+20"}) EXPECT_FALSE(Util::TryParseBigInteger(text)) << text;
  EXPECT_THROW(Util::ParseBigInteger("gold"), std::invalid_argument);
}

TEST(BigNumberText, ReadsDecimalAndExponentForms) {
  // Fractions are cut: 1.259E+1 is 12.59 and gives 12. A mantissa is kept to 15 digits, so
  // 1.2345678901234567 ends in 346.
  const std::pair<const char*, BigInteger> cases[] = {
      {"123456", 123456},     {"-7", -7},
      {"1.5E+20", E(15, 19)}, {"300.5E+37", E(3005, 36)},
      {"1.5E+1", 15},         {"1.259E+1", 12},
      {"1E+131", E(1, 131)},  {"1.2345678901234567E+20", E(1, 6) * 123456789012346}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Util::ParseBigInteger(text, 10), value) << text;
  // Letter suffixes and plain decimals are refused in this form, as is an exponent of 10001.
  for (const char* text : {"", "1.5", "1A", "E+5", "1E+", "1E+10001", "1E+-1", "nanE+2"}) {
    EXPECT_FALSE(Util::TryParseBigInteger(text, 10)) << text;
  }
}

TEST(BigNumberText, LargeFloatsKeepThreeDigits) {
  using Limits = std::numeric_limits<float>;
  // Below ten million the whole part is exact; from there on three digits are kept, so 12345678
  // gives 12300000. Infinity gives 3.40 * 10^38, the largest float to three digits, and a value
  // that is not a number gives 0.
  const std::pair<float, BigInteger> cases[] = {{12345.67f, 12345},
                                                {9999999.f, 9999999},
                                                {1e7f, 10000000},
                                                {1.5e7f, 15000000},
                                                {12345678.f, 12300000},
                                                {-12345678.f, -12300000},
                                                {1.05e20f, E(105, 18)},
                                                {1e-5f, 0},
                                                {1.5e-5f, 0},
                                                {Limits::quiet_NaN(), 0},
                                                {Limits::infinity(), E(340, 36)}};
  for (const auto& [value, whole] : cases) EXPECT_EQ(Util::ParseBigInteger(value), whole) << value;
}

TEST(TimerText, HasAsManyMinutesAsItTakes) {
  // There are no hours: 6000 seconds show as 100 minutes. Negative times show as zero.
  const std::pair<int, const char*> cases[] = {{0, "00:00"},   {61, "01:01"},    {599, "09:59"},
                                               {600, "10:00"}, {6000, "100:00"}, {-3, "00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::ParseSecond(seconds), text);
}

TEST(RandomOrder, HoldsEveryElementOnce) {
  // A fixed seed keeps the check for an unsorted result from failing by chance. ShuffleList also
  // empties the list it is given.
  Util::staticRandom.Seed(1);
  EXPECT_TRUE(Util::RandCount(-1).empty());
  std::vector<int> list = {1, 2, 3, 4, 5, 6};
  const std::vector<int> shuffled = Util::ShuffleList(list);
  EXPECT_THAT(shuffled, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_FALSE(std::ranges::is_sorted(shuffled));
  EXPECT_TRUE(list.empty());
}

}  // namespace

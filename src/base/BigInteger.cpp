/*
 * Does the arithmetic and conversions of BigInteger through GMP's mpz functions. The compound
 * operators work in place, and the binary ones in the header are built on them. Both kinds of
 * division check the divisor first, because GMP answers a zero with a signal that ends the
 * program, not with an exception that callers could catch.
 */
#include "base/BigInteger.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

void CheckDivisor(const BigInteger& divisor) {
  if (divisor.Sign() == 0) throw std::domain_error("big integer divided by zero");
}

}  // namespace

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
  const bool negative = text.starts_with('-');
  // Takes off one sign only, so "+-5" fails the digit check below. That check also refuses spaces,
  // which mpz_set_str would skip.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != text.npos) return std::nullopt;
  BigInteger value;
  mpz_set_str(value.m_Value, std::string(text).c_str(), 10);
  return negative ? -value : value;
}

BigInteger BigInteger::FromDouble(double value) {
  BigInteger result;
  // mpz_set_d cannot take an infinity or NaN, so for those the result keeps its initial 0.
  if (std::isfinite(value)) mpz_set_d(result.m_Value, value);
  return result;
}

BigInteger BigInteger::Pow(const BigInteger& base, unsigned exponent) {
  BigInteger result;
  mpz_pow_ui(result.m_Value, base.m_Value, exponent);
  return result;
}

std::string BigInteger::ToString() const {
  // mpz_sizeinbase leaves out the sign and may be one too high, so 2 is added for a minus and the
  // closing zero, and the text is cut to its real length afterwards. For -45 that is room for 4
  // characters, cut to 3.
  std::string text(mpz_sizeinbase(m_Value, 10) + 2, '\0');
  mpz_get_str(text.data(), 10, m_Value);
  text.resize(std::strlen(text.c_str()));
  return text;
}

int BigInteger::ToInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

int64_t BigInteger::ToInt64() const {
  using Limits = std::numeric_limits<int64_t>;
  // Tested first because mpz_get_si keeps only the low bits of a number that does not fit.
  if (mpz_fits_slong_p(m_Value)) return mpz_get_si(m_Value);
  return Sign() < 0 ? Limits::min() : Limits::max();
}

BigInteger& BigInteger::operator+=(const BigInteger& other) {
  mpz_add(m_Value, m_Value, other.m_Value);
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& other) {
  mpz_sub(m_Value, m_Value, other.m_Value);
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& other) {
  mpz_mul(m_Value, m_Value, other.m_Value);
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& other) {
  CheckDivisor(other);
  // Cuts toward zero, and the remainder in operator%= takes the sign of the dividend: -7 by 2
  // gives -3 and -1.
  mpz_tdiv_q(m_Value, m_Value, other.m_Value);
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& other) {
  CheckDivisor(other);
  mpz_tdiv_r(m_Value, m_Value, other.m_Value);
  return *this;
}

BigInteger BigInteger::operator-() const {
  BigInteger result;
  mpz_neg(result.m_Value, m_Value);
  return result;
}

std::ostream& operator<<(std::ostream& stream, const BigInteger& value) {
  return stream << value.ToString();
}

/*
 * Wraps a GMP number as an ordinary value that owns its memory. Every constructor initialises
 * m_Value and the destructor clears it, so no object ever holds an uninitialised number. Moves and
 * assignment swap the contents, which leaves both sides valid.
 */
#pragma once

#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A whole number of any size. Division cuts toward zero and throws std::domain_error for a divisor of 0.
class BigInteger {
 public:
  BigInteger() { mpz_init(m_Value); }
  // Not explicit, so plain integers can stand in expressions with big ones. Signed and unsigned
  // types need different GMP calls: through the signed one, the largest uint64_t would arrive as
  // -1.
  template <std::integral Integer>
  BigInteger(Integer value) {
    if constexpr (std::is_signed_v<Integer>) {
      mpz_init_set_si(m_Value, value);
    } else {
      mpz_init_set_ui(m_Value, value);
    }
  }
  BigInteger(const BigInteger& other) { mpz_init_set(m_Value, other.m_Value); }
  // Starts as 0 and swaps, so the number moved from becomes 0 and can still be used and destroyed.
  BigInteger(BigInteger&& other) noexcept : BigInteger() { mpz_swap(m_Value, other.m_Value); }
  ~BigInteger() { mpz_clear(m_Value); }

  // The parameter is already a copy or a moved value, so one operator serves both and assigning a
  // number to itself works. The old contents leave with the parameter.
  BigInteger& operator=(BigInteger other) noexcept {
    mpz_swap(m_Value, other.m_Value);
    return *this;
  }

  // Decimal digits with an optional sign, and nothing else.
  static std::optional<BigInteger> Parse(std::string_view text);
  // Cuts toward zero; what is not finite gives 0.
  static BigInteger FromDouble(double value);
  static BigInteger Pow(const BigInteger& base, unsigned exponent);

  std::string ToString() const;
  // These two stop at the limits of their type.
  int ToInt() const;
  int64_t ToInt64() const;

  int Sign() const { return mpz_sgn(m_Value); }
  BigInteger Abs() const { return Sign() < 0 ? -*this : *this; }

  BigInteger& operator+=(const BigInteger& other);
  BigInteger& operator-=(const BigInteger& other);
  BigInteger& operator*=(const BigInteger& other);
  BigInteger& operator/=(const BigInteger& other);
  BigInteger& operator%=(const BigInteger& other);
  BigInteger operator-() const;

  // The left side is taken by value and serves as the result. += returns an lvalue reference, so
  // without std::move the number would be copied once more on return.
  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return std::move(a += b); }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return std::move(a -= b); }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return std::move(a *= b); }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return std::move(a /= b); }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return std::move(a %= b); }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.m_Value, b.m_Value) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // mpz_cmp promises only the sign of its result, and comparing that with 0 turns it into an
    // ordering.
    return mpz_cmp(a.m_Value, b.m_Value) <=> 0;
  }

 private:
  mpz_t m_Value;
};

std::ostream& operator<<(std::ostream& stream, const BigInteger& value);

/*
 * Converts between ticks, calendar dates and Unix time. A tick is 100 ns, and a DateTime counts
 * them from 1 January of the year 1, while std::chrono, which does the calendar work, counts days
 * from 1970; the constants below bridge the two. Sums and negations of spans stop at the limits of
 * int64_t instead of wrapping.
 */
#include "base/DateTime.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"

namespace {

namespace chrono = std::chrono;
using TickLimits = std::numeric_limits<int64_t>;

constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpochSecond = kUnixEpochDay * 86'400;

// The division drops the time of day. Day 719,163 becomes day 1 after the subtraction, which is 2
// January 1970.
chrono::year_month_day CalendarDate(DateTime time) {
  return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

int64_t UnixDay(int year, int month, int day) {
  return chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // The whole seconds go through integers: a double cannot hold every tick of a long span.
  const double whole = std::trunc(seconds);
  // Below 9e11 seconds, the product with 10,000,000 ticks stays under 9e18 and so fits int64_t.
  // The test is negated so that NaN takes this branch too.
  if (!(std::abs(whole) < 9e11)) return TimeSpan(ToInt<int64_t>(seconds * kTicksPerSecond));
  return TimeSpan(ToInt<int64_t>(whole) * kTicksPerSecond + RoundToInt((seconds - whole) * kTicksPerSecond));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  // A sum can overflow only when both sides have the same sign, so the sign of one tells which
  // limit was passed.
  if (__builtin_add_overflow(m_Ticks, other.m_Ticks, &sum)) sum = m_Ticks < 0 ? TickLimits::min() : TickLimits::max();
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-() const {
  // The lowest int64_t has no positive counterpart, so it becomes the highest value.
  return TimeSpan(m_Ticks == TickLimits::min() ? TickLimits::max() : -m_Ticks);
}

// Hours, minutes and seconds are simply added up, so hour 24 gives midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(FromUnixSeconds(((UnixDay(year, month, day) * 24 + hour) * 60 + minute) * 60 + second)) {}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(kUnixEpochSecond * TimeSpan::kTicksPerSecond).AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
  const auto ticks = Text::ParseInt64(text);
  if (!ticks || *ticks < 0 || *ticks > kMaxTicks) return std::nullopt;
  return DateTime(*ticks);
}

DateTime DateTime::SystemUtcNow() {
  const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return FromUnixSeconds(0) + TimeSpan(sinceEpoch.count() / 100);
}

// The offset in force at this moment, daylight saving included, so it can change while the program
// runs.
TimeSpan DateTime::SystemZoneOffset() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeSpan(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
  // chrono::month converts only to unsigned, hence the two casts; the same goes for the day.
  return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

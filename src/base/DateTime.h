#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in ticks of 100 ns. Arithmetic stops at the limits instead of overflowing.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}

  // Each rounds to the nearest tick.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  constexpr int64_t Ticks() const { return m_Ticks; }

  // The components, as a clock shows them; all are negative for a negative span.
  constexpr int Days() const { return static_cast<int>(m_Ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(m_Ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(m_Ticks / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }
  constexpr double TotalMilliseconds() const { return In(kTicksPerMillisecond); }

  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  TimeSpan operator-() const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(int64_t unit) const { return static_cast<double>(m_Ticks) / static_cast<double>(unit); }

  int64_t m_Ticks = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day without a zone, in ticks since the start of year 1. It stays within the years 1 to 9999
// whatever it is made of or added to.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : m_Ticks(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime FromUnixSeconds(int64_t seconds);
  // Reads a tick count in decimal, the form in which times are stored.
  static std::optional<DateTime> ParseTicks(std::string_view text);

  // The machine's clock, for the engine's and the server's own clocks to start from; nothing else reads it.
  static DateTime SystemUtcNow();
  static TimeSpan SystemZoneOffset();

  constexpr int64_t Ticks() const { return m_Ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const { return static_cast<Weekday>((m_Ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::kTicksPerDay); }
  // Midnight at the start of the same day.
  DateTime Date() const { return *this - TimeOfDay(); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // "2026-03-01 18:05:00"
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(m_Ticks) + span).Ticks()); }
  DateTime operator-(TimeSpan span) const { return *this + -span; }
  TimeSpan operator-(DateTime earlier) const { return TimeSpan(m_Ticks - earlier.m_Ticks); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t m_Ticks = 0;
};

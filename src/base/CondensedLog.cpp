#include "base/CondensedLog.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Log.h"

namespace Logger {

Condensed::Condensed(std::function<DateTime()> now, TimeSpan interval) : m_Now(std::move(now)), m_Interval(interval) {}

void Condensed::Error(std::string_view kind, std::string_view message) {
  const DateTime now = m_Now();
  if (const auto found = m_Kinds.find(kind); found == m_Kinds.end()) {
    m_Kinds.emplace(kind, Counted{now});
  } else if (!IsOver(found->second, now)) {
    ++found->second.count;
    return;
  } else {
    Print(found->first, found->second, now);
    found->second = {now};
  }
  Logger::Error(message);
}

void Condensed::Detail(std::string_view kind, std::string_view message) {
  if (Verbose()) Error(kind, message);
}

void Condensed::Flush(bool all) {
  const DateTime now = m_Now();
  std::erase_if(m_Kinds, [&](const auto& kind) {
    if (!all && !IsOver(kind.second, now)) return false;
    Print(kind.first, kind.second, now);
    return true;
  });
}

std::optional<TimeSpan> Condensed::UntilCountIsDue() const {
  std::optional<TimeSpan> first;
  std::optional<DateTime> now;
  for (const auto& [kind, counted] : m_Kinds) {
    if (counted.count == 0) continue;
    if (!now) now = m_Now();
    const TimeSpan until = IsOver(counted, *now) ? TimeSpan() : counted.since + m_Interval - *now;
    if (!first || until < *first) first = until;
  }
  return first;
}

// A clock set back ends the interval too.
bool Condensed::IsOver(const Counted& counted, DateTime now) const {
  return now < counted.since || now - counted.since >= m_Interval;
}

// Over the time since the interval began, which is longer than the interval when nothing came to print the count
// sooner. Of a clock set back, only the interval is known.
void Condensed::Print(std::string_view kind, const Counted& counted, DateTime now) const {
  if (counted.count == 0) return;
  const TimeSpan span = now < counted.since ? m_Interval : now - counted.since;
  Logger::Error(Format("{0} in the last {1} s", Format(kind, ToGrouped(counted.count)),
                       std::max(1, static_cast<int>(std::ceil(span.TotalSeconds())))));
}

}  // namespace Logger

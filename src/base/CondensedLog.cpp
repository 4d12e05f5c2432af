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

void Condensed::Flush(bool all) {
  const DateTime now = m_Now();
  std::erase_if(m_Kinds, [&](const auto& kind) {
    if (!all && !IsOver(kind.second, now)) return false;
    Print(kind.first, kind.second, now);
    return true;
  });
}

bool Condensed::IsCounting() const {
  return std::ranges::any_of(m_Kinds, [](const auto& kind) { return kind.second.count > 0; });
}

// A clock set back ends the interval too.
bool Condensed::IsOver(const Counted& counted, DateTime now) const {
  return now < counted.since || now - counted.since >= m_Interval;
}

void Condensed::Print(std::string_view kind, const Counted& counted, DateTime now) const {
  if (counted.count == 0) return;
  const TimeSpan span = IsOver(counted, now) ? m_Interval : now - counted.since;
  Logger::Error(Format("{0} in the last {1} s", Format(kind, ToGrouped(counted.count)),
                       std::max(1, static_cast<int>(std::ceil(span.TotalSeconds())))));
}

}  // namespace Logger

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"

namespace Logger {

// Lines that can come by the thousand, as a flood of connections or of messages brings them: of each kind, the first in
// an interval is printed whole and the others are counted, and their count is printed as one line once the interval is
// over. On the clock that it is given, and for one thread.
//
//   log.Error("server: dropped {0} connections that did not log in in time", "server: dropped 10.0.0.7:4711: ...");
//   // and at the first Error or Flush after the interval:
//   // "server: dropped 1,234 connections that did not log in in time in the last 10 s"
class Condensed {
 public:
  Condensed(std::function<DateTime()> now, TimeSpan interval);

  // Lines of the same `kind` are counted together; it holds "{0}" for their count.
  void Error(std::string_view kind, std::string_view message);
  // Printed only under --verbose, and then condensed as errors are.
  void Detail(std::string_view kind, std::string_view message);
  // Prints the counts of the intervals that are over, or of all.
  void Flush(bool all = false);
  // How long until the first interval that has a count is over, when Flush prints that count; nothing while nothing is
  // counted.
  std::optional<TimeSpan> UntilCountIsDue() const;

 private:
  struct Counted {
    DateTime since;
    int64_t count = 0;
  };

  bool IsOver(const Counted& counted, DateTime now) const;
  void Print(std::string_view kind, const Counted& counted, DateTime now) const;

  std::function<DateTime()> m_Now;
  TimeSpan m_Interval;
  // Of each kind whose interval has begun, and whose first line was therefore printed whole.
  std::map<std::string, Counted, std::less<>> m_Kinds;
};

}  // namespace Logger

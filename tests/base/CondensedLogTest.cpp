#include <gmock/gmock.h>

#include "base/CondensedLog.h"

namespace {

// Two kinds whose intervals begin apart: each count is due at the end of its own interval, and says how long it took
// when nothing came to print it sooner.
TEST(CondensedLog, CountsEachKindOverItsOwnInterval) {
  DateTime now(2026, 3, 2);
  Logger::Condensed log([&now] { return now; }, TimeSpan::FromSeconds(30));
  testing::internal::CaptureStderr();
  for (int line = 0; line < 3; ++line) log.Error("refused {0}", "refused one");
  EXPECT_EQ(log.UntilCountIsDue(), TimeSpan::FromSeconds(30));
  now = now.AddSeconds(5);
  for (int line = 0; line < 2; ++line) log.Error("dropped {0}", "dropped one");
  EXPECT_EQ(log.UntilCountIsDue(), TimeSpan::FromSeconds(25));

  now = now.AddSeconds(25);
  log.Flush();
  EXPECT_EQ(log.UntilCountIsDue(), TimeSpan::FromSeconds(5));
  now = now.AddSeconds(20);
  log.Flush();
  EXPECT_EQ(log.UntilCountIsDue(), std::nullopt);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vedan: refused one\nvedan: dropped one\nvedan: refused 2 in the last 30 s\n"
            "vedan: dropped 1 in the last 45 s\n");
}

}  // namespace

/*
 * Captures stderr to check that messages sent before and after the verbose phase stay hidden and
 * the one during it is printed.
 */
#include "core/Debug.h"

#include <gtest/gtest.h>

#include "base/Log.h"

namespace {

TEST(Debug, PrintsOnlyUnderVerbose) {
  testing::internal::CaptureStderr();
  Debug::Log("hidden");
  Debug::LogError("hidden too");
  Logger::Verbose(true);
  Debug::LogWarning("shown");
  Logger::Verbose(false);
  Debug::LogFormat("hidden {0}", 3);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "vedan: warning: shown\n");
}

}  // namespace

/*
 * Measures frames, spaces them evenly and notices system sleep. Each public method compares the
 * present with what its own last call left behind, so calling it also moves that reference on.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace engine {

using namespace std::chrono_literals;

float FramePacer::NextFrame() {
  constexpr float kLongestFrame = 1 / 3.f;
  const Clock::time_point now = Clock::now();
  return std::min(std::chrono::duration<float>(now - std::exchange(m_LastFrame, now)).count(), kLongestFrame);
}

void FramePacer::SleepOutFrame(int framesPerSecond) {
  // Adding to the last due time keeps oversleeping from piling up; the maximum drops the backlog
  // after a slow frame. The rate must not be zero.
  m_Due = std::max(m_Due + Clock::duration(1s) / framesPerSecond, Clock::now());
  std::this_thread::sleep_until(m_Due);
}

bool FramePacer::WokeFromSuspend() {
  const std::chrono::seconds suspended = TimeSuspended();
  // The difference of whole seconds can waver by one without any sleep, hence the margin.
  return suspended - std::exchange(m_Suspended, suspended) > 2s;
}

// Of these two clocks, only the first runs on while the machine sleeps.
std::chrono::seconds FramePacer::TimeSuspended() {
  timespec sinceBoot{};
  timespec awake{};
  clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
  clock_gettime(CLOCK_MONOTONIC, &awake);
  return std::chrono::seconds(sinceBoot.tv_sec - awake.tv_sec);
}

}  // namespace engine

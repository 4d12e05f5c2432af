// The real clock of the frame loop.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  // The seconds since the last call, cut short after a stall so that the game does not leap.
  float NextFrame();
  void SleepOutFrame(int framesPerSecond);
  // Whether the machine has been asleep since the last call.
  bool WokeFromSuspend();

 private:
  using Clock = std::chrono::steady_clock;

  static std::chrono::seconds TimeSuspended();

  Clock::time_point m_LastFrame = Clock::now();
  Clock::time_point m_Due = m_LastFrame;
  std::chrono::seconds m_Suspended = TimeSuspended();
};

}  // namespace engine

/*
 * Taps score by their speed and rests cost single points: Tap adds one minus the gap in seconds to
 * the tap before, and Decay subtracts one point per timed step once tapping has paused for half a
 * second.
 */
#include "ui/modes/TapGauge.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kFull = 100;
constexpr float LimitTime = 1;  // the longest gap within a chain of taps
constexpr double kRestBeforeDecay = 0.5;

}  // namespace

bool TapGauge::Tap(DateTime now) {
  LastClickTime = now;
  const std::optional<DateTime> previous = std::exchange(FirstTouchTime, now);
  if (!previous) return false;

  const auto gap = static_cast<float>((now - *previous).TotalSeconds());
  if (gap >= LimitTime) {
    // This tap scores nothing and does not start a chain either, so the tap after it finds no
    // predecessor and scores nothing.
    FirstTouchTime.reset();
    Nexttime = {};
    return false;
  }
  m_Value = std::min(m_Value + 1 - gap, kFull);
  return true;
}

bool TapGauge::Decay(DateTime now) {
  if (m_Value <= 0 || now < Nexttime || now < LastClickTime.AddSeconds(kRestBeforeDecay)) return false;
  Nexttime = now.AddSeconds(m_Value <= kFull / 2 ? 0.25 : 0.5);
  m_Value = std::max(m_Value - 1, 0.f);
  return true;
}

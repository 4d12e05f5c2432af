#pragma once

#include <optional>

#include "base/DateTime.h"

// The rules of the challenge's gauge, from 0 to 100: quick taps fill it, and it drains while the player rests.
class TapGauge {
 public:
  float Value() const { return m_Value; }

  // Both say whether the gauge is to be redrawn.
  bool Tap(DateTime now);
  bool Decay(DateTime now);

 private:
  float m_Value = 0;
  std::optional<DateTime> FirstTouchTime;  // the latest tap of the chain under way
  DateTime LastClickTime;
  DateTime Nexttime;
};

/*
 * Turns a remaining time into clock text, folding days into hours: 2 days 3 hours begin with 51.
 */
#include "ui/common/Countdown.h"

#include "base/Format.h"

std::string CountdownText(TimeSpan left) {
  if (left.Ticks() < 0) left = {};
  return Format("{0}:{1}:{2}", ToPadded(left.Days() * 24 + left.Hours(), 2), ToPadded(left.Minutes(), 2),
                ToPadded(left.Seconds(), 2));
}

/*
 * Turns a share of time from 0 to 1 into a share of the way for Curve::At.
 */
#include "engine/animation/Curve.h"

namespace engine {
namespace {

// A fall that rebounds once, to a sixth of its height.
float Bounce(float t) {
  constexpr float kLanding = 0.6f;
  if (t < kLanding) return t * t / (kLanding * kLanding);
  float hop = (t - kLanding) / (1 - kLanding);
  return 1 - hop * (1 - hop) * 4 / 6;
}

}  // namespace

float Progress(Approach approach, float t) {
  float left = 1 - t;
  switch (approach) {
    case Approach::Linear:
      return t;
    case Approach::In:
      return t * t;
    case Approach::Out:
      return 1 - left * left * left;
    case Approach::Smooth:
      return t * t * (3 - 2 * t);
    case Approach::Back:
      // Overshoots before settling: at t = 2/3 it gives 1 + 1/9.
      return 1 - left * left * (3 * left - 2);
    case Approach::Bounce:
      return Bounce(t);
    case Approach::Jump:
      // Stays at 0, so the earlier key's value holds until the next key's time.
      break;
  }
  return 0;
}

}  // namespace engine

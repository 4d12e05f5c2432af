/*
 * Maps a time share to an eased one through Eased, which picks the formula. Only the "in" shapes
 * and OutBounce are written out; Out and InOut derive the others by mirroring.
 */
#include "engine/animation/Ease.h"

#include "base/Geometry.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;

float InQuad(float t) {
  return t * t;
}

float InBack(float t) {
  // Negative below about t = 0.63, which is the pull back before the start.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each half as long as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  // A parabola lowest at `middle`, where it is 1 - height. Each height is the square of half the
  // arc's width, so neighbouring arcs meet at 1.
  const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
  if (x < 1) return x * x;
  if (x < 2) return arc(1.5f, 1 / 4.f);
  if (x < 2.5f) return arc(2.25f, 1 / 16.f);
  return arc(2.625f, 1 / 64.f);
}

float InBounce(float t) {
  return 1 - OutBounce(1 - t);
}

float Out(float (*in)(float), float t) {
  return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
  // Each half is scaled by two: InQuad gives 0.125 at t = 0.25 and 0.875 at 0.75.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact and keeps InCirc's square root from going negative.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(InQuad, t);
    case Ease::InOutQuad:
      return InOut(InQuad, t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutBack:
      return Out(InBack, t);
    case Ease::InOutBack:
      return InOut(InBack, t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(InBounce, t);
  }
  return t;
}

}  // namespace engine

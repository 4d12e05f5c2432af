/*
 * Holds the frame clocks and an optional pinned calendar clock as shared state. Advance moves them
 * once a frame, so Now and Delta stay the same for all code that runs within that frame.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <optional>

#include "base/Numbers.h"

namespace engine::Time {
namespace {

// The weight of the newest frame: an average of 0.02 followed by a delta of 0.07 becomes 0.02 +
// 0.2 * 0.05 = 0.03.
constexpr float kSmoothing = 0.2f;

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  float smoothDelta = 0;
  double now = 0;
  double realNow = 0;
  int64_t frames = 0;
};

struct PinnedClock {
  DateTime utc;
  TimeSpan zoneOffset;
};

FrameClock frame;
std::optional<PinnedClock> pinned;

}  // namespace

float Delta() {
  return frame.delta;
}

float RealDelta() {
  return frame.realDelta;
}

float SmoothDelta() {
  return frame.smoothDelta;
}

double Now() {
  return frame.now;
}

double RealNow() {
  return frame.realNow;
}

int64_t FrameCount() {
  return frame.frames;
}

float Scale() {
  return frame.scale;
}

void Scale(float scale) {
  // A negative scale becomes 0, so that scaled time can halt but not run backwards.
  frame.scale = std::max(0.f, scale);
}

DateTime DeviceUtcNow() {
  return pinned ? pinned->utc : DateTime::SystemUtcNow();
}

DateTime DeviceNow() {
  return DeviceUtcNow() + (pinned ? pinned->zoneOffset : DateTime::SystemZoneOffset());
}

void PinDeviceClock(DateTime utc, TimeSpan zoneOffset) {
  pinned = {utc, zoneOffset};
}

void SkipDeviceClock(TimeSpan span) {
  // Without a pinned clock this does nothing, so Advance may call it on every frame.
  if (pinned) pinned->utc += span;
}

void Advance(float realSeconds) {
  frame.realDelta = realSeconds;
  frame.delta = realSeconds * frame.scale;
  // The first frame has nothing to blend with; starting from 0 would leave the average too low for
  // several frames.
  frame.smoothDelta = frame.frames == 0 ? frame.delta : Lerp(frame.smoothDelta, frame.delta, kSmoothing);
  frame.now += frame.delta;
  frame.realNow += realSeconds;
  ++frame.frames;
  SkipDeviceClock(TimeSpan::FromSeconds(realSeconds));
}

void Reset() {
  // Puts the time scale back to 1 as well.
  frame = {};
}

}  // namespace engine::Time

namespace engine {

Random& Rng() {
  static Random random(Random::FreshSeed());
  return random;
}

}  // namespace engine

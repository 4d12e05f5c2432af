#pragma once

#include "base/DateTime.h"
#include "base/Random.h"

// The engine's clocks. "Real" time ignores the time scale.
namespace engine::Time {

// The factor of camera, fade and death-flight durations. It has nothing to do with the frame loop.
constexpr float kFixedStep = 1.0f;

// The length of this frame, in seconds.
float Delta();
float RealDelta();
// Delta, averaged over the last few frames.
float SmoothDelta();

// Seconds since the first frame.
double Now();
double RealNow();
int64_t FrameCount();

// A new scale holds from the next frame on.
float Scale();
void Scale(float scale);

// The device's calendar clock, and the same in its own zone.
DateTime DeviceUtcNow();
DateTime DeviceNow();

// Cuts the calendar clock loose from the machine's: from here on only frames and Skip move it.
void PinDeviceClock(DateTime utc, TimeSpan zoneOffset = {});
void SkipDeviceClock(TimeSpan span);

// For World: begins a frame; goes back to before the first frame, leaving the calendar clock alone.
void Advance(float realSeconds);
void Reset();

}  // namespace engine::Time

namespace engine {

// The engine's own source of chance.
Random& Rng();

}  // namespace engine

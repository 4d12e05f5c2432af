#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The one way from floating point to a whole number: cuts toward zero, stops at the type's limits, and takes
// not-a-number as 0. A plain cast of such values is undefined behaviour.
template <class Integer = int>
constexpr Integer ToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// Halves go to the even neighbour.
inline double Round(double value) {
  return std::nearbyint(value);
}
inline float Round(float value) {
  return std::nearbyint(value);
}
inline int RoundToInt(double value) {
  return ToInt(Round(value));
}
inline int FloorToInt(double value) {
  return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
  return ToInt(std::ceil(value));
}

constexpr float Clamp01(float value) {
  return value > 1 ? 1 : value > 0 ? value : 0;
}

// Works for numbers, vectors and colours; `t` is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// A container's size as an int, which is what the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
  return static_cast<int>(container.size());
}

template <class Container>
constexpr bool HasIndex(const Container& container, int64_t index) {
  return index >= 0 && index < Count(container);
}

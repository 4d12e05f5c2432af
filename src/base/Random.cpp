#include "base/Random.h"

#include <random>

uint64_t Random::FreshSeed() {
  std::random_device device;
  return static_cast<uint64_t>(device()) << 32 | device();
}

// A counter with an odd stride, scrambled: every seed is good, and neighbouring seeds are unrelated.
uint64_t Random::NextBits() {
  uint64_t bits = m_State += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Next(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

double Random::NextDouble() {
  return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float Random::Range(float min, float max) {
  return static_cast<float>(min + (double{max} - min) * NextDouble());
}

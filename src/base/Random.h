#pragma once

#include <cstdint>
#include <utility>

// A seedable generator whose sequence is the same on every machine. Not for secrets.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : m_State(seed) {}

  // A seed that differs from run to run.
  static uint64_t FreshSeed();

  void Seed(uint64_t seed) { m_State = seed; }
  uint64_t NextBits();

  // From `min` up to but not including `max`; `min` when that range is empty.
  int Next(int min, int max);
  int Next(int max) { return Next(0, max); }
  // From 0 up to but not including 1.
  double NextDouble();
  // Both ends included.
  float Range(float min, float max);

  // One element of a container that is not empty.
  template <class Container>
  decltype(auto) Pick(Container& container) {
    return container[Next(static_cast<int>(container.size()))];
  }

  template <class Container>
  void Shuffle(Container& container) {
    for (int last = static_cast<int>(container.size()) - 1; last > 0; --last) {
      std::swap(container[last], container[Next(last + 1)]);
    }
  }

 private:
  uint64_t m_State;
};

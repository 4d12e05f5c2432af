// A value that changes over the time of an animation.
#pragma once

#include <algorithm>
#include <vector>

#include "base/Numbers.h"

namespace engine {

// How a value travels to a key from the one before it.
enum class Approach { Linear, In, Out, Smooth, Back, Bounce, Jump };

// The share of the way covered after the share `t` of the time.
float Progress(Approach approach, float t);

template <class T>
class Curve {
 public:
  struct Key {
    float time;
    T value;
    Approach approach;
  };

  // Keys may come in any order.
  void Add(const Key& key) { m_Keys.insert(After(key.time), key); }

  bool IsEmpty() const { return m_Keys.empty(); }
  float End() const { return m_Keys.empty() ? 0 : m_Keys.back().time; }

  // The first and last keys hold beyond their times; a curve without keys gives `rest`.
  T At(float time, T rest) const {
    if (m_Keys.empty()) return rest;
    auto next = After(time);
    if (next == m_Keys.begin()) return next->value;
    const Key& last = next[-1];
    if (next == m_Keys.end()) return last.value;
    if constexpr (std::is_integral_v<T>) {
      return last.value;
    } else {
      return Lerp(last.value, next->value, Progress(next->approach, (time - last.time) / (next->time - last.time)));
    }
  }

 private:
  auto After(float time) const { return std::ranges::upper_bound(m_Keys, time, {}, &Key::time); }

  std::vector<Key> m_Keys;
};

}  // namespace engine

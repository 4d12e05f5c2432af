// One value for each kind of buff and debuff.
#pragma once

#include <array>
#include <cstddef>

#include "data/ActiveSkillEffectType.h"

inline constexpr int kBuffKindCount = static_cast<int>(ActiveSkillEffectType::Max);

template <class T>
class BuffSlots {
 public:
  // The kind's number is the array index and nothing checks its range, so a kind used here must
  // lie from 0 to below Max, which is the array's size.
  T& operator[](ActiveSkillEffectType kind) { return m_Slots[static_cast<std::size_t>(kind)]; }
  const T& operator[](ActiveSkillEffectType kind) const { return m_Slots[static_cast<std::size_t>(kind)]; }
  void Fill(const T& value) { m_Slots.fill(value); }

 private:
  std::array<T, kBuffKindCount> m_Slots{};
};

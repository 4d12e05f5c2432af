// Rules of the magics that the game and the server share.
#pragma once

inline constexpr int kMaxMagicLevel = 5;

// The two pages of slots, numbered as in messages.
inline constexpr int kAttackPage = 1;
inline constexpr int kDefencePage = 2;

// Whether the magic of that number helps the squad and hurts nobody. The defence page takes only these.
constexpr bool IsDefensiveMagic(int number) {
  return number == 3 || number == 4 || number == 6 || number == 8 || number == 12;
}

#pragma once

#include <vector>

struct DBHero;

// What an adventure party amounts to. Only catalogue values count, not levels.
struct PartyStats {
  static PartyStats Of(const std::vector<const DBHero*>& heroes);

  // The one figure by which the party's strength is measured.
  int Total() const;

  int members = 0;
  int veterans = 0;  // of grade 5 or more
  int hpSum = 0;
  float skillPowerSum = 0;
  // Averages.
  int attack = 0;
  int physicalDefense = 0;
  int magicDefense = 0;
  float sightRange = 0;
};

namespace AdventureRun {

inline constexpr int kPartySize = 5;
inline constexpr int kSteps = 60;

constexpr int Seconds(int boosters) {
  return 10800 - 600 * boosters;
}

}  // namespace AdventureRun

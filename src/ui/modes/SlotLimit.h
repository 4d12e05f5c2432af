#pragma once

#include <span>
#include <string_view>
#include <vector>

struct DBHero;

// What a hero slot of the challenge asks of its hero, in the codes of the table. Any other code sets no limit.
struct SlotLimit {
  // The table lists the three codes of one limit after the other.
  static std::vector<SlotLimit> Read(std::span<const int> codes);

  bool Allows(const DBHero& hero) const;
  bool LimitsGrade() const;
  // Empty where there is no limit.
  std::string_view AttackSprite() const;
  std::string_view ElementSprite() const;

  int Grade = 0;    // at most
  int Attack = 0;   // 1 melee, 2 ranged and on the ground, 3 flying
  int Element = 0;  // 1 water, 2 wind, 3 land, 4 fire, which is not the order of ElementalType
};

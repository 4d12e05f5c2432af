/*
 * Reads a slot's limits from number codes and tests heroes against them. Read cuts the codes into
 * limits, Allows applies grade, element and attack in turn, and the sprite methods pick the
 * matching icons. A code outside its table means no limit and an empty sprite name.
 */
#include "ui/modes/SlotLimit.h"

#include <array>

#include "base/Numbers.h"
#include "data/HeroRecords.h"

namespace {

constexpr int kHighestGrade = 7;

// All by code, from 1.
constexpr std::array kAttackSprites = {"attack_type_1", "attack_type_2", "attack_type_3"};
constexpr std::array kElementSprites = {"attribute_water", "attribute_wind", "attribute_ground", "attribute_fire"};
// Must keep the order of kElementSprites: code 3 is Land here and attribute_ground there.
constexpr std::array kElements = {ElementalType::Water, ElementalType::Wind, ElementalType::Land, ElementalType::Fire};

bool AttacksAs(const DBHero& hero, int code) {
  switch (code) {
    case 1:
      return hero.AttackType == AttackType::Short;
    case 2:
      return hero.AttackType == AttackType::Long && hero.Type != ObjectType::Air;
    case 3:
      return hero.Type == ObjectType::Air;
    default:
      return true;
  }
}

}  // namespace

std::vector<SlotLimit> SlotLimit::Read(std::span<const int> codes) {
  std::vector<SlotLimit> limits;
  // Three codes make one limit, so eight codes give two limits and the last two are ignored.
  for (; codes.size() >= 3; codes = codes.subspan(3)) limits.push_back({codes[0], codes[1], codes[2]});
  return limits;
}

bool SlotLimit::Allows(const DBHero& hero) const {
  // The grade is an upper bound: 4 admits rank 4 and refuses rank 5.
  if (LimitsGrade() && hero.Rank > Grade) return false;
  if (HasIndex(kElements, Element - 1) && hero.ElementalType != kElements[Element - 1]) return false;
  return AttacksAs(hero, Attack);
}

bool SlotLimit::LimitsGrade() const {
  return Grade != 0 && Grade != kHighestGrade;
}

std::string_view SlotLimit::AttackSprite() const {
  return HasIndex(kAttackSprites, Attack - 1) ? kAttackSprites[Attack - 1] : "";
}

std::string_view SlotLimit::ElementSprite() const {
  return HasIndex(kElementSprites, Element - 1) ? kElementSprites[Element - 1] : "";
}

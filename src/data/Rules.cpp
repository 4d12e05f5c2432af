/*
 * Computes prices, bonuses, offline progress, leagues and element conversions from the arguments,
 * the constants and, for artifact prices, the loaded tables. Nothing here keeps state, so equal
 * input gives equal results on both sides. Price lists are read through one clamped lookup, which
 * lets levels and slots run past the end of a list.
 */
#include "data/Rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"

namespace Rules {
namespace {

// The position of a floor is the number of its league. The floors must ascend, since the league is
// found by binary search.
constexpr std::array kLeagueFloors = {0, 200, 500, 1000, 2000, 3000, 5000};

// The elements in the order of messages. Attributes count from 0, currencies from kFirstElementMatter.
constexpr std::array kWireElements = {ElementalType::Water, ElementalType::Wind, ElementalType::Land,
                                      ElementalType::Fire, ElementalType::Nature};
constexpr int kFirstElementMatter = 10;

// An index below the table takes its first entry and one beyond it the last, so the last price
// holds for all further steps.
template <size_t N>
int Nearest(const std::array<int, N>& table, int index) {
  return table[std::clamp(index, 0, Count(table) - 1)];
}

}  // namespace

BigInteger RevivalHonor(int stage) {
  constexpr int kBase = 300;
  if (stage < Constant::ReBirthPossibleStage) return kBase;
  // Every ten stages add a step. The first is 50, and they grow by 16 and 18 in turn: by 17, less 1 for every other.
  const BigInteger steps = (stage - Constant::ReBirthPossibleStage) / Constant::ReBirthStageLevelPoint;
  // Three steps give 300 + 150 + 51 - 1 = 500, which is 300 plus 50, 66 and 84. The product of
  // neighbouring numbers is even, so its half is exact.
  return kBase + steps * 50 + steps * (steps - 1) / 2 * 17 - steps / 2;
}

int RebirthMedalBuff(int rebirthLevel) {
  // The cap is applied in floating point, before the conversion, so a huge level cannot overflow
  // the int.
  return ToInt(std::min<double>(1.0 * rebirthLevel * Constant::RebirthMedalPlus, Constant::RebirthMedalPlusMax));
}

int RebirthAttackBuff(int rebirthLevel) {
  float percent = 100;
  // Levels up to 1 stay at 100 percent, and level 3 gives 156.25, cut to 156. The loop also ends
  // once the float overflows, however high the level.
  for (int level = 1; level < rebirthLevel && std::isfinite(percent); ++level) percent *= 1.25f;
  return ToInt(percent);
}

float OfflineStagesPerMinute(int offlineRunLevel) {
  return Constant::MinuteIdleStage + 0.2f * static_cast<float>(offlineRunLevel);
}

int OfflineStage(int stage, int highestStage, int minutes, int offlineRunLevel) {
  if (stage >= highestStage) return stage;
  const float step = OfflineStagesPerMinute(offlineRunLevel);
  float climbed = 0;
  // Adds minute by minute in single precision. A single multiplication could round differently and
  // move the final stage by one.
  for (int minute = 0; minute < std::min(minutes, kMaxOfflineMinutes); ++minute) climbed += step;
  return std::min(highestStage, RoundToInt(static_cast<float>(stage) + climbed));
}

PvpLeagueType LeagueOfScore(int score) {
  // The search skips the first floor, so even a negative score lands in league 0. A score equal to
  // a floor belongs to that league: 500 finds 1000 at position 3 and gives league 2.
  const auto above = std::upper_bound(kLeagueFloors.begin() + 1, kLeagueFloors.end(), score);
  return static_cast<PvpLeagueType>(above - kLeagueFloors.begin() - 1);
}

int LeagueFloor(PvpLeagueType league) {
  // Throws std::out_of_range for a league without a floor.
  return kLeagueFloors.at(static_cast<size_t>(league));
}

int GoldLevelCap(const DBHero& hero) {
  const bool isLifted = hero.GoldLimit == HeroGoldLimit::NO;
  return Constant::MaxSoldierLevel + (isLifted ? Nearest(Constant::MaxSoldierPlusLevel, hero.Rank - 1) : 0);
}

int HeroPrice(const DBHero& hero, bool inJewels) {
  return Nearest(inJewels ? Constant::HeroBuyDia : Constant::HeroBuyMedal, hero.Rank - 1);
}

int DeckSlotPrice(int deckSlots) {
  return Nearest(Constant::SlotAddDia, deckSlots - Constant::DefaultHeroSlot);
}

int ItemEffectValue(int base, int itemLevel) {
  const int64_t level = itemLevel;
  // The two slopes meet at level 20, where both give 200 percent. On the steep one level 22 gives
  // 300, which turns a base of 30 into 120.
  const int64_t percent = level <= Constant::MaxItemLevel ? level * 10 : level * 50 - 800;
  return (base + BigInteger(base) * percent / 100).ToInt();
}

const DBItemUpgradeCost* FindItemUpgradeCost(const DBMgr& tables, ItemType category, int tier) {
  for (const DBItemUpgradeCost& row : tables.GetAll<DBItemUpgradeCost>()) {
    if (row.Category == category && row.Tier == tier) return &row;
  }
  return nullptr;
}

int64_t ItemUpgradePrice(const DBMgr& tables, ItemType category, int tier, int itemLevel) {
  const DBItemUpgradeCost* row = FindItemUpgradeCost(tables, category, tier);
  // Levels past the most reinforcement use the entry at that level.
  const int level = std::min(itemLevel, Constant::MaxItemLevel);
  return row && HasIndex(row->ListCost, level) ? row->ListCost[level] : 0;
}

ElementalType ElementOfMatter(NetCommon::MatterType matter) {
  // Matter 10 is water and 14 nature. Anything outside that range becomes None.
  const int position = static_cast<int>(matter) - kFirstElementMatter;
  return HasIndex(kWireElements, position) ? kWireElements[position] : ElementalType::None;
}

NetCommon::MatterType MatterOfElement(ElementalType element) {
  const auto found = std::ranges::find(kWireElements, element);
  if (found == kWireElements.end()) return {};
  return static_cast<NetCommon::MatterType>(kFirstElementMatter + (found - kWireElements.begin()));
}

ElementalType ElementOfAttribute(int attribute) {
  // Nature sits at position 4 but is no attribute, so 4 falls back to wind like any other number
  // out of range.
  return attribute >= 0 && attribute < kAttributeCount ? kWireElements[attribute] : ElementalType::Wind;
}

}  // namespace Rules

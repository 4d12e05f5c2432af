// The bounds of a stored account. A value beyond them comes from a damaged or edited database, never from play, and
// the handlers' arithmetic and indexing trust them.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "core/Constant.h"
#include "data/MagicRules.h"
#include "data/PlayBounds.h"
#include "data/Rules.h"
#include "server/Account.h"

namespace server {
namespace {

// A rebirth refuses a level that the rankings cannot carry in 16 bits.
constexpr int kMostRebirthLevel = std::numeric_limits<int16_t>::max();
constexpr int kMostBuffLevel = std::max({Constant::UserSkillMax, Constant::UserSkillMaxRun, Constant::UserSkillMax20});
// The jewels spent since the last snapshot: each request spends at most what a wallet holds, which is an int's worth.
constexpr int64_t kMostUnsettledJewels = int64_t{kMostCountOfPlay} * std::numeric_limits<int>::max();
// The set's number times 100, and its area, make the key of an area in the table.
constexpr int kMostChallengeSet = std::numeric_limits<int>::max() / 100 - 1;
// A defence brings at most the best league's score, or costs at most its penalty.
constexpr int kMostDefenceScore = std::ranges::max(Constant::PVP_Defense_Reward_Score);
constexpr int kMostDefencePenalty = std::ranges::max(Constant::PVP_Defense_Failue_Penalty);
// A find is at most a billion gold, times less than 1.5, for each thousand of a party's total, which is an int.
constexpr int64_t kMostAdventureFind = int64_t{1'500'000'000} * (std::numeric_limits<int>::max() / 1000 + 1);

void Within(std::string_view field, int64_t value, int64_t least, int64_t most) {
  if (value < least || value > most)
    throw std::runtime_error(Format("{0} is {1}, not within {2} to {3}", field, value, least, most));
}

template <class Container>
void IndexWithin(std::string_view field, int value, const Container& container) {
  Within(field, value, 0, static_cast<int64_t>(container.size()) - 1);
}

void CheckHeroes(const HeroState& heroes) {
  for (size_t i = 0; i < heroes.owned.size(); ++i) {
    const Hero& hero = heroes.owned[i];
    const std::string name = Format("heroes.owned[{0}].", i);
    Within(name + "goldLevel", hero.goldLevel, 1, kMostGoldLevel);
    Within(name + "medalLevel", hero.medalLevel, 0, Constant::MaxSoldierMedalLevel);
    Within(name + "percent", hero.percent, 0, Constant::HeroTransMaxValue);
  }
  IndexWithin("heroes.currentSquad", heroes.currentSquad, heroes.squads);
  Within("heroes.deckSlots", heroes.deckSlots, 0, Constant::MaxSoldierCount);
  Within("heroes.waitSlots", heroes.waitSlots, 0, Constant::MaxHeroTeam);
}

void CheckItemsAndMagic(const ItemState& items, const MagicState& magic) {
  for (size_t i = 0; i < items.owned.size(); ++i) {
    Within(Format("items.owned[{0}].level", i), items.owned[i].level, 0, Constant::MaxItemTransLevel);
  }
  IndexWithin("items.currentLoadout", items.currentLoadout, items.loadouts);
  Within("items.slots", items.slots, 0, Constant::MaxItemSlot);
  Within("items.storageSlots", items.storageSlots, 0, Constant::MaxItemStorageSlot);
  for (size_t i = 0; i < magic.owned.size(); ++i) {
    Within(Format("magic.owned[{0}].level", i), magic.owned[i].level, 1, kMaxMagicLevel);
  }
  Within("magic.slots", magic.slots, 0, Constant::MagicTopSlotCnt);
}

void CheckShopAndRewards(const ShopState& shop, const RewardState& rewards) {
  for (const auto& [row, level] : shop.buffLevels)
    Within(Format("shop.buffLevels[{0}]", row), level, 0, kMostBuffLevel);
  for (const auto& [row, count] : shop.purchases)
    Within(Format("shop.purchases[{0}]", row), count, 0, kMostCountOfPlay);
  Within("shop.unsettledJewels", shop.unsettledJewels, 0, kMostUnsettledJewels);
  Within("rewards.attendance.day", rewards.attendance.day, 0, kMostCountOfPlay);
}

void CheckDuels(const DuelState& duel) {
  Within("duel.tickets.count", duel.tickets.count, 0, Constant::MaxPVPTicket);
  Within("duel.score", duel.score, 0, kMostCountOfPlay);
  Within("duel.attacks.fought", duel.attacks.fought, 0, kMostCountOfPlay);
  Within("duel.attacks.won", duel.attacks.won, 0, kMostCountOfPlay);
  Within("duel.defences.fought", duel.defences.fought, 0, kMostCountOfPlay);
  Within("duel.defences.won", duel.defences.won, 0, kMostCountOfPlay);
  for (size_t i = 0; i < duel.records.size(); ++i) {
    Within(Format("duel.records[{0}].score", i), duel.records[i].score, -kMostDefencePenalty, kMostDefenceScore);
  }
}

void CheckModes(const Account& account) {
  Within("dungeon.keys", account.dungeon.keys, 0, Constant::MaxDungeonKey);
  Within("dungeon.maxKeys", account.dungeon.maxKeys, 0, Constant::MaxDungeonKey);
  const ChallengeState& challenge = account.challenge;
  Within("challenge.set", challenge.set, 1, kMostChallengeSet);
  Within("challenge.tickets.count", challenge.tickets.count, 0, Constant::MaxChallengeTicket);
  Within("challenge.started", challenge.started, 0, std::ssize(challenge.stars));
  CheckDuels(account.duel);
  const AdventureState& adventure = account.adventure;
  for (size_t i = 0; i < adventure.steps.size(); ++i) {
    Within(Format("adventure.steps[{0}].amount", i), adventure.steps[i].amount, 0, kMostAdventureFind);
  }
  Within("adventure.boosters", adventure.boosters, 0, Constant::AdventureMaxBooster);
}

}  // namespace

void CheckAccount(const Account& account) {
  Within("lastUid", account.lastUid, 0, kMostCountOfPlay);
  Within("profile.bankedAbsence", account.profile.bankedAbsence, 0, kMostBankedAbsence);
  Within("rebirth.count", account.rebirth.count, 0, kMostCountOfPlay);
  Within("rebirth.level", account.rebirth.level, 0, kMostRebirthLevel);
  Within("rebirth.attribute", account.rebirth.attribute, 0, Rules::kAttributeCount - 1);
  CheckHeroes(account.heroes);
  CheckItemsAndMagic(account.items, account.magic);
  CheckShopAndRewards(account.shop, account.rewards);
  CheckModes(account);
}

}  // namespace server

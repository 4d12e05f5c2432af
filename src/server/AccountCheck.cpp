// The bounds of a stored account. A value beyond them comes from a damaged or edited database, never from play, and
// the handlers' arithmetic and indexing trust them.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Format.h"
#include "core/Constant.h"
#include "server/Account.h"

namespace server {
namespace {

// Things that requests count one at a time, such as the unique ids and the rebirths: even one a second for thirty
// years stays below this, and twice it still fits an int.
constexpr int kMostCountOfPlay = 1'000'000'000;
// The absences that an account banks lie within its life, and a century is longer than any.
constexpr int64_t kMostBankedAbsence = 36'525 * TimeSpan::kTicksPerDay;
constexpr int kMostGoldLevel = Constant::MaxSoldierLevel + std::ranges::max(Constant::MaxSoldierPlusLevel);
// A rebirth refuses a level that the rankings cannot carry in 16 bits.
constexpr int kMostRebirthLevel = std::numeric_limits<int16_t>::max();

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
  IndexWithin("items.currentLoadout", items.currentLoadout, items.loadouts);
  Within("items.slots", items.slots, 0, Constant::MaxItemSlot);
  Within("items.storageSlots", items.storageSlots, 0, Constant::MaxItemStorageSlot);
  Within("magic.slots", magic.slots, 0, Constant::MagicTopSlotCnt);
}

void CheckModes(const Account& account) {
  Within("dungeon.keys", account.dungeon.keys, 0, Constant::MaxDungeonKey);
  Within("dungeon.maxKeys", account.dungeon.maxKeys, 0, Constant::MaxDungeonKey);
  Within("challenge.tickets.count", account.challenge.tickets.count, 0, Constant::MaxChallengeTicket);
  Within("duel.tickets.count", account.duel.tickets.count, 0, Constant::MaxPVPTicket);
  Within("adventure.boosters", account.adventure.boosters, 0, Constant::AdventureMaxBooster);
}

}  // namespace

void CheckAccount(const Account& account) {
  Within("lastUid", account.lastUid, 0, kMostCountOfPlay);
  Within("profile.bankedAbsence", account.profile.bankedAbsence, 0, kMostBankedAbsence);
  Within("rebirth.count", account.rebirth.count, 0, kMostCountOfPlay);
  Within("rebirth.level", account.rebirth.level, 0, kMostRebirthLevel);
  CheckHeroes(account.heroes);
  CheckItemsAndMagic(account.items, account.magic);
  CheckModes(account);
}

}  // namespace server

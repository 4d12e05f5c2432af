#include "playtest/Agreement.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "server/Account.h"

namespace playtest {
namespace {

std::string Describe(const server::Hero& hero) {
  return Format("#{0} kind {1} level {2}+{3} {4}%", hero.uid, hero.id, hero.goldLevel, hero.medalLevel, hero.percent);
}

std::string Describe(const HeroPtr& hero) {
  return Describe(server::Hero{hero->UID, hero->DB->Index, hero->Level, hero->MedalLevel, hero->TransValue});
}

std::string Describe(const server::Item& item) {
  return Format("#{0} kind {1} level {2}", item.uid, item.id, item.level);
}

std::string Describe(const ItemPtr& item) {
  return Describe(server::Item{item->UID, item->DB->Index, item->ItemLevel});
}

template <class Things>
std::string Listing(const Things& things) {
  std::vector<std::string> lines;
  for (const auto& thing : things) lines.push_back(Describe(thing));
  std::ranges::sort(lines);
  return Text::Join(lines, ", ");
}

template <class Thing>
std::vector<Thing> Chosen(std::vector<Thing> owned, const std::vector<int>& uids) {
  std::erase_if(owned, [&](const Thing& thing) { return std::ranges::count(uids, thing.uid) == 0; });
  return owned;
}

}  // namespace

std::vector<std::string> Mismatches(const PlayerMgr& player, const server::Account& account) {
  std::vector<std::string> mismatches;
  const auto compare = [&](std::string_view what, const auto& client, const auto& server) {
    if (client != server) mismatches.push_back(Format("{0}: the client has {1}, the server {2}", what, client, server));
  };
  const server::Wallet& wallet = account.wallet;
  compare("jewels", player.Dia(), wallet.jewels);
  compare("medals", player.Medal(), wallet.medals);
  compare("courage", player.Brave, wallet.courage);
  compare("water", player.Water(), wallet.water);
  compare("wind", player.Wind(), wallet.wind);
  compare("earth", player.Land(), wallet.earth);
  compare("fire", player.Fire(), wallet.fire);
  compare("nature", player.Nature(), wallet.nature);
  compare("evolution tickets", player.EvolveTicket, wallet.evolveTickets);
  compare("transcendence tickets", player.HeroTransTicket, wallet.transcendTickets);
  compare("miles", player.Mileage, wallet.miles);
  compare("courage points", player.BravePoint, wallet.couragePoints);

  const auto& [heroes, items] = std::tie(account.heroes, account.items);
  compare("heroes", Listing(player.HeroTeamTotal), Listing(heroes.owned));
  compare("artifacts", Listing(player.ItemStorageTotal), Listing(items.owned));
  for (int i = 0; i < PlayerMgr::kSquadCount; ++i) {
    compare(Format("squad {0}", i), Listing(player.HeroSquadarr[i]), Listing(Chosen(heroes.owned, heroes.squads[i])));
    compare(Format("loadout {0}", i), Listing(player.ItemSquadarr[i]), Listing(Chosen(items.owned, items.loadouts[i])));
  }
  return mismatches;
}

}  // namespace playtest

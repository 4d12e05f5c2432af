/*
 * Compares what the client holds with the server's account after play and describes each
 * difference in a line of text. Balances are compared as values, while heroes, artifacts, magics
 * and jobs are first turned into text. Client objects are converted to the server's types on the
 * way, so that one format serves both sides and unequal text means unequal data. Nothing is
 * changed on either side.
 */
#include "playtest/Agreement.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "base/Format.h"
#include "base/Text.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "data/Rules.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "server/Account.h"

namespace playtest {
namespace {

std::string Describe(const server::Hero& hero) {
  return Format("#{0} kind {1} level {2}+{3} {4}%", hero.uid, hero.id, hero.goldLevel, hero.medalLevel, hero.percent);
}

// Goes through server::Hero, whose fields are filled by position, so reordering them there would
// mix up the values here. The hero must have its DB record.
std::string Describe(const HeroPtr& hero) {
  return Describe(server::Hero{hero->UID, hero->DB->Index, hero->Level, hero->MedalLevel, hero->TransValue});
}

std::string Describe(const server::Item& item) {
  return Format("#{0} kind {1} level {2}", item.uid, item.id, item.level);
}

std::string Describe(const ItemPtr& item) {
  return Describe(server::Item{item->UID, item->DB->Index, item->ItemLevel});
}

std::string Describe(const server::Magic& magic) {
  return Format("#{0} level {1} slots {2}/{3}", magic.id, magic.level, magic.attackSlot, magic.defenceSlot);
}

// The magics the client owns, with the slots that hold them counted from 1 as the server does.
std::vector<server::Magic> OwnedMagics(const PlayerMgr& player) {
  // Turns a position into a slot number from 1, or 0 when no slot holds it: with slots 4, 7, 2,
  // position 7 gives 2 and position 5 gives 0.
  const auto slotOf = [](const std::array<int, 3>& slots, int position) {
    const auto slot = std::ranges::find(slots, position);
    return slot == slots.end() ? 0 : static_cast<int>(slot - slots.begin()) + 1;
  };
  std::vector<server::Magic> owned;
  for (const auto& magic : player.Magic) {
    // The client's list also has empty entries and magics not yet owned, which the server's list
    // of owned ones would not match.
    if (!magic || !magic->isHaveMagic || !magic->db) continue;
    // Two different numbers are at work: db->Index identifies the magic to the server, while the
    // client's slots hold magic->Index.
    owned.push_back({magic->db->Index, magic->Level, slotOf(player.Magic_TopSlot_AtkIndex, magic->Index),
                     slotOf(player.Magic_TopSlot_DefIndex, magic->Index)});
  }
  return owned;
}

// Each job's level, 0 while it is shut.
std::string JobLevels(const PlayerMgr& player) {
  std::vector<std::string> levels;
  for (const auto& job : player.Quest) levels.push_back(Format("{0}:{1}", job->DB->Index, job->UpgradeLevel));
  return Text::Join(levels, " ");
}

// Walks the client's jobs rather than the map, so that both strings name the same jobs in the same
// order. A job without an entry counts as level 0, matching a shut job on the client.
std::string JobLevels(const std::vector<std::shared_ptr<QuestCellData>>& jobs, const std::map<int, int>& levels) {
  std::vector<std::string> listed;
  for (const auto& job : jobs) {
    const auto level = levels.find(job->DB->Index);
    listed.push_back(Format("{0}:{1}", job->DB->Index, level == levels.end() ? 0 : level->second));
  }
  return Text::Join(listed, " ");
}

// Sorting the lines makes the order of ownership irrelevant. The order is that of text, so #10
// comes before #2, which is enough for comparing.
template <class Things>
std::string Listing(const Things& things) {
  std::vector<std::string> lines;
  for (const auto& thing : things) lines.push_back(Describe(thing));
  std::ranges::sort(lines);
  return Text::Join(lines, ", ");
}

// The server keeps a squad as uids, while the client keeps the heroes themselves, so the uids are
// resolved to full records here. The list is taken by value, so trimming it leaves the account
// alone. From owned 3, 5, 8 and uids 8, 3 it keeps 3 and 8; an empty squad gives an empty list.
template <class Thing>
std::vector<Thing> Chosen(std::vector<Thing> owned, const std::vector<int>& uids) {
  std::erase_if(owned, [&](const Thing& thing) { return std::ranges::count(uids, thing.uid) == 0; });
  return owned;
}

}  // namespace

std::vector<std::string> Mismatches(const PlayerMgr& player, const server::Account& account) {
  std::vector<std::string> mismatches;
  // Both values must be comparable with each other and printable by Format; equal values leave no
  // trace.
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

  // tie makes references, so heroes and items are the account's own lists and not copies.
  const auto& [heroes, items] = std::tie(account.heroes, account.items);
  compare("heroes", Listing(player.HeroTeamTotal), Listing(heroes.owned));
  compare("artifacts", Listing(player.ItemStorageTotal), Listing(items.owned));
  for (int i = 0; i < PlayerMgr::kSquadCount; ++i) {
    // Only membership is compared: Listing sorts, so heroes standing in another order within a
    // squad still agree.
    compare(Format("squad {0}", i), Listing(player.HeroSquadarr[i]), Listing(Chosen(heroes.owned, heroes.squads[i])));
    compare(Format("loadout {0}", i), Listing(player.ItemSquadarr[i]), Listing(Chosen(items.owned, items.loadouts[i])));
  }

  compare("magics", Listing(OwnedMagics(player)), Listing(account.magic.owned));
  compare("jobs", JobLevels(player), JobLevels(player.Quest, account.jobs.levels));
  compare("rebirths", player.RebirthCount(), account.rebirth.count);
  compare("rebirth level", player.RebirthLevel(), account.rebirth.level);
  // The server stores an attribute and the client an element, so the attribute is converted first;
  // both are then compared and printed as numbers.
  compare("element", static_cast<int>(player.RebirthElemental),
          static_cast<int>(Rules::ElementOfAttribute(account.rebirth.attribute)));
  return mismatches;
}

}  // namespace playtest

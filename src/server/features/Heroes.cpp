#include "base/NotBuilt.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kStartingDeck[] = {153, 3, 154};

void GiveStartingDeck(Call& call) {
  for (const int id : kStartingDeck) call.account.heroes.squads[0].push_back(GiveHero(call, id).uid);
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const HeroState& heroes = call.account.heroes;
  for (const Hero& hero : heroes.owned) {
    Data_HeroT& record = Append(snapshot.HeroInfo);
    record.HeroUID = hero.uid;
    record.HeroID = hero.id;
    record.GoldEnchant = hero.goldLevel;
    record.MedalEnchant = hero.medalLevel;
    record.Percent = hero.percent;
  }
  for (int number = 0; number < Count(heroes.squads); ++number) {
    Data_HeroSquadT& squad = Append(snapshot.HeroSquad);
    squad.SquadNum = number;
    squad.UsingHeroUID = heroes.squads[number];
  }
  snapshot.CurrentSquad = heroes.currentSquad;
  snapshot.HeroSlotAmount = heroes.deckSlots;
  snapshot.HeroWaitSlotAmount = heroes.waitSlots;
  snapshot.HeroShakeTime = heroes.shakeTime.Ticks();
  snapshot.MarketHeroID.assign(heroes.offers.begin(), heroes.offers.end());
}

void Collection(Call& call, const RequestCollectionT&, ResponseCollectionT& answer) {
  const Account& account = call.account;
  answer.HeroCollection.assign(account.heroes.collection.begin(), account.heroes.collection.end());
  answer.ItemCollection.assign(account.items.collection.begin(), account.items.collection.end());
}

void ShakeMarket(Call&, const RequestShakeHeroMarketT&, ResponseShakeHeroMarketT&) {
  NotBuilt();
}

}  // namespace

Hero& GiveHero(Call& call, int id) {
  Require(call.tables.Get<DBHero>(id) != nullptr, PacketResult::InvalidHeroID);
  call.account.heroes.collection.insert(id);
  return call.account.heroes.owned.emplace_back(Hero{.uid = call.account.NextUid(), .id = id});
}

Hero* FindHero(Account& account, int uid) {
  const auto hero = std::ranges::find(account.heroes.owned, uid, &Hero::uid);
  return hero == account.heroes.owned.end() ? nullptr : &*hero;
}

void AddHeroes(Routes& routes) {
  routes.onNewAccount.push_back(GiveStartingDeck);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(Collection);
  routes.On(ShakeMarket);
}

}  // namespace server

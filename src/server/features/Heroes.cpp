// Owning heroes: the hero shop, gold levels, slots and squads.
#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/Rules.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kStartingDeck[] = {153, 3, 154};

// An index from 0, so the fifth offer is the one priced in jewels; the others cost medals.
constexpr int kJewelOffer = 4;

// The chance of each grade from 1 on, in percent.
using Odds = std::array<int, 5>;
// Each row of odds must add up to 100, because RollGrade has no other bound and would read past
// the end of the array.
constexpr Odds kMedalOdds = {30, 30, 24, 12, 4};
constexpr Odds kJewelOdds = {0, 0, 50, 35, 15};

// Takes each grade's chance off the roll until the rest fits into the next one. With kMedalOdds a
// roll of 65 leaves 35 after grade 1 and 5 after grade 2, which is below 24 and gives grade 3.
int RollGrade(Random& random, const Odds& odds) {
  int grade = 1;
  for (int roll = random.Next(100); roll >= odds[grade - 1]; ++grade) roll -= odds[grade - 1];
  return grade;
}

// 0 when the grade has no hero for sale.
int RollOffer(Call& call, const Odds& odds) {
  const int grade = RollGrade(call.random, odds);
  const auto& offers = call.account.heroes.offers;
  std::vector<int> candidates;
  for (const DBHero& hero : call.tables.GetAll<DBHero>()) {
    const bool isOffered = std::ranges::find(offers, hero.Index) != offers.end();
    if (IsRecruitable(hero) && !isOffered && hero.Rank == grade) candidates.push_back(hero.Index);
  }
  return candidates.empty() ? 0 : call.random.Pick(candidates);
}

void StockShop(Call& call) {
  auto& offers = call.account.heroes.offers;
  // Emptied first, so that heroes of the old stock can come up again. While the rows fill,
  // RollOffer skips what the earlier rows hold, so no hero is offered twice.
  offers.fill(0);
  for (int row = 0; row < Count(offers); ++row)
    offers[row] = RollOffer(call, row == kJewelOffer ? kJewelOdds : kMedalOdds);
}

// Whoever is not in the squad waits. With 10 owned and 4 in the squad, 6 are waiting, which fills
// a room of 6 slots.
bool IsWaitingRoomFull(const HeroState& heroes, const std::vector<int>& squad) {
  return Count(heroes.owned) - Count(squad) >= heroes.waitSlots;
}

int Jewels(Call& call) {
  return Balance(call, MatterType::Jewel).ToInt();
}

void GiveStartingDeck(Call& call) {
  // Goes into the first squad, in the order of the list, without a look at the number of deck
  // slots.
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
    // The squad's number is its index from 0, the same one that MoveHero and ChangeSquad take in
    // their requests.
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

void ShakeMarket(Call& call, const RequestShakeHeroMarketT& request, ResponseShakeHeroMarketT& answer) {
  HeroState& heroes = call.account.heroes;
  // A free shake has to wait out the interval, a paid one does not. Either of them restarts the
  // wait, as both set shakeTime.
  if (request.FreeShake) {
    Require(call.now >= heroes.shakeTime.AddSeconds(Constant::SoldierChangeTimeSec), PacketResult::ShakeTimeError);
  } else {
    Pay(call, MatterType::Jewel, Constant::SoldierChangePriceCarat);
  }
  StockShop(call);
  heroes.shakeTime = call.now;
  // tuple_cat turns the array into a tuple that can be assigned to the five fields. It compiles
  // only while there are exactly five offers.
  std::tie(answer.Unit1, answer.Unit2, answer.Unit3, answer.Unit4, answer.Unit5) = std::tuple_cat(heroes.offers);
  answer.ShakeTime = call.now.Ticks();
  answer.RemainJewel = Jewels(call);
}

void BuyHero(Call& call, const RequestBuyHeroT& request, ResponseBuyHeroT& answer) {
  HeroState& heroes = call.account.heroes;
  Require(HasIndex(heroes.offers, request.MarketID), PacketResult::NotForSale);
  // Takes the offer off the market and leaves 0, the mark of an empty place. The place stays empty
  // until the shop is stocked again.
  const int id = std::exchange(heroes.offers[request.MarketID], 0);
  const DBHero& hero = Found(call.tables.Get<DBHero>(id), PacketResult::NotForSale);
  // Every squad is checked, not just the current one, since the waiting room holds different
  // heroes depending on the squad. The smallest squad sets the limit.
  for (const auto& squad : heroes.squads) Require(!IsWaitingRoomFull(heroes, squad), PacketResult::NoHeroSlot);
  const bool inJewels = request.MarketID == kJewelOffer;
  Pay(call, inJewels ? MatterType::Jewel : MatterType::Medal, Rules::HeroPrice(hero, inJewels));

  answer.MarketID = request.MarketID;
  answer.HeroPK = GiveHero(call, id).uid;
  answer.HeroID = id;
  answer.RemainMedal = Balance(call, MatterType::Medal).ToString();
  answer.RemainJewel = Jewels(call);
  CountDeed(call, AchieveAction::BuyHero);
}

// The client has paid already, since the gold is its own.
void RaiseGoldLevel(Call& call, const RequestReinforceHeroFromGoldT& request, ResponseReinforceHeroFromGoldT& answer) {
  answer.HeroUID = request.HeroUID;
  Hero& hero = Found(FindHero(call.account, request.HeroUID), PacketResult::InvalidHeroUID);
  const DBHero& kind = Found(call.tables.Get<DBHero>(hero.id), PacketResult::InvalidHeroID);
  Require(request.Level <= Rules::GoldLevelCap(kind), PacketResult::WrongEnchantLevel);
  // A request for a level at or below the present one changes nothing and counts no deed; the
  // answer gives the level that the account really has.
  if (request.Level > hero.goldLevel) {
    // exchange stores the new level and hands back the old one, so going from 10 to 13 counts 3.
    const int gained = request.Level - std::exchange(hero.goldLevel, request.Level);
    CountDeed(call, AchieveAction::HeroUpgrade, gained);
  }
  answer.Level = hero.goldLevel;
}

void BuyDeckSlot(Call& call, const RequestBuyHeroSlotT&, ResponseBuyHeroSlotT& answer) {
  int& slots = call.account.heroes.deckSlots;
  Require(slots < Constant::MaxSoldierCount, PacketResult::MaxSlot);
  // Priced by the number of slots before the purchase, so this has to run before the increment.
  Pay(call, MatterType::Jewel, Rules::DeckSlotPrice(slots));
  answer.SlotAmonut = ++slots;
  answer.RemainJewel = Jewels(call);
}

void BuyWaitingSlot(Call& call, const RequestBuyHeroWaitSlotT&, ResponseBuyHeroWaitSlotT& answer) {
  int& slots = call.account.heroes.waitSlots;
  Require(slots < Constant::MaxHeroTeam, PacketResult::MaxSlot);
  // Costs the same however many slots there are, unlike a deck slot.
  Pay(call, MatterType::Jewel, Rules::kWaitingSlotPrice);
  answer.WaitSlotAmonut = ++slots;
  answer.RemainJewel = Jewels(call);
}

// A hero that is already where it should go stays there.
void MoveHero(Call& call, const RequestChangeHeroSlotT& request, ResponseChangeHeroSlotT& answer) {
  HeroState& heroes = call.account.heroes;
  Require(HasIndex(heroes.squads, request.SquadNum), PacketResult::InvalidSquadNum);
  Require(FindHero(call.account, request.HeroUID) != nullptr, PacketResult::InvalidHeroUID);
  std::vector<int>& squad = heroes.squads[request.SquadNum];
  const bool isMember = std::ranges::find(squad, request.HeroUID) != squad.end();
  // Any value but 1 asks for the hero to leave the squad.
  const bool joins = request.Use == 1;
  if (joins && !isMember) {
    Require(Count(squad) < heroes.deckSlots, PacketResult::NoHeroSlot);
    squad.push_back(request.HeroUID);
  } else if (!joins && isMember) {
    // The last member cannot leave, so this never empties a squad.
    Require(Count(squad) > 1, PacketResult::NotAllowEmptySquad);
    // A hero that leaves the squad goes to the waiting room and needs a free slot there.
    Require(!IsWaitingRoomFull(heroes, squad), PacketResult::NoHeroSlot);
    std::erase(squad, request.HeroUID);
  }
  answer.SquadNum = request.SquadNum;
  answer.HeroUID = request.HeroUID;
  answer.Use = request.Use;
}

void ChangeSquad(Call& call, const RequestChangeSquadT& request, ResponseChangeSquadT& answer) {
  // Other code indexes the squads with currentSquad without checking it, so a number out of range
  // must not be stored.
  Require(HasIndex(call.account.heroes.squads, request.SquadNum), PacketResult::InvalidSquadNum);
  call.account.heroes.currentSquad = answer.SquadNum = request.SquadNum;
}

}  // namespace

// Heroes reserved for the gacha are left out here; DrawHero lets them in by testing the flag
// itself.
bool IsRecruitable(const DBHero& hero) {
  return hero.Schooltype != SchoolType::None && hero.Type != ObjectType::None && !hero.IsBraveGachaOnly;
}

Hero& GiveHero(Call& call, int id) {
  // Checked before anything is written, so an unknown id reaches neither the collection nor the
  // owned heroes.
  Require(call.tables.Get<DBHero>(id) != nullptr, PacketResult::InvalidHeroID);
  call.account.heroes.collection.insert(id);
  return call.account.heroes.owned.emplace_back(Hero{.uid = call.account.NextUid(), .id = id});
}

// The pointer leads into the list of owned heroes and must not be kept while heroes are added,
// removed or reordered.
Hero* FindHero(Account& account, int uid) {
  const auto hero = std::ranges::find(account.heroes.owned, uid, &Hero::uid);
  return hero == account.heroes.owned.end() ? nullptr : &*hero;
}

void AddHeroes(Routes& routes) {
  routes.onNewAccount.push_back(GiveStartingDeck);
  routes.onNewAccount.push_back(StockShop);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(Collection);
  routes.On(ShakeMarket);
  routes.On(BuyHero);
  routes.On(RaiseGoldLevel);
  routes.On(BuyDeckSlot);
  routes.On(BuyWaitingSlot);
  routes.On(MoveHero);
  routes.On(ChangeSquad);
}

}  // namespace server

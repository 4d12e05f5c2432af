/*
 * Sells random heroes and artifacts for jewels or courage, gives a free hero draw by the day, and
 * turns a gauge of courage points into a hero. Draw settles the payment first, then checks for
 * room and rolls the prize. Paid draws fill the gauge, which CashInGauge spends on its own odds.
 */
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/ShopRules.h"
#include "protocol/Shop_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"
#include "server/features/Shop.h"

namespace server {
namespace {

using Rules::GachaKind;

constexpr Rules::GradeChance kGaugeOdds[] = {{5, 80}, {6, 20}};
constexpr int kMilesOfFreeDraw = 5;
constexpr int kBestArtifactGrade = 6;
// The client offers the free draw by its own calendar, which may be this far ahead of the server's.
constexpr int kHoursOfEarliestZone = 5;

// Takes each percentage off the roll until it drops below zero. With kGaugeOdds a roll of 79
// becomes -1 and gives grade 5, while 80 becomes 0, then -20, and gives grade 6.
int RollGrade(Random& random, std::span<const Rules::GradeChance> odds) {
  int roll = random.Next(100);
  for (const auto [grade, percent] : odds) {
    if ((roll -= percent) < 0) return grade;
  }
  // Reached when the percentages add up to too little for the roll. The list must not be empty.
  return odds.back().Grade;
}

// The grade is rolled before the kinds are listed, so the number of heroes in a grade does not
// change its chance.
const Hero& DrawHero(Call& call, std::span<const Rules::GradeChance> odds) {
  const int grade = RollGrade(call.random, odds);
  std::vector<int> kinds;
  for (const DBHero& hero : call.tables.GetAll<DBHero>()) {
    if (hero.Rank == grade && (hero.IsBraveGachaOnly || IsRecruitable(hero))) kinds.push_back(hero.Index);
  }
  Require(!kinds.empty(), PacketResult::InvalidHeroID);
  CountDeed(call, AchieveAction::BuyHero);
  return GiveHero(call, call.random.Pick(kinds));
}

const Item& DrawArtifact(Call& call) {
  const ItemState& items = call.account.items;
  // Artifacts outside a loadout lie in storage, so the smallest loadout decides. With 12 owned and
  // loadouts of 3 and 5, storage holds 9 or 7, and 10 slots leave room.
  for (const auto& loadout : items.loadouts) {
    Require(Count(items.owned) - Count(loadout) < items.storageSlots, PacketResult::NoItemSlot);
  }
  std::vector<int> lots;
  for (const DBItem& item : call.tables.GetAll<DBItem>()) {
    if (HasArtifactComing(call.account, item.Index)) continue;
    // One entry per lot weights the pick: rank 1 gets 6 lots, rank 6 gets 1, and a higher rank
    // would still get 1.
    lots.insert(lots.end(), std::max(1, kBestArtifactGrade + 1 - item.ItemRank), item.Index);
  }
  Require(!lots.empty(), PacketResult::NoNewItem);
  CountDeed(call, AchieveAction::ItemGet);
  return GiveItem(call, call.random.Pick(lots));
}

void TakeFreeDraw(Call& call) {
  ShopState& shop = call.account.shop;
  const DateTime nextDay = shop.freeGachaTime.Date().AddDays(1);
  Require(call.now.AddHours(kHoursOfEarliestZone) >= nextDay, PacketResult::AlreadyRewarded);
  // An early draw is booked on the day it belongs to. One taken at 19:30 is stored as the coming
  // midnight, so the next opens at 19:00 a day later; storing 19:30 would let it be repeated at
  // once.
  shop.freeGachaTime = std::max(call.now, nextDay);
  shop.unsettledJewels += kMilesOfFreeDraw * Rules::kJewelsPerMile;
}

void PayForDraw(Call& call, MatterType currency, const Rules::Gacha& gacha) {
  Require(currency == MatterType::Jewel || currency == MatterType::Courage, PacketResult::InvalidMatterType);
  Require(Balance(call, MatterType::CouragePoint) < Rules::GaugeSize(), PacketResult::MaxCourage);
  PayInShop(call, currency, gacha.Price);
  Gain(call, MatterType::CouragePoint, gacha.Points);
}

void Draw(Call& call, const RequestBuyInCourageShopT& request, ResponseBuyInCourageShopT& answer) {
  Require(request.ShopType < Rules::kGachaKinds, PacketResult::InvalidShopID);
  const auto kind = static_cast<GachaKind>(request.ShopType);
  const Rules::Gacha& gacha = Rules::GachaOf(kind);
  // Only heroes have a free draw. For another kind, None goes on to PayForDraw, which refuses it
  // as a currency.
  if (kind == GachaKind::Hero && request.Type == MatterType::None) {
    TakeFreeDraw(call);
  } else {
    PayForDraw(call, request.Type, gacha);
  }

  const auto award = [&](const auto& prize) {
    answer.ProductID = prize.id;
    answer.NewUID = prize.uid;
  };
  if (kind == GachaKind::Item) {
    award(DrawArtifact(call));
  } else {
    RequireRoomForHero(call.account);
    award(DrawHero(call, gacha.Odds));
  }

  const Wallet& wallet = call.account.wallet;
  answer.Type = request.Type;
  answer.ShopType = request.ShopType;
  answer.RemainJewel = wallet.jewels.ToInt();
  answer.ReaminCourage = wallet.courage.ToInt64();
  answer.RemainCouragePoint = wallet.couragePoints.ToInt();
  answer.RemainDailyGachaTime = call.account.shop.freeGachaTime.Ticks();
}

// Needs no room: a full gauge blocks the draws, so its prize is never refused.
void CashInGauge(Call& call, const RequestBuyCouragePointT&, ResponseBuyCouragePointT& answer) {
  answer.RemainCouragePoint = Pay(call, MatterType::CouragePoint, Rules::GaugeSize()).ToInt();
  const Hero& hero = DrawHero(call, kGaugeOdds);
  answer.HeroID = hero.id;
  answer.HeroUID = hero.uid;
}

}  // namespace

void AddGacha(Routes& routes) {
  routes.On(Draw);
  routes.On(CashInGauge);
}

}  // namespace server

/*
 * Sells the rows of the shop table and delivers what was bought. Most purchases pass through
 * TakeFromShelf, which checks and counts them, then through payment, and end either in the answer
 * or in the mailbox. Buffs keep a level instead of a count, and the free offers only set flags in
 * the stage state. Jewels spent through PayInShop gather in the account until the next snapshot
 * turns them into mileage, which buys rows of its own.
 */
#include "server/features/Shop.h"

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ShopRules.h"
#include "protocol/Shop_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kShopLetter = 2;
constexpr int kMileageLetter = 6;
// These share stage.medalFlags with the stage medals, whose flags are 1, 2, 4 and 8, so new values
// must not overlap.
constexpr int kFreeSpeedFlag = 64;
constexpr int kFreeGoldFlag = 128;

int Jewels(Call& call) {
  return Balance(call, MatterType::Jewel).ToInt();
}

const DBShop& RowOf(const Call& call, int index) {
  return Found(call.tables.Get<DBShop>(index), PacketResult::InvalidShopID);
}

bool IsSoldOut(const ShopState& shop, const DBShop& row) {
  // Looked up with find, so that a row never bought gets no entry of zero, which the snapshot
  // would list.
  const auto bought = shop.purchases.find(row.Index);
  return bought != shop.purchases.end() && Rules::IsSoldOut(row, bought->second);
}

// Counts one purchase of a row that is on sale in that currency.
const DBShop& TakeFromShelf(Call& call, int index, GoodsType currency) {
  const DBShop& row = RowOf(call, index);
  ShopState& shop = call.account.shop;
  Require(row.IsShow && row.GoodsType == currency, PacketResult::NotForSale);
  Require(!IsSoldOut(shop, row), PacketResult::SoldOut);
  ++shop.purchases[index];
  // True just for the purchase that uses up the limit; the next one is refused above.
  if (IsSoldOut(shop, row)) call.Notify(NotifyLimitShopBuyT{.ShopID = index});
  return row;
}

// Refuses the goods that have requests of their own: buffs and gold.
MatterType MatterOf(const DBShop& goods) {
  static const std::map<ShopItemType, MatterType> matters = {
      {ShopItemType::Dia, MatterType::Jewel},
      {ShopItemType::Courage, MatterType::Courage},
      {ShopItemType::Item, MatterType::Item_Artifact},
      {ShopItemType::HeroTransTicket, MatterType::HeroTransTicket},
      {ShopItemType::HeroTrans2Ticket, MatterType::HeroTransTicket2},
      {ShopItemType::Hero_Random, MatterType::Hero_Random},
      {ShopItemType::Hero_4GRandom, MatterType::Hero_4GRandom},
      {ShopItemType::Hero_5GRandom, MatterType::Hero_5GRandom},
      {ShopItemType::Hero_6GRandom, MatterType::Hero_6GRandom}};
  Require(matters.contains(goods.ShopItemType), PacketResult::NotForSale);
  return matters.at(goods.ShopItemType);
}

void MailGoods(Call& call, int title, const DBShop& goods, int count) {
  if (goods.ShopItemType != ShopItemType::Item) {
    return SendMail(call, title, MatterOf(goods), int64_t{goods.ItemValue} * count);
  }
  // An artifact is sent by its index instead of an amount, and count plays no part, since one
  // already owned or in the mail is refused.
  Require(!HasArtifactComing(call.account, goods.ItemTableIndex), PacketResult::AlreadySold);
  SendMail(call, title, MatterOf(goods), goods.ItemTableIndex);
}

void MailOrder(Call& call, int title, const DBShop& row) {
  if (!row.IsPackage) return MailGoods(call, title, row, 1);
  const auto& package = Found(call.tables.Get<DBShopPackage>(row.PackageIndex), PacketResult::InvalidShopID);
  // Parts are read straight from the table: neither their IsShow nor their own limits matter, and
  // a part that is itself a package is not unfolded.
  for (const auto [part, count] : Rules::PartsOf(package)) MailGoods(call, title, RowOf(call, part), count);
}

void BuyBuff(Call& call, const RequestBuyBuffT& request, ResponseBuyBuffT& answer) {
  const DBShop& row = RowOf(call, request.BuffID);
  const Rules::ShopBuff& buff = Found(Rules::ShopBuffOf(row), PacketResult::InvalidShopID);
  Require(row.IsShow, PacketResult::NotForSale);
  // The first purchase makes an entry at level 0. The price below is for the level held before, so
  // the step from 0 to 1 costs ShopBuffPrice(row, 0).
  int& level = call.account.shop.buffLevels[row.Index];
  Require(level < buff.Cap, PacketResult::MaxLevel);
  PayInShop(call, row.GoodsType == GoodsType::Medal ? MatterType::Medal : MatterType::Jewel,
            Rules::ShopBuffPrice(row, level));
  answer.BuffID = row.Index;
  answer.Level = ++level;
  answer.RemainJewel = Jewels(call);
  answer.RemainMedal = Balance(call, MatterType::Medal).ToString();
}

// The client has granted the goods already.
void SpendJewel(Call& call, const RequestSpendJewelT& request, ResponseSpendJewelT& answer) {
  const bool isGold = request.SpendType == Rules::kSpendOnGold;
  Require(isGold || request.SpendType == Rules::kSpendOnTripleSpeed, PacketResult::InvalidShopID);
  const BigInteger gold = ReportedGold(request.UpdateGold);

  // The request names only a kind of spending, so the price comes from the tables.
  const int index = isGold ? Constant::ShopFreeGoldProductIndex : Constant::ShopFreeSpeedProductIndex;
  PayInShop(call, MatterType::Jewel, TakeFromShelf(call, index, GoodsType::Dia).Price);
  // The reported total replaces the stored gold, for triple speed as well.
  call.account.stage.gold = gold;
  answer.SpendType = request.SpendType;
  answer.RemainJewel = Jewels(call);
}

void TakeFreeOffer(Call& call, const RequestFreeMovieT& request, ResponseFreeMovieT& answer) {
  // Exactly one flag passes: 192 is refused, and so are the flags of the stage medals.
  Require(request.Id == kFreeSpeedFlag || request.Id == kFreeGoldFlag, PacketResult::InvalidIndex);
  int& flags = call.account.stage.medalFlags;
  Require((flags & request.Id) == 0, PacketResult::AlreadyRewarded);
  // Flags 3 with offer 64 become 67, and a second claim then fails the test above.
  flags |= request.Id;
  answer.StageMedal = flags;
}

// What the answer cannot carry goes by mail.
void HandOver(Call& call, const DBShop& row, ResponseBuyInJewelShopT& answer) {
  const MatterType matter = row.IsPackage ? MatterType::Package : MatterOf(row);
  if (IsCurrency(matter)) {
    answer.ProductType = matter;
    answer.NewValue = Gain(call, matter, row.ItemValue).ToInt64();
  } else if (const int hero = row.ItemValue == 1 ? DrawTicketHero(call, matter) : 0) {
    RequireRoomForHero(call.account);
    answer.ProductType = MatterType::Hero;
    answer.HeroID = hero;
    answer.NewValue = GiveHero(call, hero).uid;
  } else {
    answer.ProductType = MatterType::Package;
    MailOrder(call, kShopLetter, row);
  }
}

void BuyForJewels(Call& call, const RequestBuyInJewelShopT& request, ResponseBuyInJewelShopT& answer) {
  const DBShop& row = TakeFromShelf(call, request.ShopID, GoodsType::Dia);
  PayInShop(call, MatterType::Jewel, row.Price);
  HandOver(call, row, answer);
  answer.RemainJewel = Jewels(call);
}

void BuyForMileage(Call& call, const RequestBuyMilesShopT& request, ResponseBuyMilesShopT& answer) {
  const DBShop& row = TakeFromShelf(call, request.ShopID, GoodsType::Mileage);
  answer.ShopID = row.Index;
  answer.RemainMiles = Pay(call, MatterType::Miles, row.Price).ToInt();
  // Goes by mail whatever it is, currencies included, unlike in HandOver.
  MailOrder(call, kMileageLetter, row);
}

// Only the snapshot can tell the client of a gain in mileage, so that is when it is credited.
int SettleMileage(Call& call) {
  int64_t& jewels = call.account.shop.unsettledJewels;
  const int64_t miles = jewels / Rules::kJewelsPerMile;
  // Keeps the rest for next time: at, say, 10 jewels a mile, 47 give 4 miles and leave 7.
  jewels %= Rules::kJewelsPerMile;
  return Gain(call, MatterType::Miles, miles).ToInt();
}

void ListTimedOffers(const Call& call, ResponseUserInfoT& snapshot) {
  for (const DBShop& row : call.tables.GetAll<DBShop>()) {
    if (row.Category != ShopCategory::TimeLtdShop || !row.IsShow || IsSoldOut(call.account.shop, row)) continue;
    Data_LimitShopT& offer = Append(snapshot.LimitShop);
    offer.ShopID = row.Index;
    // The coming midnight, so snapshots at different hours of a day name the same end.
    offer.EndDate = call.now.Date().AddDays(1).Ticks();
  }
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const ShopState& shop = call.account.shop;
  for (const auto& [row, level] : shop.buffLevels) {
    Data_BuffT& buff = Append(snapshot.BuffInfo);
    buff.BuffID = row;
    buff.Level = level;
  }
  for (const auto& [row, count] : shop.purchases) {
    Data_BuyCountInShopT& purchases = Append(snapshot.CountInCashShop);
    purchases.ShopID = row;
    purchases.Count = count;
  }
  snapshot.DailyGachaTime = shop.freeGachaTime.Ticks();
  snapshot.Miles = SettleMileage(call);
  ListTimedOffers(call, snapshot);
}

}  // namespace

void PayInShop(Call& call, MatterType currency, const BigInteger& price) {
  Pay(call, currency, price);
  // Counted after Pay, so that a refused payment earns no mileage.
  if (currency == MatterType::Jewel) call.account.shop.unsettledJewels += price.ToInt64();
}

bool HasArtifactComing(const Account& account, int id) {
  const auto holdsIt = [id](const Letter& letter) {
    // The type matters because in other letters the value can be an amount: 500 jewels must not
    // pass for artifact 500.
    return (letter.type == MatterType::Item || letter.type == MatterType::Item_Artifact) && letter.value == id;
  };
  return std::ranges::count(account.items.owned, id, &Item::id) > 0 ||
         std::ranges::any_of(account.rewards.mail, holdsIt);
}

void RequireRoomForHero(const Account& account) {
  const HeroState& heroes = account.heroes;
  for (const auto& squad : heroes.squads) {
    // With 30 heroes, 12 of them in the squad, 18 wait, and 18 slots are then full. This must run
    // before the hero is added; the smallest squad sets the tightest bound.
    Require(Count(heroes.owned) - Count(squad) < heroes.waitSlots, PacketResult::NoHeroSlot);
  }
}

void AddShop(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(BuyBuff);
  routes.On(SpendJewel);
  routes.On(TakeFreeOffer);
  routes.On(BuyForJewels);
  routes.On(BuyForMileage);
}

}  // namespace server

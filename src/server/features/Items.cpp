// Owning artifacts: their market, loadouts and storage, and raising, recovering and selling them.
#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ItemRules.h"
#include "data/Rules.h"
#include "protocol/Items_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kMarketStage = 50;
constexpr int kOfferCount = 6;
// How likely an artifact of each grade from 1 on is to be offered.
constexpr std::array kGradeWeights = {12, 10, 7, 5, 3, 2};

// The first or second element in which the artifact is priced; None when it has no second.
MatterType StoneOf(const DBItem& kind, int position) {
  const bool isListed = HasIndex(kind.ItemSellType, position) && kind.ItemSellType[position] != ElementalType::None;
  return isListed ? Rules::MatterOfElement(kind.ItemSellType[position]) : MatterType::None;
}

// Pays or gains `amount` of each of the artifact's elements, and returns their balances.
std::pair<int64_t, int64_t> MoveStones(decltype(Pay) move, Call& call, const DBItem& kind, int64_t amount) {
  // `move` is either Pay or Gain, which share a signature. An amount of 0 leaves the balances
  // alone but still returns them, which Reinforce relies on.
  const auto moveOne = [&](int position) -> int64_t {
    const MatterType stone = StoneOf(kind, position);
    return stone == MatterType::None ? 0 : move(call, stone, amount).ToInt64();
  };
  // The braces guarantee that the first element is moved before the second. An artifact with a
  // single element reports 0 for the second.
  return {moveOne(0), moveOne(1)};
}

Item& OwnedItem(Call& call, int uid) {
  return Found(FindItem(call.account, uid), PacketResult::InvalidItemUID);
}

const DBItem& KindOf(const Call& call, int id) {
  return Found(call.tables.Get<DBItem>(id), PacketResult::InvalidItemID);
}

void Describe(const Item& item, Data_ItemT& record) {
  record.ItemUID = item.uid;
  record.ItemID = item.id;
  record.Level = item.level;
}

// Whatever is not in the loadout lies in storage. A new artifact needs room beside every loadout,
// so BuyItem checks them all; MoveItem checks only the one that the artifact leaves.
void RequireStorageRoom(const ItemState& items, const std::vector<int>& loadout) {
  Require(Count(items.owned) - Count(loadout) < items.storageSlots, PacketResult::NoItemSlot);
}

void StockMarket(Call& call) {
  ItemState& items = call.account.items;
  std::vector<int> lots;
  for (const DBItem& kind : call.tables.GetAll<DBItem>()) {
    const bool isOwned = std::ranges::count(items.owned, kind.Index, &Item::id) > 0;
    // A rank outside 1 to 6 has no weight, so such an artifact is never put on the market here.
    if (isOwned || !HasIndex(kGradeWeights, kind.ItemRank - 1)) continue;
    // One entry per unit of weight: an artifact of grade 1 gets 12 lots, one of grade 6 gets 2.
    lots.insert(lots.end(), kGradeWeights[kind.ItemRank - 1], kind.Index);
  }
  items.offers.clear();
  while (!lots.empty() && Count(items.offers) < kOfferCount) {
    // Removes all lots of the artifact just drawn, so that it is not offered twice. When the lots
    // run out early, the market holds fewer than six offers.
    std::erase(lots, items.offers.emplace_back(call.random.Pick(lots)));
  }
  // Sorted by grade, lowest first; within a grade the order of the draw remains. The ids come
  // straight from the table, so KindOf finds each one.
  std::ranges::stable_sort(items.offers, {}, [&call](int id) { return KindOf(call, id).ItemRank; });
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  // A reference to the account's own state, so the offers that StockMarket adds below show up in
  // this same snapshot.
  const ItemState& items = call.account.items;
  // The client asks for the first offers when it announces the market, which a player can miss.
  if (items.offers.empty() && call.account.stage.best >= kMarketStage) StockMarket(call);
  for (const Item& item : items.owned) Describe(item, Append(snapshot.ItemInfo));
  for (int number = 0; number < Count(items.loadouts); ++number) {
    Data_ItemDeckT& loadout = Append(snapshot.ItemDeck);
    loadout.Deck = number;
    loadout.UsingItemUID = items.loadouts[number];
  }
  snapshot.CurrentItemDeck = items.currentLoadout;
  snapshot.ItemSlotAmount = items.slots;
  snapshot.ItemWaitSlotAmount = items.storageSlots;
  snapshot.ArtifactShakeTime = items.shakeTime.Ticks();
  snapshot.ArtifactMarketItemID = items.offers;
}

void ShakeMarket(Call& call, const RequestShakeItemMarketT& request, ResponseShakeItemMarketT& answer) {
  ItemState& items = call.account.items;
  Require(request.Category == MatterType::Item_Artifact, PacketResult::InvalidMatterType);
  if (request.FreeShake) {
    Require(call.now >= items.shakeTime.AddSeconds(Constant::ItemChangeTimeSec), PacketResult::ShakeTimeError);
  }
  // A free restock pays 0, which serves to read the jewel balance for the answer.
  answer.RemainJewel = Pay(call, MatterType::Jewel, request.FreeShake ? 0 : Rules::kItemRestockPrice).ToInt();
  StockMarket(call);
  // Nobody is to pay for an empty market, whereas a free restock may well come back with no
  // offers.
  Require(request.FreeShake || !items.offers.empty(), PacketResult::NoNewItem);
  // Paid restocks set the time as well, so they too put off the next free one.
  items.shakeTime = call.now;
  answer.Category = request.Category;
  answer.MarketInfo = items.offers;
  answer.ShakeTime = call.now.Ticks();
}

void BuyItem(Call& call, const RequestBuyItemInMarketT& request, ResponseBuyItemInMarketT& answer) {
  const ItemState& items = call.account.items;
  const DBItem& kind = KindOf(call, request.ItemID);
  Require(std::ranges::count(items.offers, kind.Index) > 0, PacketResult::NotForSale);
  // The player may switch to any loadout, so there must be room in storage whichever is in use.
  for (const auto& loadout : items.loadouts) RequireStorageRoom(items, loadout);
  // The price is due in full for each element: at 40, an artifact with two elements costs 40 of
  // both stones.
  std::tie(answer.RemainCost1, answer.RemainCost2) = MoveStones(Pay, call, kind, kind.ItemSellPrice());
  // GiveItem also strikes the artifact from the offers, so a repeated request is refused as not
  // for sale.
  Describe(GiveItem(call, kind.Index), Attach(answer.Reward));
  CountDeed(call, AchieveAction::ItemGet);
}

// Quick taps name the same level twice, so one that is reached already costs nothing.
void Reinforce(Call& call, const RequestReinforceItemT& request, ResponseReinforceItemT& answer) {
  Item& item = OwnedItem(call, request.ItemUid);
  const DBItem& kind = KindOf(call, item.id);
  Require(request.Level <= kind.ItemMaxLevel, PacketResult::MaxLevel);
  // Levels rise one at a time. At level 4 a request for 5 is carried out, one for 6 is refused,
  // and one for 4 or less is answered free of charge.
  Require(request.Level <= item.level + 1, PacketResult::WrongEnchantLevel);
  const bool rises = request.Level > item.level;
  // Priced by the level the artifact has now, so this must run before the level goes up.
  const int64_t price = rises ? Rules::ItemUpgradePrice(call.tables, kind.Category, kind.ItemRank, item.level) : 0;
  std::tie(answer.RemainCost1, answer.RemainCost2) = MoveStones(Pay, call, kind, price);
  answer.RemainCost1Type = StoneOf(kind, 0);
  answer.RemainCost2Type = StoneOf(kind, 1);
  if (rises) ++item.level;
  Describe(item, Attach(answer.Reward));
}

void Transcend(Call& call, const RequestTransItemT& request, ResponseTransItemT& answer) {
  Item& item = OwnedItem(call, request.ItemUID);
  const DBItem& kind = KindOf(call, item.id);
  // Transcending takes over where ordinary levels end, so it needs an artifact that has reached
  // MaxItemLevel.
  Require(item.level >= Constant::MaxItemLevel, PacketResult::LowLevel);
  const auto cost = Rules::TranscendCost(call.tables, kind, item.level);
  // Having no cost for the next level means that there is no such level.
  Require(cost.has_value(), PacketResult::MaxLevel);
  answer.RemainCourage = Pay(call, MatterType::Courage, cost->Courage).ToInt64();
  std::tie(answer.RemainMoney1, answer.RemainMoney2) = MoveStones(Pay, call, kind, cost->Stones);
  answer.ItemUID = item.uid;
  // Raised only after both payments, which were priced by the level before.
  answer.Level = ++item.level;
}

void Recover(Call& call, const RequestRecoverItemT& request, ResponseRecoverItemT& answer) {
  Item& item = OwnedItem(call, request.ItemUid);
  const DBItem& kind = KindOf(call, item.id);
  Require(item.level > 0, PacketResult::AlreadyRecovered);
  // exchange resets the level and passes on the old one, from which the refund is worked out.
  // Reading item.level afterwards would give 0.
  const auto invested = Rules::GoodsInvested(call.tables, kind, std::exchange(item.level, 0));
  Require(invested.has_value(), PacketResult::InvalidItemID);
  answer.ItemUid = item.uid;
  // The fee is taken before the refund is paid out. Courage and stones come back in the amounts
  // that GoodsInvested names, both through Gain.
  answer.RemainJewel = Pay(call, MatterType::Jewel, Rules::kItemRecoveryPrice).ToInt();
  answer.RemainCourage = Gain(call, MatterType::Courage, invested->Courage).ToInt64();
  std::tie(answer.RemainMoney1, answer.RemainMoney2) = MoveStones(Gain, call, kind, invested->Stones);
}

// The answer has no field for courage, so that of a transcended artifact has to be recovered first.
void Sell(Call& call, const RequestSellItemT& request, ResponseSellItemT& answer) {
  ItemState& items = call.account.items;
  // A copy, as the element is erased before its uid goes into the answer.
  const Item sold = OwnedItem(call, request.ItemUid);
  const DBItem& kind = KindOf(call, sold.id);
  // A level above MaxItemLevel can only come from Transcend, which also took courage.
  Require(sold.level <= Constant::MaxItemLevel, PacketResult::RecoverFirst_Item);
  // A sold artifact must vanish from every loadout. Unlike a squad of heroes, a loadout may end up
  // empty.
  for (auto& loadout : items.loadouts) std::erase(loadout, sold.uid);
  std::erase_if(items.owned, [&sold](const Item& item) { return item.uid == sold.uid; });
  answer.ItemUid = sold.uid;
  // The same price as in BuyItem, whatever the level. Stones spent on levels are not part of it;
  // Recover is what returns those.
  std::tie(answer.RemainCost1, answer.RemainCost2) = MoveStones(Gain, call, kind, kind.ItemSellPrice());
}

void BuyLoadoutSlot(Call& call, const RequestBuyItemSlotT&, ResponseBuyItemSlotT& answer) {
  int& slots = call.account.items.slots;
  Require(slots < Constant::MaxItemSlot, PacketResult::MaxSlot);
  // Depends on the number of slots before the purchase, so the increment has to follow.
  answer.RemainJewel = Pay(call, MatterType::Jewel, Rules::ItemSlotPrice(slots)).ToInt();
  answer.SlotAmonut = ++slots;
}

void BuyStorageSlot(Call& call, const RequestBuyItemWaitSlotT&, ResponseBuyItemWaitSlotT& answer) {
  int& slots = call.account.items.storageSlots;
  Require(slots < Constant::MaxItemStorageSlot, PacketResult::MaxSlot);
  // A fixed price, unlike that of a loadout slot. Storage slots belong to the account and serve
  // all loadouts alike.
  answer.RemainJewel = Pay(call, MatterType::Jewel, Constant::ItemStorageSlotPrice).ToInt();
  answer.WaitSlotAmount = ++slots;
}

void MoveItem(Call& call, const RequestChangeItemSlotT& request, ResponseChangeItemSlotT& answer) {
  ItemState& items = call.account.items;
  Require(HasIndex(items.loadouts, request.Deck), PacketResult::InvalidItemDeck);
  const int uid = OwnedItem(call, request.ItemUID).uid;
  std::vector<int>& loadout = items.loadouts[request.Deck];
  // Anything but 1 puts the artifact back into storage. Other loadouts are not looked at, so the
  // same artifact may be in several.
  if (request.Use == 1) {
    // A repeated move is an error here, whereas MoveHero accepts one and changes nothing.
    Require(std::ranges::count(loadout, uid) == 0, PacketResult::AlreadyUsingItem);
    Require(Count(loadout) < items.slots, PacketResult::NoItemSlot);
    loadout.push_back(uid);
  } else {
    // Checked while the artifact is still in the loadout. With 10 owned and 4 in it, storage holds
    // 6 and needs a seventh slot.
    RequireStorageRoom(items, loadout);
    // erase returns how many entries it removed; 0 means that the artifact was not in this
    // loadout.
    Require(std::erase(loadout, uid) > 0, PacketResult::AlreadyWaitingItem);
  }
  answer.ItemUID = uid;
  answer.Deck = request.Deck;
  answer.Use = request.Use;
}

void ChangeLoadout(Call& call, const RequestChangeItemDeckT& request, ResponseChangeItemDeckT& answer) {
  Require(HasIndex(call.account.items.loadouts, request.Deck), PacketResult::InvalidItemDeck);
  call.account.items.currentLoadout = answer.Deck = request.Deck;
}

}  // namespace

Item& GiveItem(Call& call, int id) {
  Require(call.tables.Get<DBItem>(id) != nullptr, PacketResult::InvalidItemID);
  call.account.items.collection.insert(id);
  // Struck out with 0 instead of removed, so the other offers keep their places. This goes for an
  // artifact from any source, so one won in a draw leaves the market too.
  std::ranges::replace(call.account.items.offers, id, 0);
  return call.account.items.owned.emplace_back(Item{.uid = call.account.NextUid(), .id = id});
}

// Leads into the list of owned artifacts, so it must not be kept while that list grows or shrinks.
Item* FindItem(Account& account, int uid) {
  const auto item = std::ranges::find(account.items.owned, uid, &Item::uid);
  return item == account.items.owned.end() ? nullptr : &*item;
}

void AddItems(Routes& routes) {
  // This hook does more than report: it can also stock an empty market, so taking a snapshot may
  // change the account.
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(ShakeMarket);
  routes.On(BuyItem);
  routes.On(Reinforce);
  routes.On(Transcend);
  routes.On(Recover);
  routes.On(Sell);
  routes.On(BuyLoadoutSlot);
  routes.On(BuyStorageSlot);
  routes.On(MoveItem);
  routes.On(ChangeLoadout);
}

}  // namespace server

#include "base/NotBuilt.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const ItemState& items = call.account.items;
  for (const Item& item : items.owned) {
    Data_ItemT& record = Append(snapshot.ItemInfo);
    record.ItemUID = item.uid;
    record.ItemID = item.id;
    record.Level = item.level;
  }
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

}  // namespace

Item& GiveItem(Call& call, int id) {
  Require(call.tables.Get<DBItem>(id) != nullptr, PacketResult::InvalidItemID);
  call.account.items.collection.insert(id);
  return call.account.items.owned.emplace_back(Item{.uid = call.account.NextUid(), .id = id});
}

Item* FindItem(Account& account, int uid) {
  const auto item = std::ranges::find(account.items.owned, uid, &Item::uid);
  return item == account.items.owned.end() ? nullptr : &*item;
}

void AddItems(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
  NotBuilt();
}

}  // namespace server

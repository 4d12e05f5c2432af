/*
 * Keeps the player's items: the owned ones, the current loadout, the storage beside it and the
 * market, with the set bonuses and element balances that depend on them. ItemStorageTotal is the
 * base from which SelectItemSquad derives List_ItemStorage by leaving out the current loadout. One
 * UID can have a record in the total and others in loadouts, so level changes and removals have to
 * reach them all. Active_SetSkill is a cache over the current loadout and has to be recounted when
 * that loadout changes, before the windows are redrawn.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/Rules.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "protocol/Items_generated.h"
#include "protocol/Read.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_ItemInfoWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

auto OfKind(int itemindex) {
  return [itemindex](const ItemPtr& item) { return item->DB->Index == itemindex; };
}

int CountPieces(const ItemList& items, int setindex) {
  const auto inSet = [setindex](const ItemPtr& item) { return item->DB && item->DB->SetNum == setindex; };
  return static_cast<int>(std::ranges::count_if(items, inSet));
}

// Works for the player and the duel enemy alike, as the caller passes both the cache and the
// equipped items. The old entry goes first, so a set without pieces leaves none behind.
void RecountSet(std::map<int, int>& activeSets, const ItemList& equipped, int setindex) {
  activeSets.erase(setindex);
  const auto* set = DBMgr::Inst().Get<DBSetItem>(setindex);
  const int pieces = CountPieces(equipped, setindex);
  if (!set || pieces == 0) return;
  const auto reached = [pieces](int needed) { return needed <= pieces; };
  // Counts the steps whose piece count is reached: with steps at 2, 4 and 6, five pieces give 2. A
  // single piece leaves an entry of 0, which differs from having no entry.
  activeSets[setindex] = static_cast<int>(std::ranges::count_if(set->SetItemCount, reached));
}

void RecountSets(PlayerMgr& player) {
  player.Active_SetSkill.clear();
  // Several pieces of one set repeat the same recount, which changes nothing, as each recount
  // starts afresh.
  for (const ItemPtr& item : player.List_ItemInventory()) player.SettingSetItemInfo(item->DB->SetNum);
}

struct Balance {
  ElementalType element;
  int64_t amount;
};

// Pairs the two amounts of an answer with the elements in which `item` is priced.
std::vector<Balance> Balances(const DBItem* item, int64_t first, int64_t second) {
  std::vector<Balance> balances;
  // An answer carries two amounts, so further prices are ignored, and a null item yields no
  // balances.
  for (int i = 0; item && i < std::min(Count(item->ItemSellType), 2); ++i) {
    // An amount belongs to a position in the price list, so a None in first place does not shift
    // the second amount forward.
    if (item->ItemSellType[i] != ElementalType::None)
      balances.push_back({item->ItemSellType[i], i == 0 ? first : second});
  }
  return balances;
}

void SetAndShow(PlayerMgr& player, Balance balance) {
  player.Elemental(balance.element, balance.amount);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->Elemental(balance.element, Util::ParseString(balance.amount));
}

// Returns the item's catalogue row; null when it is not owned.
const DBItem* SetLevel(const ItemList& records, int level) {
  // The records are separate objects, so each needs the new level or the storage and the loadouts
  // would disagree.
  for (const ItemPtr& record : records) record->ItemLevel = level;
  return records.empty() ? nullptr : records.front()->DB;
}

void RefreshHeroRows() {
  if (const auto window = Window<CGUI_HeroWin>()) window->RefreshRows();
}

void RefreshItemRows(CGUI_ItemWin& window) {
  window.RefreshRows();
  window.TopGroupDataSetting();
}

}  // namespace

void PlayerMgr::InitItem() {
  Item.clear();
  for (const DBItem& db : DBMgr::Inst().GetAll<DBItem>()) {
    ItemCellData& item = *Item.emplace_back(std::make_shared<ItemCellData>());
    item.Index = Count(Item) - 1;
    // Points into the catalogue, which has to outlive these records.
    item.DB = &db;
  }
  ItemSquadarr = {};
  ItemStorageTotal.clear();
  List_ItemStorage.clear();
  Active_SetSkill.clear();
  Active_PvpEnemy_SetSkill.clear();
}

ItemPtr PlayerMgr::SetItem(eItemListType type, int uid, int index, int level, int squadnum) {
  const auto* db = DBMgr::Inst().Get<DBItem>(index);
  // Index 0 stands for no item and is skipped quietly; other unknown indexes are logged. The
  // loadout number is checked for every list type, which is why it defaults to a valid 0.
  if (!db && index != 0) Debug::LogError(Format("There is no item {0}", index));
  if (!db || !HasIndex(ItemSquadarr, squadnum)) return nullptr;

  ItemList& list = type == eItemListType::Inventory ? ItemSquadarr[squadnum]
                   : type == eItemListType::Storage ? List_ItemStorage
                                                    : List_ItemShop;
  auto item = std::make_shared<ItemCellData>();
  // The position at the end of the list, taken before the record is appended.
  item->Index = Count(list);
  item->DB = db;
  item->UID = uid;
  item->ItemLevel = level;
  item->eListType = type;
  list.push_back(item);
  // Only storage records count as owned here; a loadout record is expected to have its partner in
  // the total already.
  if (type == eItemListType::Storage) ItemStorageTotal.push_back(item);
  return item;
}

ItemList PlayerMgr::ItemRecords(int uid) const {
  return RecordsWithUid(uid, ItemStorageTotal, List_ItemStorage, ItemSquadarr);
}

bool PlayerMgr::IsHaveItem(int itemindex) const {
  return std::ranges::any_of(ItemStorageTotal, OfKind(itemindex));
}

int64_t PlayerMgr::GetItemPrice(ItemType category, int itemTier, int itemLevel) const {
  return Rules::ItemUpgradePrice(DBMgr::Inst(), category, itemTier, itemLevel);
}

bool PlayerMgr::InputItem(int itemindex) {
  if (IsHaveItem(itemindex) || Count(List_ItemStorage) >= Max_Storage_Slot) return false;
  // Comes before the market entry is erased, so an unknown index costs the player no offer.
  if (!SetItem(eItemListType::Storage, 0, itemindex, 0)) return false;
  std::erase_if(List_ItemShop, OfKind(itemindex));
  if (const auto window = ShownWindow<CGUI_ItemWin>()) window->Refresh();
  RefreshHeroRows();
  return true;
}

void PlayerMgr::InputItemToShop(int itemindex) {
  SetItem(eItemListType::Shop, 0, itemindex, 0);
}

// The item is paid for, so it is kept even when the storage is over its limit.
void PlayerMgr::BuyShopItem(const NetCommon::ResponseBuyItemInMarket& response) {
  const auto& reward = NetCommon::OrEmpty(response.Reward());
  // The erased offer is the proof that the item was on the market; an answer that matches none
  // grants nothing.
  if (std::erase_if(List_ItemShop, OfKind(reward.ItemID())) == 0) return;
  SetItem(eItemListType::Storage, reward.ItemUID(), reward.ItemID(), reward.Level());
  RefreshHeroRows();
  if (const auto window = Window<CGUI_ItemWin>()) {
    RefreshItemRows(*window);
    window->ScrollSetting();
  }
}

void PlayerMgr::MoveItemToDestList(eItemListType eDestList, ItemPtr celldata) {
  celldata->eListType = eDestList;
  if (eDestList == eItemListType::Shop) {
    List_ItemShop.push_back(celldata);
  } else {
    const bool equip = eDestList == eItemListType::Inventory;
    // References into the live lists: equipping moves from the storage to the current loadout, and
    // any target but Inventory or Shop moves the other way. ItemStorageTotal is untouched, as
    // ownership does not change.
    ItemList& from = equip ? List_ItemStorage : List_ItemInventory();
    ItemList& to = equip ? List_ItemInventory() : List_ItemStorage;
    RemoveByUid(from, celldata->UID);
    celldata->Index = Count(to);
    to.push_back(celldata);
    CheckMaxItemCount();
  }
  // A move can only affect the set of the moved item, so one recount is enough. It has to follow
  // the list changes.
  SettingSetItemInfo(celldata->DB->SetNum);
  if (const auto window = Window<CGUI_ItemWin>()) {
    window->RemoveAtCell(celldata->UID);
    RefreshItemRows(*window);
  }
  RefreshHeroRows();
}

void PlayerMgr::SelectItemSquad(int num) {
  if (!HasIndex(ItemSquadarr, num)) return;
  // List_ItemInventory() resolves through this number, so it has to be set before the storage and
  // the sets are derived.
  NowItemSquardNum = num;
  List_ItemStorage = Without(ItemStorageTotal, List_ItemInventory());
  RecountSets(*this);
}

void PlayerMgr::MoveItemSquadSlot(int num) {
  SelectItemSquad(num);
  if (const auto window = Window<CGUI_ItemWin>()) window->Refresh();
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->ScrollSetting(SoldierScrollType::Soldier);
}

void PlayerMgr::CheckMaxItemCount() {
  const int held = Count(List_ItemInventory()) + Count(List_ItemStorage);
  // The record only rises: selling items later does not lower it.
  if (held > m_Max_Item_Count) MaxItemCount(held);
}

void PlayerMgr::SettingSetItemInfo(int setindex) {
  RecountSet(Active_SetSkill, List_ItemInventory(), setindex);
}

void PlayerMgr::SettingEnemySetItemInfo(int setindex) {
  RecountSet(Active_PvpEnemy_SetSkill, PvpEnemyItem, setindex);
}

int PlayerMgr::GetHaveSetItemCnt(int setindex) const {
  return CountPieces(List_ItemInventory(), setindex);
}

bool PlayerMgr::SetItemHaveCheck(int itemindex) const {
  return std::ranges::any_of(List_ItemInventory(), OfKind(itemindex));
}

void PlayerMgr::SetRemainCost(int itemid, int64_t remaincost1, int64_t remaincost2) {
  // Stores the balances without touching the HUD, unlike SetAndShow.
  for (const auto [element, amount] : Balances(DBMgr::Inst().Get<DBItem>(itemid), remaincost1, remaincost2)) {
    Elemental(element, amount);
  }
}

void PlayerMgr::SetRemainCost(NetCommon::MatterType type, int64_t remaincost) {
  Elemental(Rules::ElementOfMatter(type), remaincost);
}

void PlayerMgr::SetRemainCostAndRemoveItem(int uid, int64_t remaincost1, int64_t remaincost2) {
  // Looked up before the removal, because the prices come from the item's catalogue row; the
  // shared pointer keeps the record alive.
  const ItemPtr sold = FindByUid(ItemStorageTotal, uid);
  // The item may be equipped in loadouts other than the current one, so all of them are searched.
  for (ItemList& loadout : ItemSquadarr) RemoveByUid(loadout, uid);
  RemoveByUid(ItemStorageTotal, uid);
  RemoveByUid(List_ItemStorage, uid);
  // Needed even when the sale breaks up a set of the current loadout, whose bonus would otherwise
  // stay active.
  RecountSets(*this);
  if (!sold) return;
  for (Balance balance : Balances(sold->DB, remaincost1, remaincost2)) SetAndShow(*this, balance);
}

// Unlike in a sale, an amount of 0 says that the balance has not changed.
void PlayerMgr::SetRecoveryCost(int uid, int64_t remaincost1, int64_t remaincost2) {
  // Recovery puts the item back to level 0 in every record; an item that is not owned gives null
  // and so no balances.
  const DBItem* item = SetLevel(ItemRecords(uid), 0);
  for (Balance balance : Balances(item, remaincost1, remaincost2)) {
    if (balance.amount != 0) SetAndShow(*this, balance);
  }
}

void PlayerMgr::AboveItem(int uid, int level, int64_t remain1, int64_t remain2) {
  // For an item that is not owned the balances stay as they are, though the fade below still
  // plays.
  if (const DBItem* item = SetLevel(ItemRecords(uid), level)) SetRemainCost(item->Index, remain1, remain2);
  if (const auto window = Window<CGUI_ItemWin>(); window && TransWndCheck == 1) window->StartAboveFade();
  if (const auto detail = Window<CGUI_ItemInfoWin>(); detail && TransWndCheck == 2) detail->StartAboveFade();
}

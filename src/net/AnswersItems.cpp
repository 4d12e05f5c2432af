// Answers about artifacts, their market and the loadouts.
#include "app/CNGUIManager.h"
#include "core/Constant.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "protocol/Items_generated.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

using namespace NetCommon;
using engine::Analytics::Retention;

namespace {

// Without the window nothing is lost: the handlers store their data in PlayerMgr first.
void RefreshItemWindow() {
  if (const auto window = Window<CGUI_ItemWin>()) window->Refresh();
}

// Some artifacts change what the jobs cost and pay.
void RefreshJobRows() {
  if (const auto window = Window<CGUI_QuestWin>()) window->RefreshRows();
}

void TakeOffers(const ResponseShakeItemMarket& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Emptied before the refill, since the ids below are added one at a time and would otherwise
  // follow the old offers.
  player.List_ItemShop.clear();
  // Counted from the shake time in the answer and not from its arrival, so a slow connection does
  // not push the next change back. A shake at 12:00 with an interval of 3600 seconds would give
  // 13:00.
  player.ItemChangeTime = DateTime(answer.ShakeTime()).AddSeconds(Constant::ItemChangeTimeSec);
  // Whatever the category, the paid refresh has been charged.
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
  if (answer.Category() != MatterType::Item_Artifact) return;
  for (const int id : OrEmpty(answer.MarketInfo())) player.InputItemToShop(id);
}

// After a refusal the door rises on the old offers.
void OnShakeItemMarket(const ResponseShakeItemMarket& answer) {
  // The offers are replaced before the door rises, so that it reveals the new ones.
  if (!Refused(answer.Result())) TakeOffers(answer);
  if (const auto window = ShownWindow<CGUI_ItemWin>()) window->ResetItemDoor();
}

void OnBuyItemInMarket(const ResponseBuyItemInMarket& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // The id is needed several times below: for the two balances, the popup and the owned mark.
  const int id = OrEmpty(answer.Reward()).ItemID();
  Retention("BuyItem");
  player.BuyShopItem(answer);
  // The two balances come without their types, so the item's id is passed along with them.
  // OnReinforceItem gets the types in its answer and stores each balance by type.
  player.SetRemainCost(id, answer.RemainCost1(), answer.RemainCost2());
  // The purchase and both balances are stored before the window is refreshed and the popup opens
  // over it.
  RefreshItemWindow();
  player.OpenGetHeroPopUp(id, false);
  player.RefreshHaveItem(id);
  CNGUIManager::GetInstance().RefreshUIElement();
}

void OnReinforceItem(const ResponseReinforceItem& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const Data_Item& reward = OrEmpty(answer.Reward());
  Retention("ReinforceItem");
  // The level in the answer is the new level, not a step, and it goes to each record of the
  // artifact so that the lists agree.
  for (const ItemPtr& record : player.ItemRecords(reward.ItemUID())) record->ItemLevel = reward.Level();
  player.SetRemainCost(answer.RemainCost1Type(), answer.RemainCost1());
  player.SetRemainCost(answer.RemainCost2Type(), answer.RemainCost2());
  if (const auto window = Window<CGUI_ItemWin>()) window->RefreshRows();
  CNGUIManager::GetInstance().RefreshUIElement();
}

void OnBuyItemSlot(const ResponseBuyItemSlot& answer) {
  Retention("BuyItemSlot");
  // The answer gives the new total, so it is assigned and not added. Taking the same answer twice
  // would change nothing.
  PlayerMgr::Inst().Max_Inventory_Slot = answer.SlotAmonut();
  TakeJewelBalance(answer.RemainJewel());
  RefreshItemWindow();
}

// Works like OnBuyItemSlot for the storage limit, again with a total instead of an increase.
void OnBuyItemWaitSlot(const ResponseBuyItemWaitSlot& answer) {
  Retention("BuyItemWaitSlot");
  PlayerMgr::Inst().Max_Storage_Slot = answer.WaitSlotAmount();
  TakeJewelBalanceAndJobCover(answer.RemainJewel());
  RefreshItemWindow();
}

void OnChangeItemSlot(const ResponseChangeItemSlot& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Use 1 equips, and other values take off. The artifact is looked up in the list it leaves: the
  // storage when equipping, the inventory when taking off. If it is not there, nothing moves.
  const bool equips = answer.Use() == 1;
  // The pointer is a copy, so the artifact stays alive while it passes from one list to the other.
  if (const ItemPtr item =
          FindByUid(equips ? player.List_ItemStorage : player.List_ItemInventory(), answer.ItemUID())) {
    player.MoveItemToDestList(equips ? eItemListType::Inventory : eItemListType::Storage, item);
  }
  RefreshJobRows();
}

// Jewels, courage and the two item balances are stored before any window or display is refreshed,
// so none of them draws an old amount.
void OnRecoverItem(const ResponseRecoverItem& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  Retention("RecoverItem");
  player.Dia(answer.RemainJewel());
  player.Brave = answer.RemainCourage();
  player.SetRecoveryCost(answer.ItemUid(), answer.RemainMoney1(), answer.RemainMoney2());
  RefreshItemWindow();
  RefreshJobRows();
  CNGUIManager::GetInstance().RefreshUIDia();
  CNGUIManager::GetInstance().RefreshUIBrave();
  CNGUIManager::GetInstance().RefreshUIElement();
}

void OnSellItem(const ResponseSellItem& answer) {
  // One call stores both balances and removes the artifact, as the balances are tied to its uid.
  PlayerMgr::Inst().SetRemainCostAndRemoveItem(answer.ItemUid(), answer.RemainCost1(), answer.RemainCost2());
  if (const auto window = Window<CGUI_ItemWin>()) {
    // The row is taken out of the window after the artifact has left the player's lists. The
    // remaining rows and the top group are then drawn from the new state.
    window->RemoveAtCell(answer.ItemUid());
    window->RefreshRows();
    window->TopGroupDataSetting();
  }
  RefreshJobRows();
  CNGUIManager::GetInstance().RefreshUIElement();
}

void OnTransItem(const ResponseTransItem& answer) {
  Retention("TransItem");
  PlayerMgr::Inst().Brave = answer.RemainCourage();
  // Sets the new level together with the two balances, which belong to the artifact given by its
  // uid. Courage is a balance of its own and is stored separately.
  PlayerMgr::Inst().AboveItem(answer.ItemUID(), answer.Level(), answer.RemainMoney1(), answer.RemainMoney2());
  CNGUIManager::GetInstance().RefreshUIBrave();
  CNGUIManager::GetInstance().RefreshUIElement();
  RefreshJobRows();
}

// The answer carries no list of artifacts, just the deck, so the switch is made from data the
// player already holds.
void OnChangeItemDeck(const ResponseChangeItemDeck& answer) {
  PlayerMgr::Inst().MoveItemSquadSlot(answer.Deck());
}

}  // namespace

// The market refresh is the one handler here that also runs on a refusal, because the door has to
// rise again in either case.
void AddItemAnswers(AnswerTable& table) {
  table.Always(OnShakeItemMarket);
  table.OnSuccess(OnBuyItemInMarket);
  table.OnSuccess(OnReinforceItem);
  table.OnSuccess(OnBuyItemSlot);
  table.OnSuccess(OnBuyItemWaitSlot);
  table.OnSuccess(OnChangeItemSlot);
  table.OnSuccess(OnRecoverItem);
  table.OnSuccess(OnSellItem);
  table.OnSuccess(OnTransItem);
  table.OnSuccess(OnChangeItemDeck);
}

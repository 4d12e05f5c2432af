/*
 * Shows the inventory, the storage or the market offers in one shared scroll view. ShowList
 * switches between them: it sets the state and the controls, sorts the storage if that is wanted,
 * empties the view, then refills it together with the counters. The lists belong to PlayerMgr and
 * are sorted there in place, so a list position noted before a sort may afterwards mean another
 * artifact.
 */
#include "ui/items/CGUI_ItemWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "data/ItemRecords.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/MarketDoor.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

// The order matters: a toggle's place here is the loadout number sent to the server and looked up
// in ShowCurrentLoadout.
constexpr std::array kLoadoutToggles = {"Item_One", "Item_Two", "Item_Three"};

// Compares rank, then level, then catalogue number. Descending, (3, 12, 1) comes before (3, 10,
// 7), then (2, 20, 9). Full ties come out in the reverse of their former order, because the whole
// list is turned round after the stable sort.
void ScrollSorting(ItemList& items, bool descending) {
  const auto worth = [](const ItemPtr& item) {
    return std::tuple(item->DB->ItemRank, item->ItemLevel, item->DB->Index);
  };
  std::ranges::stable_sort(items, {}, worth);
  if (descending) std::ranges::reverse(items);
}

void RefreshHeroRows() {
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RefreshRows();
}

}  // namespace

void CGUI_ItemWin::Init() {
  INGUIWin::Init();
  MemScroll = Find<GUITestScrollView>("Scroll");
  OnClick("Item_Back_Btn", &CGUI_ItemWin::OnClickBackBtn);
  OnClick("Item_Storage_Btn", &CGUI_ItemWin::OnClickStorageBtn);
  OnClick("Item_Sort_Btn", &CGUI_ItemWin::OnClickSortBtn);
  for (int loadout = 0; loadout < Count(kLoadoutToggles); ++loadout) {
    OnClick(kLoadoutToggles[loadout], [this, loadout] { ChangeSquad(loadout); });
  }
  BindPurchases();
}

void CGUI_ItemWin::Open() {
  INGUIWin::Open();
  ItemDoor->Rest();
  ResetFade();
  ShowList(eItemWindowState::Inventory);
  PlayerMgr& player = PlayerMgr::Inst();
  for (const ItemPtr& item : player.List_ItemInventory()) player.SettingSetItemInfo(item->DB->SetNum);
  player.AddBackEvent({this, &CGUI_ItemWin::Close});
}

void CGUI_ItemWin::Close() {
  // The door and the main window may both be absent here, so each is tested before use.
  if (ItemDoor) ItemDoor->Rest();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetActiveElementalGroup(false);
  // Closing can happen from the storage or the market, where this action is still registered
  // beside the one from Open.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemWin::BackInventory});
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemWin::Close});
  INGUIWin::Close();
}

void CGUI_ItemWin::ScrollSetting() {
  if (!MemInit) return;
  PlayerMgr& player = PlayerMgr::Inst();
  // A record can be in several of the player's lists, so it is told which one shows it.
  const auto fill = [this](const ItemList& items, eItemListType type, const std::string& emptyKey) {
    for (const ItemPtr& item : items) item->eListType = type;
    MemScroll->Fill(items);
    // The notice needs both an empty list and a text; without a key it stays hidden.
    Show("Item_Empty", items.empty() && !emptyKey.empty());
    if (!emptyKey.empty()) SetKey("Item_Empty_Label", emptyKey);
  };
  switch (m_Item_Wnd_State) {
    case eItemWindowState::Inventory:
      // The inventory is sorted on each fill and from high to low, whatever the sort button says.
      // The storage is sorted in ShowList instead, so a plain refill keeps its order.
      ScrollSorting(player.List_ItemInventory(), true);
      fill(player.List_ItemInventory(), eItemListType::Inventory, "인벤토리장비없음");
      break;
    case eItemWindowState::Storage:
      fill(player.List_ItemStorage, eItemListType::Storage, "장비헬프2");
      break;
    case eItemWindowState::Shop:
      fill(player.List_ItemShop, eItemListType::Shop, "");
      break;
  }
  RefreshHeroRows();
}

void CGUI_ItemWin::RefreshRows() {
  if (!MemInit) return;
  // Redraws the rows already there; additions to or removals from the player's lists need
  // ScrollSetting.
  MemScroll->UpdateAllCellData();
  RefreshHeroRows();
}

void CGUI_ItemWin::RemoveAtCell(int uid) {
  if (!MemInit) return;
  // Works on a copy of the rows on display, not on the player's list. An unknown UID changes
  // nothing.
  GUITestScrollView::Cells cells = MemScroll->GetListData();
  std::erase_if(cells, [uid](const auto& cell) { return static_cast<const ItemCellData&>(*cell).UID == uid; });
  MemScroll->Fill(cells);
  // The full refill brings up the notice for an empty list. It reads the player's list again, so a
  // record not yet removed from there would reappear.
  if (cells.empty()) ScrollSetting();
}

void CGUI_ItemWin::TopGroupDataSetting() {
  if (!MemInit) return;
  const PlayerMgr& player = PlayerMgr::Inst();
  const std::string stored = Format("{0}/{1}", Count(player.List_ItemStorage), player.Max_Storage_Slot);
  SetText("Item_Storage_Btn_Title", Format("{0}\n({1})", LanguageM::GetTextValue("창고"), stored));
  SetText("Item_Storage_Label", stored);
  SetText("Item_Inventory_Slot_Label",
          Format("{0}/{1}", Count(player.List_ItemInventory()), player.Max_Inventory_Slot));
  SetKey("Item_Sort_Btn_Label", m_Item_Sort_Descending ? "높은성급순" : "낮은성급순");
  Show("Arrow_Down", m_Item_Sort_Descending);
  Show("Arrow_Up", !m_Item_Sort_Descending);
  ShowCurrentLoadout();
}

void CGUI_ItemWin::Refresh() {
  ScrollSetting();
  TopGroupDataSetting();
}

// Changes the buttons and the back key, but not yet the list.
void CGUI_ItemWin::SetState(eItemWindowState state) {
  using enum eItemWindowState;
  m_Item_Wnd_State = state;
  Show("Inventory_Group", state == Inventory);
  Show("Item_Storage_BG", state != Inventory);
  Show("Item_Sort_Btn", state == Storage);
  Show("Item_Buy_Btn", state != Storage);
  Show("Item_Buy_Title", state != Shop);
  Show("Restock_Caption", state == Shop);
  Show("List_Title", state != Inventory);
  SetKey("List_Title", state == Shop ? "장비구입" : "창고");

  const Action back(this, &CGUI_ItemWin::BackInventory);
  // In the storage and the market, back leads to the inventory. Once there, that action is
  // withdrawn, so it no longer stands before the Close action added by Open.
  if (state == Inventory) {
    PlayerMgr::Inst().RemoveBack(back);
  } else {
    PlayerMgr::Inst().AddBackEvent(back);
  }
}

// Shows that list from its top.
void CGUI_ItemWin::ShowList(eItemWindowState state) {
  // The state comes first because ScrollSetting picks its list by it. Emptying the view before the
  // refill is what brings it to the top; Refresh alone does not do that.
  SetState(state);
  if (state == eItemWindowState::Storage) ScrollSorting(PlayerMgr::Inst().List_ItemStorage, m_Item_Sort_Descending);
  MemScroll->RemoveAll();
  Refresh();
}

void CGUI_ItemWin::ShowCurrentLoadout() {
  Find<engine::Toggle>(kLoadoutToggles.at(PlayerMgr::Inst().NowItemSquardNum))->On(true);
}

void CGUI_ItemWin::OnClickStorageBtn() {
  // Taps are ignored while the door is shown, so the list cannot be switched behind it.
  if (ItemDoor->IsShown()) return;
  PlayerMgr::Inst().PlayMidAnimation();
  ShowList(eItemWindowState::Storage);
}

void CGUI_ItemWin::OnClickSortBtn() {
  if (ItemDoor->IsShown()) return;
  PlayerMgr::Inst().PlayMidAnimation();
  // Flipped before ShowList, which sorts by this flag. Naming the storage outright fits, as
  // SetState shows this button in no other state.
  m_Item_Sort_Descending = !m_Item_Sort_Descending;
  ShowList(eItemWindowState::Storage);
}

void CGUI_ItemWin::OnClickBackBtn() {
  PlayerMgr::Inst().PlayMidAnimation();
  if (m_Item_Wnd_State == eItemWindowState::Inventory) {
    Close();
  } else {
    BackInventory();
  }
}

void CGUI_ItemWin::BackInventory() {
  ShowList(eItemWindowState::Inventory);
}

// The toggles follow the answer, not the tap.
void CGUI_ItemWin::ChangeSquad(int loadout) {
  // Puts the light back on the current loadout before asking. With loadout 0 current, a tap on the
  // third toggle lights the first again and requests 2.
  ShowCurrentLoadout();
  NetworkManager::Inst().RequestChangeItemSquad(loadout);
}

// What the equipment window sells: new offers behind the market's door, more places, and transcendence.
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "ui/common/Countdown.h"
#include "ui/common/MarketDoor.h"
#include "ui/common/Shortage.h"
#include "ui/common/SlotEffect.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/items/ItemTrade.h"

namespace {

// Raises the title while the countdown is shown; a free restock puts it back at the origin.
constexpr Vec3 Item_Change_Title_Pos{0, 12.2f, 0};

TimeSpan UntilFreeRestock() {
  return PlayerMgr::Inst().ItemChangeTime - PlayerMgr::Inst().GameTime;
}

// Zero counts as free, and so does any time already past.
bool IsRestockFree() {
  return UntilFreeRestock() <= TimeSpan();
}

// Tells the player, under that title, when every place has been bought.
bool CheckPlaceForSale(bool inStorage, const std::string& title) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Inventory and storage have separate limits, and reaching the limit ends the sale.
  const bool isForSale = inStorage ? player.Max_Storage_Slot < Constant::MaxItemStorageSlot
                                   : player.Max_Inventory_Slot < Constant::MaxItemSlot;
  if (!isForSale) player.ShowNotice(title, LanguageM::GetTextValue("슬롯최대"));
  return isForSale;
}

// In real time, and called off when the door is put at rest.
void WaitBehind(MarketDoor& door, float seconds, Action then) {
  engine::Tween::Delay(door.Owner(), seconds, std::move(then)).RealTime();
}

}  // namespace

void CGUI_ItemWin::BindPurchases() {
  ItemDoor = Find<MarketDoor>("ItemDoor");
  ItemTrans_Fade = Find<engine::Sprite>("ItemTrans_Fade");
  // The path tells this button from the Item_Buy_Btn in the rows.
  OnClick("Top_Group/Item_Buy_Btn", &CGUI_ItemWin::OnClickBuyBtn);
  OnClick("Item_Inventory_Slot_Btn", [this] { OnClickSlotBtn(ItemWinBtnType::Inventory); });
  OnClick("Item_Storage_Slot_Btn", [this] { OnClickSlotBtn(ItemWinBtnType::Storage); });
  OnClick("SlotAdd_Popup/Buy_Btn", &CGUI_ItemWin::OnClickSlotBuyBtn);
  OnClick("SlotAdd_Popup/Cancle_Btn", &CGUI_ItemWin::ItemWndPopUpClose);
  OnClick("ItemTrans_PopUp/Above_Btn", &CGUI_ItemWin::OnClickTransPopUpBtn);
  OnClick("ItemTrans_PopUp/Cancel_Btn", &CGUI_ItemWin::CloseTransPopUp);
}

// Countdown and title matter only among the offers, so the other states leave at once.
void CGUI_ItemWin::Update() {
  if (m_Item_Wnd_State != eItemWindowState::Shop) return;
  SetText("Item_Buy_Time", IsRestockFree() ? "" : CountdownText(UntilFreeRestock()));
  Find("Item_Change_Title")->LocalPosition(IsRestockFree() ? Vec3{} : Item_Change_Title_Pos);
}

// One button with three meanings: from the inventory it goes to the offers, among the offers it
// restocks at once when that is free, and otherwise it asks for the price. A door that is still
// showing blocks it, so that no second change starts behind the first.
void CGUI_ItemWin::OnClickBuyBtn() {
  if (!IsShown() || ItemDoor->IsShown()) return;
  PlayerMgr::Inst().PlayMidAnimation();
  if (m_Item_Wnd_State == eItemWindowState::Inventory) {
    SetState(eItemWindowState::Shop);
    MoveDoor();
  } else if (m_Item_Wnd_State == eItemWindowState::Shop && IsRestockFree()) {
    MoveDoorAndShakeItem(true);
  } else if (m_Item_Wnd_State == eItemWindowState::Shop) {
    ItemWndPopUpOpen(ItemWinBtnType::Change, "장비교체설명", Rules::kItemRestockPrice);
  }
}

// Swaps the rows out of sight. The caller has already set the new state, so ScrollSetting builds
// the list for it; the door lifts only after that.
void CGUI_ItemWin::MoveDoor() {
  const auto reveal = [this] {
    MemScroll->RemoveAll();
    ScrollSetting();
    SoundMgr::Inst().PlayOneShot(SoundType::door_end);
    ItemDoor->Lift();
  };
  ItemDoor->Drop([this, reveal] { WaitBehind(*ItemDoor, 0.5f, reveal); });
}

// The request leaves when the door is down. Nothing here lifts it again: that is left to
// ResetItemDoor, which rebuilds the rows first.
void CGUI_ItemWin::MoveDoorAndShakeItem(bool isFree) {
  ItemDoor->Drop(
      [isFree] { NetworkManager::Inst().RequestShakeItemMarket(NetCommon::MatterType::Item_Artifact, isFree); });
}

void CGUI_ItemWin::ResetItemDoor() {
  SoundMgr::Inst().PlayOneShot(SoundType::door_end);
  MemScroll->RemoveAll();
  Refresh();
  // The rows are already new at this point; the second only keeps the door down a little longer.
  WaitBehind(*ItemDoor, 1, [this] { ItemDoor->Lift(); });
}

void CGUI_ItemWin::OnClickSlotBtn(ItemWinBtnType place) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  const bool inStorage = place == ItemWinBtnType::Storage;
  if (!CheckPlaceForSale(inStorage, "슬롯구매")) return;
  ItemWndPopUpOpen(place, inStorage ? "창고슬롯구매" : "장비슬롯구매",
                   inStorage ? Constant::ItemStorageSlotPrice : Rules::ItemSlotPrice(player.Max_Inventory_Slot));
}

void CGUI_ItemWin::ItemWndPopUpOpen(ItemWinBtnType goods, std::string questionKey, int price) {
  // The popup is shared by both kinds of place and the restock, so its buy button reads this to
  // know what was asked. The price passed in is only shown, not kept.
  m_OnOffer = goods;
  SetText("PopUp_Info_Label", LanguageM::Format(questionKey, price));
  SetText("PopUp_Price_Label", ToText(price));
  SetKey("PopUp_Buy_Label", goods == ItemWinBtnType::Change ? "교체" : "구매");
  Show("SlotAdd_Popup");
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemWin::ItemWndPopUpClose});
}

void CGUI_ItemWin::ItemWndPopUpClose() {
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemWin::ItemWndPopUpClose});
  Hide("SlotAdd_Popup");
}

void CGUI_ItemWin::OnClickSlotBuyBtn() {
  PlayerMgr::Inst().PlayMidAnimation();
  if (m_OnOffer == ItemWinBtnType::Change) {
    BuyRestock();
  } else {
    BuyPlace();
  }
}

void CGUI_ItemWin::BuyRestock() {
  PlayerMgr& player = PlayerMgr::Inst();
  // Closed first, because closing also calls ClosePopup, which could take down the shortage
  // message opened below.
  ItemWndPopUpClose();
  if (player.Dia() >= Rules::kItemRestockPrice) return MoveDoorAndShakeItem(false);
  ShowJewelShortage("상점 리스트 교체", ShortageWords::Question);
}

// Only the server checks the jewels, and the effect does not wait for it.
void CGUI_ItemWin::BuyPlace() {
  const bool inStorage = m_OnOffer == ItemWinBtnType::Storage;
  // Tested again at the moment of buying, although OnClickSlotBtn tested before the popup opened.
  // A refusal leaves the popup open.
  if (!CheckPlaceForSale(inStorage, "슬롯구입")) return;
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  if (inStorage) {
    NetworkManager::Inst().RequestBuyItemWaitSlot();
  } else {
    NetworkManager::Inst().RequestBuyItemSlot();
  }
  ItemWndPopUpClose();
  // The effect plays at the label of the place that was bought.
  PlaySlotEffect(Find(inStorage ? "Item_Storage_Label" : "Item_Inventory_Slot_Label")->Position());
}

void CGUI_ItemWin::SettingTransPopUpAndOpen(ItemPtr record) {
  // A tint that is not clear means that a flash is still running or fading, and the artifact's
  // level may be about to change on screen.
  if (!record || ItemTrans_Fade->Tint.a != 0) return;
  const auto cost = Rules::TranscendCost(DBMgr::Inst(), *record->DB, record->ItemLevel);
  if (!cost) return;
  // Kept for the confirm button, which works out the cost afresh through Transcend.
  ItemTrans_CellData = record;
  ShowGoods(Find("ItemTrans_PopUp"), *record->DB, *cost);
  Show("ItemTrans_PopUp");
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemWin::CloseTransPopUp});
}

void CGUI_ItemWin::OnClickTransPopUpBtn() {
  if (ItemTrans_CellData) Transcend(*ItemTrans_CellData, TransWindow::List);
  // This does not call ClosePopup, so a shortage message from Transcend stays open.
  CloseTransPopUp();
}

void CGUI_ItemWin::CloseTransPopUp() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemWin::CloseTransPopUp});
  Hide("ItemTrans_PopUp");
}

void CGUI_ItemWin::StartAboveFade() {
  // The rows are redrawn at the peak, where the white hides the change.
  if (MemInit) PlayTranscendFlash(ItemTrans_Fade, {this, &CGUI_ItemWin::RefreshRows});
}

void CGUI_ItemWin::ResetFade() {
  // Also lifts the block in SettingTransPopUpAndOpen, which a flash cut short would otherwise
  // leave in place.
  ItemTrans_Fade->Tint.a = 0;
}

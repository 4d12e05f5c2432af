// What the detail window does with an owned artifact: selling, transcending, recovering its materials and moving it.
#include "base/Format.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/ItemCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/Shortage.h"
#include "ui/items/CGUI_ItemInfoWin.h"
#include "ui/items/ItemTrade.h"

// The ItemInfo_ buttons for selling, transcending and recovering only open the shared popup, whose
// own buttons confirm. Moving has no confirmation. The recovery price is the same for every
// artifact, so its label is set once here.
void CGUI_ItemInfoWin::BindActions() {
  OnClick("ItemInfo_Btn_Sell", &CGUI_ItemInfoWin::OnClickSellBtn);
  OnClick("ItemInfo_Btn_Above", &CGUI_ItemInfoWin::OnClickAboveBtn);
  OnClick("ItemInfo_Btn_Recovery", &CGUI_ItemInfoWin::OnClickRecoveryBtn);
  OnClick("ItemInfo_Btn_Move", &CGUI_ItemInfoWin::OnClickMoveBtn);
  OnClick("Sell_Btn", &CGUI_ItemInfoWin::OnClickPopUpSellBtn);
  OnClick("Above_Btn", &CGUI_ItemInfoWin::OnClickPopUpAboveBtn);
  OnClick("Recorvery_Btn", &CGUI_ItemInfoWin::OnClickPopUpRecoveryBtn);
  OnClick("Cancle_Btn", &CGUI_ItemInfoWin::SlotClose);
  SetText("Recorvery_Price_Label", ToText(Rules::kItemRecoveryPrice));
}

void CGUI_ItemInfoWin::OnClickSellBtn() {
  const DBItem& item = *m_CellData->DB;
  const auto invested = Rules::GoodsInvested(DBMgr::Inst(), item, m_CellData->ItemLevel);
  if (!invested) return;
  // Only the courage comes from what was invested; the stones are the artifact's sale price.
  ShowGoods(MemWin, item, {.Stones = item.ItemSellPrice(), .Courage = invested->Courage});
  OpenPopUp("Sell_Btn", "장비판매안내", "돌려받을 재료");
}

void CGUI_ItemInfoWin::OnClickAboveBtn() {
  const auto cost = Rules::TranscendCost(DBMgr::Inst(), *m_CellData->DB, m_CellData->ItemLevel);
  if (!cost) return;
  ShowGoods(MemWin, *m_CellData->DB, *cost);
  OpenPopUp("Above_Btn", "장비초월안내", "초월재료");
}

void CGUI_ItemInfoWin::OnClickRecoveryBtn() {
  // Jewels are tested before anything opens, so the confirm handler sends its request without
  // another test.
  if (PlayerMgr::Inst().Dia() < Rules::kItemRecoveryPrice) return ShowJewelShortage("슬롯구매");
  const auto invested = Rules::GoodsInvested(DBMgr::Inst(), *m_CellData->DB, m_CellData->ItemLevel);
  if (!invested) return;
  ShowGoods(MemWin, *m_CellData->DB, *invested);
  OpenPopUp("Recorvery_Btn", "재료회수안내", "돌려받을 재료");
}

// A stored artifact is equipped and an equipped one is stored; the last argument of the request is
// 1 for equipping and 0 for storing. A refusal returns early and leaves the window open under the
// notice. Only the current loadout needs room here.
void CGUI_ItemInfoWin::OnClickMoveBtn() {
  if (m_ListType == eItemListType::Storage) {
    if (!EquipItem(*m_CellData)) return;
  } else if (m_ListType == eItemListType::Inventory) {
    if (!CheckStorageRoom(PlayerMgr::Inst().NowItemSquardNum)) return;
    NetworkManager::Inst().RequestChangeItemSlot(m_CellData->UID, 0);
  }
  Close();
}

// One popup serves three questions, so exactly one confirm button may be visible: the one named by
// `confirmButton`.
void CGUI_ItemInfoWin::OpenPopUp(std::string_view confirmButton, std::string infoKey, std::string captionKey) {
  for (const std::string_view button : {"Sell_Btn", "Above_Btn", "Recorvery_Btn"})
    Show(button, button == confirmButton);
  SetKey("PopUp_Title_Label", m_CellData->DB->ItemName);
  SetKey("Slot_Info_Label", std::move(infoKey));
  SetKey("Need_Price", std::move(captionKey));
  Show("ItemInfo_PopUp");
  // HidePopUp removes this back event by the same pair of object and method, so the two must
  // match.
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_ItemInfoWin::SlotClose});
}

void CGUI_ItemInfoWin::OnClickPopUpSellBtn() {
  NetworkManager::Inst().RequestSellItem(m_CellData->UID);
  Close();
}

void CGUI_ItemInfoWin::OnClickPopUpRecoveryBtn() {
  NetworkManager::Inst().RequestRecoverItem(m_CellData->UID);
  Close();
}

void CGUI_ItemInfoWin::OnClickPopUpAboveBtn() {
  // Transcend may open a shortage message, which is why HidePopUp follows and not SlotClose. The
  // window stays open, unlike after a sale, so that StartAboveFade can refill it.
  Transcend(*m_CellData, TransWindow::Detail);
  HidePopUp();
}

// Unlike SlotClose, this leaves a message about a shortage open.
void CGUI_ItemInfoWin::HidePopUp() {
  Hide("ItemInfo_PopUp");
  PlayerMgr::Inst().RemoveBack({this, &CGUI_ItemInfoWin::SlotClose});
}

void CGUI_ItemInfoWin::SlotClose() {
  HidePopUp();
  PlayerMgr::Inst().ClosePopup();
}

void CGUI_ItemInfoWin::StartAboveFade() {
  PlayTranscendFlash(Find<engine::Sprite>("ItemInfo_Fade"), [this] {
    // Tested at the peak and not at the start, since the player has a second in which to close the
    // window or turn to something else.
    const bool showsListedItem = IsShown() && !m_isCollection && m_PrevItemIndex == -1;
    if (showsListedItem) SettingWndData(m_ListType, m_Item_Index, m_List_Index);
  });
}

#pragma once

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"

namespace engine {
class Sprite;
}

class GUITestScrollView;
class MarketDoor;

// The artifacts: the current loadout, the storage and the market take turns in one list.
class CGUI_ItemWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Item_Win";

  // The lists (CGUI_ItemWin.cpp). None of the redrawing does anything before the first opening.

  void Init() override;
  void Open() override;
  void Close() override;
  // Fills the list anew.
  void ScrollSetting();
  // Redraws the rows, and those of the heroes, whose stats depend on them.
  void RefreshRows();
  void RemoveAtCell(int uid);
  // Redraws the counters.
  void TopGroupDataSetting();
  // Both the list and the counters.
  void Refresh();

  // The market, more places, and transcending (ItemWinPurchases.cpp)

  void Update() override;
  // Enters the market, or restocks it from within.
  void OnClickBuyBtn();
  // Ends a restock, whether or not it was granted.
  void ResetItemDoor();
  void SettingTransPopUpAndOpen(ItemPtr record);
  void StartAboveFade();

 private:
  enum class eItemWindowState { Inventory, Storage, Shop };
  // What the confirmation popup sells: a place in the loadouts or in the storage, or new offers.
  enum class ItemWinBtnType { Inventory, Storage, Change };

  void SetLocalizing() override { Refresh(); }
  void SetState(eItemWindowState state);
  void ShowList(eItemWindowState state);
  void ShowCurrentLoadout();
  void OnClickStorageBtn();
  void OnClickSortBtn();
  void OnClickBackBtn();
  void BackInventory();
  void ChangeSquad(int loadout);

  void BindPurchases();
  void MoveDoor();
  void MoveDoorAndShakeItem(bool isFree);
  void OnClickSlotBtn(ItemWinBtnType place);
  void ItemWndPopUpOpen(ItemWinBtnType goods, std::string questionKey, int price);
  void ItemWndPopUpClose();
  void OnClickSlotBuyBtn();
  void BuyRestock();
  void BuyPlace();
  void OnClickTransPopUpBtn();
  void CloseTransPopUp();
  void ResetFade();

  eItemWindowState m_Item_Wnd_State = eItemWindowState::Inventory;
  bool m_Item_Sort_Descending = true;
  ItemWinBtnType m_OnOffer = ItemWinBtnType::Storage;
  ItemPtr ItemTrans_CellData;
  Ref<GUITestScrollView> MemScroll;
  Ref<MarketDoor> ItemDoor;
  Ref<engine::Sprite> ItemTrans_Fade;
};

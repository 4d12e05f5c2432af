#pragma once

#include <string>

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"

struct DBItem;
struct DBSetItem;

// One artifact in detail, with its set and all that can be done to it. Whoever opens it fills it with SettingWndData.
class CGUI_ItemInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ItemInfo_Win";

  // What it shows (CGUI_ItemInfoWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  // The artifact at that position of one of the player's lists, if there is one.
  void SettingWndData(eItemListType listType, int itemIndex, int listIndex);
  // An artifact of the catalogue. In the codex its set shows as if none of it were worn.
  void SettingWndData(int itemIndex, bool isCollection);

  // What it does (ItemInfoActions.cpp)

  void StartAboveFade();

 private:
  void ShowRecord();
  void ShowButtons(bool shown);
  void SettingSetItemInfo(const DBItem& item);
  bool ShowsWornPieces() const;
  std::string SetBonusText(const DBSetItem& set) const;
  void OnClickSetItemIcon(int itemIndex);
  void SetInfoClose();

  void BindActions();
  void OnClickSellBtn();
  void OnClickAboveBtn();
  void OnClickRecoveryBtn();
  void OnClickMoveBtn();
  void OpenPopUp(std::string_view confirmButton, std::string infoKey, std::string captionKey);
  void OnClickPopUpSellBtn();
  void OnClickPopUpAboveBtn();
  void OnClickPopUpRecoveryBtn();
  void HidePopUp();
  void SlotClose();

  ItemPtr m_CellData;
  int m_Item_Index = 0;
  int m_List_Index = 0;
  eItemListType m_ListType = eItemListType::Inventory;
  // The artifact to return to from the other pieces of its set; -1 when it is the one shown.
  int m_PrevItemIndex = -1;
  bool m_isCollection = false;
};

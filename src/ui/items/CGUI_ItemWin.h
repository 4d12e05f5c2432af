#pragma once

#include "app/INGUIWin.h"

// The artifacts: loadouts, storage and market.
class CGUI_ItemWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Item_Win";

  void Init() override;
  void ScrollSetting();
  void Refresh();
  void RefreshRows();
  void RemoveAtCell(int uid);
  void TopGroupDataSetting();
  void StartAboveFade();
  void OnClickBuyBtn();
};

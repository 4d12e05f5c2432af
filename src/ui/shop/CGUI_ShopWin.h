#pragma once

#include "app/INGUIWin.h"

enum class ShopCategory;

// The shop tab.
class CGUI_ShopWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ShopWin";

  void Init() override;
  void RefreshMileage();
  void ScrollRefresh();

  // The shop row in the purchase popup.
  int m_PopUp_DB_Index = 0;
  void SetMoveSpeedBuy();
  void SetMoveCashBuy();
  void SetMove(ShopCategory category);
  void RefreshRows();
};

#include "ui/shop/CGUI_ShopWin.h"

#include "base/NotBuilt.h"

void CGUI_ShopWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ShopWin::RefreshMileage() {
  NotBuilt();
}

void CGUI_ShopWin::ScrollRefresh() {
  NotBuilt();
}

void CGUI_ShopWin::SetMoveSpeedBuy() {
  NotBuilt();
}

void CGUI_ShopWin::SetMoveCashBuy() {
  NotBuilt();
}

void CGUI_ShopWin::SetMove(ShopCategory) {
  NotBuilt();
}

void CGUI_ShopWin::RefreshRows() {
  NotBuilt();
}

#include "ui/items/CGUI_ItemWin.h"

#include "base/NotBuilt.h"

void CGUI_ItemWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ItemWin::ScrollSetting() {
  NotBuilt();
}

void CGUI_ItemWin::Refresh() {
  NotBuilt();
}

void CGUI_ItemWin::RefreshRows() {
  NotBuilt();
}

void CGUI_ItemWin::RemoveAtCell(int) {
  NotBuilt();
}

void CGUI_ItemWin::TopGroupDataSetting() {
  NotBuilt();
}

void CGUI_ItemWin::StartAboveFade() {
  NotBuilt();
}

void CGUI_ItemWin::OnClickBuyBtn() {
  NotBuilt();
}

#include "ui/items/CGUI_ItemWin.h"

#include "base/NotBuilt.h"

void CGUI_ItemWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ItemWin::ScrollSetting() {
  NotBuilt();
}

#include "ui/items/CGUI_ItemInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_ItemInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ItemInfoWin::StartAboveFade() {
  NotBuilt();
}

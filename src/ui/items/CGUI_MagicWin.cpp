#include "ui/items/CGUI_MagicWin.h"

#include "base/NotBuilt.h"

void CGUI_MagicWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_MagicWin::RefreshRows() {
  NotBuilt();
}

void CGUI_MagicWin::SettingMagicPage(int) {
  NotBuilt();
}

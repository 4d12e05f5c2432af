#include "ui/heroes/CGUI_HeroWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_HeroWin::SettingSoldierBarrackNewIcon(bool) {
  NotBuilt();
}

void CGUI_HeroWin::ScrollSetting(SoldierScrollType) {
  NotBuilt();
}

void CGUI_HeroWin::RefreshRows() {
  NotBuilt();
}

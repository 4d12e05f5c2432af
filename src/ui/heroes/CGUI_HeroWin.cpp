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

void CGUI_HeroWin::ScrollSettingOption(SoldierScrollType) {
  NotBuilt();
}

void CGUI_HeroWin::OnClickHeroDeck() {
  NotBuilt();
}

void CGUI_HeroWin::ClearPassiveBtn() {
  NotBuilt();
}

void CGUI_HeroWin::RemoveRow(int) {
  NotBuilt();
}

void CGUI_HeroWin::RefreshLevelUpCovers() {
  NotBuilt();
}

void CGUI_HeroWin::RefreshUpgrades() {
  NotBuilt();
}

void CGUI_HeroWin::SetHeroSlotLabel() {
  NotBuilt();
}

void CGUI_HeroWin::SetBarrackLimitLabel() {
  NotBuilt();
}

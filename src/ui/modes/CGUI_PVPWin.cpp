#include "ui/modes/CGUI_PVPWin.h"

#include "base/NotBuilt.h"

void CGUI_PVPWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_PVPWin::SettingEnemyHpBar(int, float) {
  NotBuilt();
}

void CGUI_PVPWin::OpenForceQuitPopup() {
  NotBuilt();
}

void CGUI_PVPWin::SettingHiddenMagic(int) {
  NotBuilt();
}

void CGUI_PVPWin::SettingEnemyMagic() {
  NotBuilt();
}

void CGUI_PVPWin::SettingLeagueTab() {
  NotBuilt();
}

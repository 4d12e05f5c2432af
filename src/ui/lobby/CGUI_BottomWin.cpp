#include "ui/lobby/CGUI_BottomWin.h"

#include "base/NotBuilt.h"

void CGUI_BottomWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

int CGUI_BottomWin::GetNowBottomTab() const {
  NotBuilt();
  return {};
}

void CGUI_BottomWin::SetHeroTabNewIcon(bool) {
  NotBuilt();
}

void CGUI_BottomWin::ChangeWindowPotion(int) {
  NotBuilt();
}

void CGUI_BottomWin::SettingTutorialCover(bool) {
  NotBuilt();
}

void CGUI_BottomWin::TouchTab(Ref<engine::Object>) {
  NotBuilt();
}

void CGUI_BottomWin::PlayNowAni(int) {
  NotBuilt();
}

void CGUI_BottomWin::SettingClassRoomNewIcon(bool) {
  NotBuilt();
}

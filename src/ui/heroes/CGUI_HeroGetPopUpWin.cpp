#include "ui/heroes/CGUI_HeroGetPopUpWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroGetPopUpWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_HeroGetPopUpWin::SettingWndForHero(int) {
  NotBuilt();
}

void CGUI_HeroGetPopUpWin::SettingWndForItem(int) {
  NotBuilt();
}

#include "ui/heroes/CGUI_HeroInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_HeroInfoWin::HeroInfoDia(const std::string&) {
  NotBuilt();
}

void CGUI_HeroInfoWin::HeroInfoMedal(const std::string&) {
  NotBuilt();
}

void CGUI_HeroInfoWin::LevelUpCheckCover() {
  NotBuilt();
}

void CGUI_HeroInfoWin::SettingForTutorial() {
  NotBuilt();
}

void CGUI_HeroInfoWin::SettingHeroInfomation(HeroPtr) {
  NotBuilt();
}

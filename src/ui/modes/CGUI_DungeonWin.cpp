#include "ui/modes/CGUI_DungeonWin.h"

#include "base/NotBuilt.h"

void CGUI_DungeonWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_DungeonWin::SetDatDungeonTimeLabel(const std::string&) {
  NotBuilt();
}

void CGUI_DungeonWin::SetDungeonNameActive(bool, const std::string&) {
  NotBuilt();
}

void CGUI_DungeonWin::OpenReword(bool) {
  NotBuilt();
}

void CGUI_DungeonWin::QuitBattle() {
  NotBuilt();
}

void CGUI_DungeonWin::ScrollSetting(DungeonScrollType, int, int) {
  NotBuilt();
}

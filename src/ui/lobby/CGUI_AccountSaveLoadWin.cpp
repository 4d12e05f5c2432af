#include "ui/lobby/CGUI_AccountSaveLoadWin.h"

#include "base/NotBuilt.h"

void CGUI_AccountSaveLoadWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_AccountSaveLoadWin::SettingSaveCode() {
  NotBuilt();
}

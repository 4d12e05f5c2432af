#include "ui/lobby/CGUI_MenuWin.h"

#include "base/NotBuilt.h"

void CGUI_MenuWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_MenuWin::SetGoogleBtnLabel() {
  NotBuilt();
}

void CGUI_MenuWin::LogOutReload() {
  NotBuilt();
}

void CGUI_MenuWin::CheckNewIconActivity() {
  NotBuilt();
}

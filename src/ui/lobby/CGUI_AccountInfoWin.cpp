#include "ui/lobby/CGUI_AccountInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_AccountInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_AccountInfoWin::ChangeNickname(int64_t) {
  NotBuilt();
}

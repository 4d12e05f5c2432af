#include "ui/rewards/CGUI_RebirthWin.h"

#include "base/NotBuilt.h"

void CGUI_RebirthWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_RebirthWin::FailRebirth() {
  NotBuilt();
}

void CGUI_RebirthWin::RebirthBellComplete(const NetCommon::ResponseRevival&) {
  NotBuilt();
}

void CGUI_RebirthWin::ChangeIconInitialSkin() {
  NotBuilt();
}

#include "ui/lobby/CGUI_OfflineWin.h"

#include "base/NotBuilt.h"

void CGUI_OfflineWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_OfflineWin::SetLabel(const std::string&, const std::string&, const std::string&, int) {
  NotBuilt();
}

void CGUI_OfflineWin::SetGetDia(const std::string&) {
  NotBuilt();
}

void CGUI_OfflineWin::OpenReward() {
  NotBuilt();
}

#include "ui/lobby/CGUI_ClassRoomWin.h"

#include "base/NotBuilt.h"

void CGUI_ClassRoomWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ClassRoomWin::CheckBraveCoinForChangeBtnAni() {
  NotBuilt();
}

void CGUI_ClassRoomWin::OnOffDungeonEventIcon(bool) {
  NotBuilt();
}

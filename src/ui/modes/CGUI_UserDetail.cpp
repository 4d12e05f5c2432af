#include "ui/modes/CGUI_UserDetail.h"

#include "base/NotBuilt.h"

void CGUI_UserDetail::Init() {
  INGUIWin::Init();
  NotBuilt();
}

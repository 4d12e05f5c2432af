#include "ui/rewards/CGUI_MailWin.h"

#include "base/NotBuilt.h"

void CGUI_MailWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

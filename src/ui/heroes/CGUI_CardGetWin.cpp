#include "ui/heroes/CGUI_CardGetWin.h"

#include "base/NotBuilt.h"

void CGUI_CardGetWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

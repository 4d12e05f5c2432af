#include "ui/heroes/CGUI_CardGetInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_CardGetInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

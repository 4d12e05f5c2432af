#include "ui/items/CGUI_MagicInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_MagicInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

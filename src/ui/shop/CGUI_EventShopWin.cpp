#include "ui/shop/CGUI_EventShopWin.h"

#include "base/NotBuilt.h"

void CGUI_EventShopWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

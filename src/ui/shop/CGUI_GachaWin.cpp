#include "ui/shop/CGUI_GachaWin.h"

#include "base/NotBuilt.h"

void CGUI_GachaWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_GachaWin::UpdateBraveGachaBonusGuage() {
  NotBuilt();
}

void CGUI_GachaWin::EndDraw() {
  NotBuilt();
}

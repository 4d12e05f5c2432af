#include "tutorial/CGUI_VedanTextPopupWin.h"

#include "base/NotBuilt.h"

void CGUI_VedanTextPopupWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

/*
 * Runs the common window setup, then calls NotBuilt.
 */
#include "ui/lobby/CGUI_BossWarnig.h"

#include "base/NotBuilt.h"

void CGUI_BossWarnig::Init() {
  INGUIWin::Init();
  NotBuilt();
}

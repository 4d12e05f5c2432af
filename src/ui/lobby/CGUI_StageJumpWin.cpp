/*
 * Runs the INGUIWin setup first when the jump overlay is initialised.
 */
#include "ui/lobby/CGUI_StageJumpWin.h"

#include "base/NotBuilt.h"

void CGUI_StageJumpWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

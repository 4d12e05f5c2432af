/*
 * Runs the common window setup of INGUIWin before anything of its own.
 */
#include "ui/lobby/CGUI_RetroTimeWin.h"

#include "base/NotBuilt.h"

void CGUI_RetroTimeWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

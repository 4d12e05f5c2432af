#include "ui/lobby/CGUI_HelpWin.h"

#include "app/CNGUIManager.h"
#include "base/NotBuilt.h"

void CGUI_HelpWin::Init() {
  INGUIWin::Init();
}

void CGUI_HelpWin::Close() {
  INGUIWin::Close();
}

void CGUI_HelpWin::OpenHelpWin(HelpPageType) {
  NotBuilt();
}

void ShowHelp(HelpPageType type) {
  OpenWindow<CGUI_HelpWin>();
  if (const auto help = Window<CGUI_HelpWin>()) help->OpenHelpWin(type);
}

#include "ui/rewards/CGUI_QuestWin.h"

#include "base/NotBuilt.h"

void CGUI_QuestWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_QuestWin::Reset() {
  NotBuilt();
}

void CGUI_QuestWin::ScrollSetting() {
  NotBuilt();
}

void CGUI_QuestWin::RefreshRows() {
  NotBuilt();
}

#include "ui/rewards/CGUI_QuestInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_QuestInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

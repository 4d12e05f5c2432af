#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_TutorialWin::SettingTutorialDoorActive(bool) {
  NotBuilt();
}

bool CGUI_TutorialWin::ProgressTutorialForBackBtn() {
  NotBuilt();
  return {};
}

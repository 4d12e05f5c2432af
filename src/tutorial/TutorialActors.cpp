#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::SettingTutorialDoorActive(bool) {
  NotBuilt();
}

void CGUI_TutorialWin::ClearObj() {
  NotBuilt();
}

#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::PlayBikeSkill() {
  NotBuilt();
}

void CGUI_TutorialWin::PlayBombSkill() {
  NotBuilt();
}

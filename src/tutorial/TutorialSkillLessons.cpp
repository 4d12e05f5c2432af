#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::ProgressSkill() {
  NotBuilt();
}

void CGUI_TutorialWin::ProgressGiveHero() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickSkilBtn() {
  NotBuilt();
}

#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::ProgressQuest() {
  NotBuilt();
}

void CGUI_TutorialWin::ProgressReward() {
  NotBuilt();
}

void CGUI_TutorialWin::ProgressMedal() {
  NotBuilt();
}

void CGUI_TutorialWin::ProgressRebirth() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickQuestBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickQuestStartBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickHeroInfoOpenBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickMedalBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickEvolveTabBtn() {
  NotBuilt();
}

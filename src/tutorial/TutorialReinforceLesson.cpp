#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::ProgressReinforceHero() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickHeroTapBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickQuestTapBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickUpgradeMaskTouchArea() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickQuestMaskTouchArea() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickHeroUpgradeBtn() {
  NotBuilt();
}

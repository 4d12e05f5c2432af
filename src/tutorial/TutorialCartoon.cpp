#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::ProgressIntro() {
  NotBuilt();
}

void CGUI_TutorialWin::PlayTutorialFade() {
  NotBuilt();
}

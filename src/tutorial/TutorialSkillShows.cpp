// Two canned skill shows for the tutorial's scenes. They hurt nobody: the magic's own shows, started without a cast.
#include "battle/magic/MagicShows.h"
#include "tutorial/CGUI_TutorialWin.h"

void CGUI_TutorialWin::PlayBikeSkill() {
  magic::ChargeBikes();
}

void CGUI_TutorialWin::PlayBombSkill() {
  // High above the field; all ten places change their order.
  magic::RainBombs({.Height = 7.5f, .Shuffled = 10, .RealTime = true});
}

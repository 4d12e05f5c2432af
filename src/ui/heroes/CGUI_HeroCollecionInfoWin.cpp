#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroCollecionInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

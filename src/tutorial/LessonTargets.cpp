/*
 * Looks up the lessons' targets in other windows afresh at each call and stores none of them. A
 * missing window or list gives a null row, and without the tab bar the cover call does nothing.
 */
#include "tutorial/LessonTargets.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/heroes/HeroCell.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/QuestCell.h"

Ref<HeroCell> FirstHeroRow() {
  const auto heroes = Window<CGUI_HeroWin>();
  return heroes && heroes->MemScroll ? heroes->MemScroll->FirstRow<HeroCell>() : nullptr;
}

Ref<QuestCell> FirstJobRow() {
  const auto jobs = Window<CGUI_QuestWin>();
  return jobs && jobs->MemScroll ? jobs->MemScroll->FirstRow<QuestCell>() : nullptr;
}

void ShowTabCover(bool shown) {
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingTutorialCover(shown);
}

/*
 * Names a hero by its grade and translated name, and lists the hero tab again in its current view
 * unless the tutorial window is shown.
 */
#include "ui/heroes/GrowthResult.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "data/HeroRecords.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "ui/heroes/CGUI_HeroWin.h"

std::string GradeAndName(const DBHero& hero) {
  return LanguageM::Format("{0}성 {1}", hero.Rank, LanguageM::GetTextValue(hero.Name));
}

void RebuildHeroList() {
  const auto list = Window<CGUI_HeroWin>();
  if (list && !ShownWindow<CGUI_TutorialWin>()) list->ScrollSetting(list->NowType);
}

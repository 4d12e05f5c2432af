// What the lessons point at and press for the player: the first rows of the hero and job lists, and the tab bar.
#pragma once

#include "base/Ref.h"

class HeroCell;
class QuestCell;

// Null while the list is not built or holds no row.
Ref<HeroCell> FirstHeroRow();
Ref<QuestCell> FirstJobRow();

// The cover that keeps the tabs from taps while a lesson leads the way.
void ShowTabCover(bool shown);

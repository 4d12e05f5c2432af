// The list of a hero's passive skills: a <passivelist> of theme/heroes.xml.
#pragma once

#include <string_view>

#include "app/UIReuseScrollViewCell.h"
#include "data/PassiveSkillType.h"

class GUITestScrollView;
class HeroCellData;

class HeroPassiveCellData : public IReuseCellData {
 public:
  PassiveSkillType Type = PassiveSkillType::None;
  float Value = 0;
  // Its position in the hero's record, which decides the gold level that activates it.
  int Slot = 0;
  bool SkillOn = false;
  // The hero's medal level has reached the slot's, and its grade allows it. Kept for the row, which does not draw it.
  bool MedalOn = false;
  // The hero's grade can never reach the slot's medal level.
  bool isCover = false;
};

class HeroPassiveCell : public ListRow<HeroPassiveCellData> {
 public:
  void Refresh() override;
};

// Empty for an effect without an icon.
std::string_view PassiveIconName(PassiveSkillType type);

// The passives of an owned hero, lit as far as its gold level reaches.
void ListPassives(GUITestScrollView& list, const HeroCellData& hero);
// The passives of a kind of hero, all grey and covered.
void ListCataloguePassives(GUITestScrollView& list, int heroIndex);

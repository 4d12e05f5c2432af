#pragma once

#include "app/UIReuseScrollViewCell.h"
#include "player/PlayerTypes.h"

class AdventureHeroCellData : public IReuseCellData {
 public:
  explicit AdventureHeroCellData(HeroPtr hero) : HeroCellData(std::move(hero)) {}

  HeroPtr HeroCellData;
};

// A row of the adventure's pick list. Its button picks the hero, releases it, or ends its rest for jewels.
class AdventureHeroCell : public ListRow<AdventureHeroCellData> {
 public:
  void Refresh() override;

 private:
  void OnCreate() override;
  void OnLateStep() override;
  void ShowButton();
  void OnClickSelectBtn();
  static void OnClickFatigueRecover(int uid);

  bool isFatigue = false;
};

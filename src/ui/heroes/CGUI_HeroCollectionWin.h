#pragma once

#include <vector>

#include "app/INGUIWin.h"

struct DBHero;

// The book of all heroes, in which those that the player has never had are covered.
class CGUI_HeroCollectionWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroCollection_Win";

  void Init() override;
  void Open() override;
  void Close() override;

 private:
  void SettingCellData();
  void ScrollSetting();
  void OnClickSort();

  std::vector<const DBHero*> m_ListHeroCollection;
  int nowsorttype = 0;  // by grade, by element or by attack type
};

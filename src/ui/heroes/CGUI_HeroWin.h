#pragma once

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"

// The hero tab: deck, waiting room and hero shop.
class CGUI_HeroWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Hero_Win";

  void Init() override;
  void SettingSoldierBarrackNewIcon(bool actvie_);
  void ScrollSetting(SoldierScrollType type);
  void RefreshRows();
  void ScrollSettingOption(SoldierScrollType type);
  void OnClickHeroDeck();
  void ClearPassiveBtn();
  void RemoveRow(int uid);
  // Runs "LevelUpCheckCover" on the rows.
  void RefreshLevelUpCovers();

  SoldierScrollType NowType = SoldierScrollType::Soldier;
  void RefreshUpgrades();
  void SetHeroSlotLabel();
  void SetBarrackLimitLabel();
};

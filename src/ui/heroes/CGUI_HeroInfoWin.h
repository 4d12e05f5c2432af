#pragma once

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"

// One hero in detail, with medal levels, evolution and transcendence.
class CGUI_HeroInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroInfo_Win";

  void Init() override;
  void HeroInfoDia(const std::string& text);
  void HeroInfoMedal(const std::string& text);
  void LevelUpCheckCover();

  // The UID of a hero that was moved or sold, whose row closing takes out of the hero list.
  int HeroCell_Index = 0;
  void SettingForTutorial();
  void SettingHeroInfomation(HeroPtr hero);
};

#pragma once

#include <string>

#include "app/INGUIWin.h"

// Presents a newly gained hero or item. It is opened through PlayerMgr::OpenGetHeroPopUp.
class CGUI_HeroGetPopUpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroGetPopUp_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void SettingWndForHero(int index);
  void SettingWndForItem(int index);

 private:
  void BeginReveal(std::string_view titleKey);
  void Announce(std::string_view nameKey, std::string_view sentenceKey);
};

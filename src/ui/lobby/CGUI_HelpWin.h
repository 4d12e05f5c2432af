#pragma once

#include "app/INGUIWin.h"

enum class HelpPageType {
  Lobby,
  Albeit,
  Hero,
  Skill,
  Shop,
  HeroSkillDetail,
  HeroEvolveDetail,
  PVP,
  Dungeon,
  Item,
  Adventure,
  Challenge,
};

// The help pages, one for each screen.
class CGUI_HelpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Help_Win";

  void Init() override;
  void Close() override;

  // Turns the open window to that page.
  void OpenHelpWin(HelpPageType type);

 private:
  void FitBoard(float pageHeight);
};

// Opens the help window on that page.
void ShowHelp(HelpPageType type);

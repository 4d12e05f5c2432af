#pragma once

#include "app/INGUIWin.h"

// The catalogue entry of one hero.
class CGUI_HeroCollecionInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroCollection_InfoWin";

  void Init() override;
  void Set_PopUp(int index, bool fromDetail, int transValue);
};

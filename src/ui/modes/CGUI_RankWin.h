#pragma once

#include "app/INGUIWin.h"

// The rankings.
class CGUI_RankWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Rank_Win";

  void Init() override;
};

#pragma once

#include "app/INGUIWin.h"

// The book of all heroes.
class CGUI_HeroCollectionWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroCollection_Win";

  void Init() override;
};

#pragma once

#include "app/INGUIWin.h"

// The codex of all artifacts.
class CGUI_ItemCollectionWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ItemCollection_Win";

  void Init() override;
};

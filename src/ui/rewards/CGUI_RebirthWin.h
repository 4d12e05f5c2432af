#pragma once

#include "app/INGUIWin.h"

namespace NetCommon {
struct ResponseRevival;
}

enum class RebirthWinType { Rebirth, Info };

// Rebirth: back to stage 1, for medals and lasting bonuses.
class CGUI_RebirthWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Rebirth_Win";

  void Init() override;
  void FailRebirth();
  void RebirthBellComplete(const NetCommon::ResponseRevival& answer);

  RebirthWinType IsRebirth = RebirthWinType::Rebirth;
  void ChangeIconInitialSkin();
};

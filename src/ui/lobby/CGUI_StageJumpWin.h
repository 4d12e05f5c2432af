#pragma once

#include "ui/lobby/StageOverlay.h"

// The overlay of a jump over several stages.
class CGUI_StageJumpWin : public StageOverlay {
 public:
  static constexpr std::string_view kName = "StageJump_Win";

  CGUI_StageJumpWin() : StageOverlay(SoundType::card_get) {}
};

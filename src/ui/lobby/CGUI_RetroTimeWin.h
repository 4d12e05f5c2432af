#pragma once

#include "ui/lobby/StageOverlay.h"

// The overlay that announces a run of retro stages.
class CGUI_RetroTimeWin : public StageOverlay {
 public:
  static constexpr std::string_view kName = "RetroTime_Win";

  CGUI_RetroTimeWin() : StageOverlay(SoundType::card_ready) {}
};

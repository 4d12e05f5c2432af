#pragma once

#include "ui/lobby/StageOverlay.h"

// The overlay that announces a boss.
class CGUI_BossWarnig : public StageOverlay {
 public:
  static constexpr std::string_view kName = "BossWarning";

  CGUI_BossWarnig() : StageOverlay(SoundType::boss_warning) {}
};

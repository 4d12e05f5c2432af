#pragma once

#include "app/INGUIWin.h"
#include "player/PlayerTypes.h"

// The guide's hints.
class CGUI_VedanTextPopupWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "VedanTextPopup_Win";

  void Init() override;

  TalkState NowState = TalkState::None;
};

#pragma once

#include "app/INGUIWin.h"

// The mailbox.
class CGUI_MailWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MailWin";

  void Init() override;
};

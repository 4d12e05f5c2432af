#pragma once

#include "app/INGUIWin.h"

// The attendance board. It only shows: the server counts the days and mails their prizes.
class CGUI_AttendWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Attend_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;

 private:
  void SettingAttendWnd();
  void OnClickCheckBtn();
};

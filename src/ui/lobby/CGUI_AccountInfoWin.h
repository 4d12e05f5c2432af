#pragma once

#include <cstdint>
#include <string>

#include "app/INGUIWin.h"
#include "base/DateTime.h"

namespace engine {
class TextInput;
}

// The account's details and the change of nickname.
class CGUI_AccountInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "AccountInfo_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;

  // The server took the nickname that was sent, at `cooltime` in ticks.
  void ChangeNickname(int64_t cooltime);

 private:
  void SetLocalizing() override;
  void OnClickChangeBtn();
  void OnClickCheckBtn();
  // False, after telling the player why, when the typed name breaks a rule.
  bool CheckInput() const;

  Ref<engine::TextInput> m_Input;
  std::string m_SentNickname;
  DateTime m_Nickname_Change_Cooltime;
  bool m_Nickname_Change_Cooltime_Check = false;
};

#pragma once

#include "app/INGUIWin.h"
#include "ui/lobby/InnerPanel.h"

namespace engine {
class TextInput;
}

// Moves an account between devices by a save code. PlayerMgr::isClickSave says whether it opens to issue a code or to
// load one.
class CGUI_AccountSaveLoadWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "AccountSaveLoad_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;

  // Shows the player's save code.
  void SettingSaveCode();
  // True saves, false loads.
  void SettingClickedBtn(bool isSave);

 private:
  void OnClickCheckBtn();
  void OnClickCodeLabel();
  void OnPressLoadInput(bool pressed);
  void OpenNotice(std::string key);

  Ref<engine::TextInput> m_Input;
  InnerPanel m_Notice;
  bool m_isClickSaveBtn = false;
  bool m_isPressCodeInput = false;
  float m_PasteTimeSpan = 0;
};

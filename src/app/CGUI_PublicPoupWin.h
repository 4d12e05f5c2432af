#pragma once

#include <string>

#include "app/INGUIWin.h"

// The message box that all features share, through PlayerMgr::SetPopupAndOpen. Opened without SetPopup, it asks
// whether to quit the game.
class CGUI_PublicPoupWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "PublicPoup_Win";

  void Init() override;
  void Open() override;
  void Close() override;

  // Fills the box for one showing. With one button (`isokpopup_`) a missing handler closes the box; with two,
  // `cancledelegate_` is not used. `isshortage` marks a notice that goods are short.
  void SetPopup(const std::string& title_, const std::string& Info_, Action okdelegate_, Action cancledelegate_,
                bool isokpopup_, bool isshortage);
  void ReFreshText();

 private:
  void SetDefaultPoup();
  void SetButtons(bool onlyOk, Action ok, Action closeIcon);
  void OnClickQuit();

  bool IsDefault = true;
};

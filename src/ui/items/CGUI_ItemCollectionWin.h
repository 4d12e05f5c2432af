#pragma once

#include "app/INGUIWin.h"

// The codex of all artifacts, with those that were never owned dimmed.
class CGUI_ItemCollectionWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ItemCollection_Win";

  void Init() override;
  void Open() override;
  void Close() override;

 private:
  void ScrollSetting();
  void OnClickSort();

  bool m_ByElement = false;  // otherwise by grade
};

#pragma once

#include "app/INGUIWin.h"

class MagicCellData;

// One magic in detail: what it does now, and at each of its levels.
class CGUI_MagicInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MagicInfo_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void SettingWndData(const MagicCellData& data_);
};

#pragma once

#include "app/INGUIWin.h"

class QuestCellData;

// One part-time job in detail, as it stood when the window was filled.
class CGUI_QuestInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "QuestInfo_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void SettingQuestInfomation(const QuestCellData& job);

 private:
  void ShowBonuses();
};

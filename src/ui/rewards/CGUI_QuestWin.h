#pragma once

#include "app/INGUIWin.h"
#include "data/GameTypes.h"

// The tab of part-time jobs.
class CGUI_QuestWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Quest_Win";

  void Init() override;
  void Reset();
  void ScrollSetting();
  void RefreshRows();
  void SetAutoQuestCover(GoodsType type);
  void ServerAutoQuest(int nextdbindex, bool iscard);
  // These two run "UpdateGoldSprite" and "UpdateGoldCell" on the rows, after every change of the gold.
  void UpdateGoldSprites();
  void UpdateGoldCell(int dbIndex, const std::string& time, bool affordable);
};

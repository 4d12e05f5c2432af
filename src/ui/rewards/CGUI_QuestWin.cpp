#include "ui/rewards/CGUI_QuestWin.h"

#include "base/NotBuilt.h"

void CGUI_QuestWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_QuestWin::Reset() {
  NotBuilt();
}

void CGUI_QuestWin::ScrollSetting() {
  NotBuilt();
}

void CGUI_QuestWin::RefreshRows() {
  NotBuilt();
}

void CGUI_QuestWin::SetAutoQuestCover(GoodsType) {
  NotBuilt();
}

void CGUI_QuestWin::ServerAutoQuest(int, bool) {
  NotBuilt();
}

void CGUI_QuestWin::UpdateGoldSprites() {
  NotBuilt();
}

void CGUI_QuestWin::UpdateGoldCell(int, const std::string&, bool) {
  NotBuilt();
}

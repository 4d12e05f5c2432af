// Answers about the weekday dungeons, the challenge dungeon and entry tickets.
#include "app/CNGUIManager.h"
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "player/PlayerMgr.h"
#include "protocol/Modes_generated.h"
#include "protocol/Shop_generated.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/TicketStock.h"

using namespace NetCommon;

namespace {

void OnEnterDungeon(const ResponseEnterDungeon&) {
  NotBuilt();
}

void OnClearDungeon(const ResponseClearDungeon&) {
  NotBuilt();
}

void OnBuyMaxDungeonTicket(const ResponseBuyMaxDungeonTicket&) {
  NotBuilt();
}

void OnChallengeDungeonStart(const ResponseChallengeDungeonStart&) {
  NotBuilt();
}

void OnChallengeDungeonReward(const ResponseChallengeDungeonReward&) {
  NotBuilt();
}

void OnChallengeDungeonReset(const NotifyChallengeDungeonReset&) {
  NotBuilt();
}

void OnOwnBuy(const ResponseOwnBuy& answer) {
  PlayerMgr::Inst().Dia(answer.RemainJewel());
  CNGUIManager::GetInstance().RefreshUIDia();
  const auto duel = Window<CGUI_PVPWin>();
  const auto challenge = Window<CGUI_ChallengeDungeonWin>();
  for (const Data_Own* own : OrEmpty(answer.Own())) {
    if (TicketStock::Duel().Take(*own) && duel) duel->SettingLeagueTab();
    if (TicketStock::Challenge().Take(*own) && challenge) challenge->SetTicketCount();
  }
}

}  // namespace

void AddModeAnswers(AnswerTable& table) {
  table.OnSuccess(OnEnterDungeon);
  table.Always(OnClearDungeon);
  table.OnSuccess(OnBuyMaxDungeonTicket);
  table.Always(OnChallengeDungeonStart);
  table.Always(OnChallengeDungeonReward);
  table.Always(OnChallengeDungeonReset);
  table.OnSuccess(OnOwnBuy);
}

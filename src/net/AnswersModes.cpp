// Answers about the weekday dungeons, the challenge dungeon and entry tickets.
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/PlayerMgr.h"
#include "protocol/Modes_generated.h"
#include "protocol/Shop_generated.h"
#include "stage/StageMgr.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/ModeBattle.h"
#include "ui/modes/TicketStock.h"

using namespace NetCommon;

namespace {

void OnEnterDungeon(const ResponseEnterDungeon& answer) {
  engine::Analytics::Retention("EnterDungeon");
  PlayerMgr& player = PlayerMgr::Inst();
  // Stage, keys and key time are stored before the window is needed, so they are kept even if it
  // cannot be opened.
  player.DungeonIndex = answer.StageIndex();
  player.DungeonKey(answer.DungeonTickets());
  player.DungeonKeyTime(DateTime(answer.DungeonTicketTime()));

  // The back key may have closed the window while the answer was on its way.
  OpenWindow<CGUI_DungeonWin>();
  const auto window = Window<CGUI_DungeonWin>();
  if (!window) return;
  // The running stage is stopped once it is certain that a window exists to show the dungeon.
  // Halting it earlier could leave the player with no battle at all.
  HaltStageLoop();
  SoundMgr::Inst().PlayDungeonBGM();
  player.IsDungeonCheck = true;
  window->CloseEnterPopup();
  window->OpenBattleUI();
  // Handed to FadeAction, so it may run after this handler has returned; the window is therefore
  // captured by value. IsDungeonCheck is read again at that time, and if it has been turned off
  // meanwhile, the dungeon does not start.
  const auto startBattle = [window] {
    window->setDungeonKeyLabel();
    if (PlayerMgr::Inst().IsDungeonCheck) StageMgr::Inst().DayDungeonSetting();
  };
  StageMgr::Inst().FadeAction(startBattle, false);
}

void OnClearDungeon(const ResponseClearDungeon& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (answer.Result() != PacketResult::Success) {
    // In this order, because the result closes any message that is open.
    player.RewardDayDungeon(false);
    // Called for its effect, as the outcome is already known here.
    Refused(answer.Result());
    return;
  }

  engine::Analytics::Retention("ClearDungeon");
  player.DungeonIndex = answer.StageIndex();
  player.RewardDayDungeon(true);
  // The answer gives a balance but not its element, which comes from the dungeon's record. For an
  // unknown dungeon no balance is changed.
  if (const DBDungeon* dungeon = DBMgr::Inst().Get<DBDungeon>(answer.StageIndex())) {
    player.SetElemental(dungeon->RewordElemental, answer.RemainMoney());
  }
  CNGUIManager::GetInstance().RefreshUIElement();
}

// The new limit is stored before the key label is drawn, since the label may show it. The popup in
// which the slot was bought closes last.
void OnBuyMaxDungeonTicket(const ResponseBuyMaxDungeonTicket& answer) {
  PlayerMgr::Inst().MaxDungeonKey = answer.MaxDungeonTickets();
  TakeJewelBalance(answer.RemainJewel());
  if (const auto window = Window<CGUI_DungeonWin>()) {
    window->setDungeonKeyLabel();
    window->SlotPopupClose();
  }
}

void OnChallengeDungeonStart(const ResponseChallengeDungeonStart& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (Refused(answer.Result())) {
    // A refused start drops both line-ups and the flag, so that nothing of the failed attempt is
    // carried into the next one.
    player.ChallengePlayerHero.clear();
    player.ChallengeEnemyHero.clear();
    player.IsChallangeCheck = false;
    return;
  }
  // The ticket counts are updated before the window opens and do not depend on it.
  for (const Data_Own* own : OrEmpty(answer.Own())) TicketStock::Challenge().Take(*own);

  OpenWindow<CGUI_ChallengeDungeonWin>();
  if (const auto window = Window<CGUI_ChallengeDungeonWin>()) {
    HaltStageLoop();
    window->StartBattle();
  }
}

void OnChallengeDungeonReward(const ResponseChallengeDungeonReward& answer) {
  const auto window = ShownWindow<CGUI_ChallengeDungeonWin>();
  if (answer.Result() != PacketResult::Success) {
    // The battle is closed as lost before the refusal is reported, the same order as in
    // OnClearDungeon.
    if (window) window->RewardBattle(false, false, 0);
    Refused(answer.Result());
    return;
  }

  auto& stars = PlayerMgr::Inst().ChallengeStageData;
  // Stage ids start at 1 and the array at 0, so stage 3 is stars[2]. An id of 0 gives -1, which is
  // no index. The subtraction is done in 64 bits and cannot overflow.
  const bool isArea = HasIndex(stars, answer.StageId() - 1LL);
  if (isArea) stars[answer.StageId() - 1] = answer.Star();
  // The stars are already stored, so a window that is no longer shown costs the player nothing but
  // the result screen.
  if (!window) return;
  ClearBattleLeftovers();
  // A reward needs both a known stage and IsReward 1. Otherwise the window is given stage 0 along
  // with the false flag.
  const bool isRewarded = isArea && answer.IsReward() == 1;
  window->RewardBattle(true, isRewarded, isRewarded ? answer.StageId() : 0);
}

void OnChallengeDungeonReset(const NotifyChallengeDungeonReset& notice) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ChallengeSetNum = notice.Id();
  // The new set begins without stars, so the array is filled with 0 whether or not a window is
  // open.
  player.ChallengeStageData.fill(0);

  const auto window = Window<CGUI_ChallengeDungeonWin>();
  // The notice is meant for a player who has the window in use. With no window, or with MemOpen at
  // 0, the reset happens silently.
  if (!window || window->MemOpen == 0) return;
  window->AllClearClose();
  player.ShowNotice("", LanguageM::GetTextValue("학원제패정산"));
}

void OnOwnBuy(const ResponseOwnBuy& answer) {
  TakeJewelBalance(answer.RemainJewel());
  const auto duel = Window<CGUI_PVPWin>();
  const auto challenge = Window<CGUI_ChallengeDungeonWin>();
  for (const Data_Own* own : OrEmpty(answer.Own())) {
    // Take must stand before the window test. The other way round, tickets bought while the window
    // is absent would not be counted. Both stocks are offered each entry, and a window is redrawn
    // only if its own stock took something.
    if (TicketStock::Duel().Take(*own) && duel) duel->SettingLeagueTab();
    if (TicketStock::Challenge().Take(*own) && challenge) challenge->SetTicketCount();
  }
}

}  // namespace

// Starting and finishing handlers under Always have to clean up after a refusal. The reset is a
// notice without a result to check, so it is registered there as well.
void AddModeAnswers(AnswerTable& table) {
  table.OnSuccess(OnEnterDungeon);
  table.Always(OnClearDungeon);
  table.OnSuccess(OnBuyMaxDungeonTicket);
  table.Always(OnChallengeDungeonStart);
  table.Always(OnChallengeDungeonReward);
  table.Always(OnChallengeDungeonReset);
  table.OnSuccess(OnOwnBuy);
}

// Answers about mail, achievements, minigames, attendance, jobs and server events.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "net/Answers.h"
#include "net/NetworkManager.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Rewards_generated.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"
#include "ui/rewards/CGUI_MailWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/MailCell.h"

using namespace NetCommon;

namespace {

// The list is of use only inside the game scene and with a mailbox to show it. Otherwise the
// answer is ignored, and the new mail mark does not change either.
void OnPostList(const ResponsePostList& answer) {
  const auto mailbox = Window<CGUI_MailWin>();
  if (!NetworkManager::InGameScene() || !mailbox) return;
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMailNewImgActive(OrEmpty(answer.PostList()).size() > 0);
  mailbox->SetMailList(answer);
}

void OnOpenPost(const ResponseOpenPost& answer) {
  const auto mailbox = Window<CGUI_MailWin>();
  if (!mailbox) return;
  PlayerMgr::Inst().MailDiaTemp = 0;
  bool showSummary = true;
  for (const auto* result : OrEmpty(answer.PostResult())) {
    const MatterType type = result->Type();
    // The medal balance is passed on as an optional value, so an unreadable one arrives as missing
    // and not as 0.
    mailbox->GetMailItemOne(result->PostUID(), type, result->Value(), result->RandID(),
                            ReadAmount(result->RemainMedal()));
    // One hero or transcendence ticket is enough to suppress the summary for the whole answer. The
    // flag does not return to true, so the order of the mails makes no difference.
    if (IsHeroReward(type) || type == MatterType::HeroTransTicket || type == MatterType::HeroTransTicket2) {
      showSummary = false;
    }
  }
  if (showSummary) {
    mailbox->SettingMailPopUpCell();
    mailbox->OpenMailPopUp();
  }
  CNGUIManager& windows = CNGUIManager::GetInstance();
  windows.RefreshUIDia();
  windows.RefreshUIBrave();
  windows.RefreshUIMedal();
}

void OnAchieveUpdate(const NotifyAchieveUpdate& notice) {
  PlayerMgr& player = PlayerMgr::Inst();
  for (const auto* entry : OrEmpty(notice.Updated())) {
    const int id = entry->AchieveID();
    // Ids up to kLastDailyQuestId are daily quests and higher ones are achievements. Daily
    // progress is counted by quest type, so it needs the table record. An unknown daily id and
    // kUnlistedDailyQuestId are skipped.
    if (id > kLastDailyQuestId) {
      player.UpdateAchieve(id, entry->Score());
    } else if (const auto* quest = DBMgr::Inst().Get<DBDailyAchevement>(id); quest && id != kUnlistedDailyQuestId) {
      player.UpdateDailyAchievement(quest->Type, entry->Score());
    }
  }
}

void OnAchieveReward(const ResponseAchieveReward& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Value is the new jewel balance, not an amount to add.
  player.Dia(static_cast<int>(answer.Value()));
  if (answer.AchieveID() > kLastDailyQuestId) {
    player.RewardAchieve(answer.AchieveID());
  } else {
    player.RewardDailyAchievement(answer.AchieveID());
  }
  CNGUIManager::GetInstance().RefreshUIDia();
}

// A refusal also resets both minigames and closes their window.
bool MinigameRefused(PacketResult result) {
  // The window is fetched first because the games are reset even if the player does nothing more.
  // Callers simply return when this is true.
  const auto games = Window<CGUI_BonusGameWin>();
  if (games && result != PacketResult::Success) games->CloseWndByConnectingFailue();
  return Refused(result);
}

// Takes a minigame's new jewel balance, and tells the gain.
int64_t TakeJewelPrize(int64_t balance) {
  // Must be worked out before the balance is overwritten: 100 held and 130 in the answer give 30.
  // A negative balance counts as 0.
  const int64_t gain = std::max<int64_t>(balance, 0) - PlayerMgr::Inst().Dia();
  // The balance is kept as an int, so it is limited before the cast. A balance of 3000000000 is
  // stored as 2147483647 instead of wrapping to a negative number.
  TakeJewelBalanceAndJobCover(static_cast<int>(std::clamp<int64_t>(balance, 0, INT32_MAX)));
  return gain;
}

void TakeCrashCarHero(int uid, int index) {
  PlayerMgr& player = PlayerMgr::Inst();
  // If the hero cannot be added, the barrack label, the new mark and the owned mark are left as
  // they are.
  if (!player.SetHeroTeam(uid, index, 1, 0, 0)) return;
  player.RefreshHaveHero(index);
  if (const auto heroes = Window<CGUI_HeroWin>()) {
    heroes->SetBarrackLimitLabel();
    heroes->SettingSoldierBarrackNewIcon(true);
  }
}

// RewardValue changes its meaning with the type: a balance for jewels and medals, but the uid of
// the new hero for a hero. MiniGameRewardValue is then the gain for the first two and the hero's
// index for the last. Other types leave it unchanged.
void TakeCrashCarReward(const ResponseRewardMiniGame& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (answer.RewardType() == MatterType::Jewel) {
    player.MiniGameRewardValue = TakeJewelPrize(answer.RewardValue());
  } else if (answer.RewardType() == MatterType::Medal) {
    // The difference is taken in BigInteger and only then narrowed to 64 bits. It has to precede
    // the next line, which replaces the old balance.
    player.MiniGameRewardValue = (BigInteger(answer.RewardValue()) - player.Medal()).ToInt64();
    player.Medal(answer.RewardValue());
    CNGUIManager::GetInstance().RefreshUIMedal();
  } else if (answer.RewardType() == MatterType::Hero) {
    player.MiniGameRewardValue = answer.HeroID();
    TakeCrashCarHero(static_cast<int>(answer.RewardValue()), answer.HeroID());
  }
}

void OnRewardMiniGame(const ResponseRewardMiniGame& answer) {
  if (MinigameRefused(answer.Result())) return;
  PlayerMgr& player = PlayerMgr::Inst();
  const auto games = Window<CGUI_BonusGameWin>();
  // The waiting time runs from the time in the answer, so a late arrival does not lengthen it.
  const DateTime paid(answer.UpdateTime());
  // The game is recognised by ActivatedBonusGame, so that must still be the game the request was
  // made for. With another value, nothing is paid out here.
  if (player.ActivatedBonusGame == MiniGameType::Minigame_CrashCar) {
    player.CrashCar_CoolTime = paid.AddSeconds(Constant::CrashCarCoolTime);
    TakeCrashCarReward(answer);
    if (games) games->SettingRewardIndex(answer.RewardType(), player.MiniGameRewardValue);
  } else if (player.ActivatedBonusGame == MiniGameType::Minigame_RSP) {
    player.RSP_CoolTime = paid.AddSeconds(Constant::RSPCoolTime);
    const int64_t gain = TakeJewelPrize(answer.RewardValue());
    if (games) games->SettingRSPRewardPopUp(gain);
  }
}

// Keeps the three results and the reward amounts for display. No balance changes here; the jewels
// arrive with OnRewardMiniGame.
void OnMiniGame4(const ResponseMiniGame4& answer) {
  if (MinigameRefused(answer.Result())) return;
  PlayerMgr& player = PlayerMgr::Inst();
  player.BonusGameRSPResult = {answer.Game1Result(), answer.Game2Result(), answer.Game3Result()};
  player.BonusGameRSPDefaultReward = answer.BaseRewardJewel();
  player.BonusGameRSPReward = answer.JewelReward();
  if (const auto games = Window<CGUI_BonusGameWin>()) games->SettingRSPDefaultReward();
}

void OnAttendInfo_TryAttend(const ResponseAttendInfo_TryAttend& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.AttendDayRepeat = answer.DayContiRepeat();
  player.AttendDayAccum = answer.DayAccum();
  player.AttendDayOnce = answer.DayContiOnce();
  player.AttendMaxDayOnce = answer.DayMaxContiOnce();
  // The setter is called only for a different time, so a repeated answer does not trigger it
  // again.
  if (player.AttendUpdateTime() != answer.UpdateTime()) player.AttendUpdateTime(answer.UpdateTime());
}

// Clears AttendCheck together with the new count, id and time, so an earlier check does not apply
// to this notice.
void OnAttendEx(const NotifyAttendEx& notice) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.AttendExDayCnt = notice.Count();
  player.AttendExID = notice.Id();
  player.AttendEXTime = notice.ServerTime();
  player.AttendCheck = false;
}

// False when it runs already.
bool StartEvent(EventManager::EventType type, const Data_Event& event, int64_t value = 0) {
  EventManager& events = EventManager::Inst();
  // Makes repeated notices harmless: the second one for a running event returns false and leaves
  // its times and value alone.
  if (events.CheckActivateEvent(type)) return false;
  events.StartEvent(type);
  // The insertion does not overwrite, so an entry of the same type must be gone before new times
  // can be stored.
  events.dictEvent.insert({type, {type, DateTime(event.EvtStartTime()), DateTime(event.EvtEndTime()), value}});
  return true;
}

void ApplyEvent(const Data_Event& event) {
  PlayerMgr& player = PlayerMgr::Inst();
  const auto lobby = Window<CGUI_ClassRoomWin>();
  const auto hud = Window<CGUI_MainUIWin>();
  switch (event.Type()) {
    case EventSubType::DungeonRewardUp:
      // StartEvent stands first so that the event is registered even without a lobby window. The
      // icon is switched on only by the notice that started the event.
      if (StartEvent(EventManager::DungeonMaterial, event, event.Value()) && lobby) lobby->OnOffDungeonEventIcon(true);
      break;
    case EventSubType::RevivalMedalUp:
      if (StartEvent(EventManager::RebirthMedal, event, event.Value()) && hud) hud->SettingEventIcon(true);
      break;
    case EventSubType::DungeonAllOpen:
      // The first notice leaves the flag to the dungeon window.
      if (!StartEvent(EventManager::DungeonAllOpen, event)) {
        player.IsDungeonFullOpen = true;
      } else if (lobby) {
        lobby->OnOffDungeonEventIcon(true);
      }
      break;
    case EventSubType::AutoAlbaFree:
      // The result is not needed here, because the flag is set on each notice, new or repeated.
      // The same holds for the game speed below.
      StartEvent(EventManager::AutoAlba, event);
      player.IsAutoAlbaFullOpen = true;
      break;
    case EventSubType::X3Free:
      StartEvent(EventManager::GameSpeedOpen, event);
      player.IsGameSpeedFullOpen = true;
      break;
    default:
      break;
  }
}

void OnEvtList(const NotifyEvtList& notice) {
  const DateTime now = PlayerMgr::Inst().GameTime;
  for (const auto* event : OrEmpty(notice.Event())) {
    // Both ends belong to the event: one from 10:00 to 12:00 applies at exactly 10:00 and at
    // exactly 12:00. An event that has not begun is not remembered, so a later notice has to bring
    // it again.
    if (DateTime(event->EvtStartTime()) <= now && now <= DateTime(event->EvtEndTime())) ApplyEvent(*event);
  }
}

void OnAutoAlba(const ResponseAutoAlba& answer) {
  const auto jobs = Window<CGUI_QuestWin>();
  if (!Refused(answer.Result())) {
    // A stage card may have automated the job while the answer was on its way.
    if (jobs && PlayerMgr::Inst().AutoQuestIndex() <= answer.Id()) jobs->ServerAutoQuest(answer.Id(), true);
    // The jewels are taken even if the job was not automated above, since the balance in the
    // answer is final either way.
    TakeJewelBalanceAndJobCover(answer.RemainJewel());
  }
  // Runs after a refusal as well, so that the job window does not go on waiting for the answer.
  if (jobs) jobs->SettleAutoQuest();
}

}  // namespace

// The minigame and job handlers are under Always because a refusal must still close or settle
// their windows. The achievement and event notices carry no result that they test.
void AddRewardAnswers(AnswerTable& table) {
  table.OnSuccess(OnPostList);
  table.OnSuccess(OnOpenPost);
  table.Always(OnAchieveUpdate);
  table.OnSuccess(OnAchieveReward);
  table.Always(OnRewardMiniGame);
  table.Always(OnMiniGame4);
  table.OnSuccess(OnAttendInfo_TryAttend);
  table.OnSuccess(OnAttendEx);
  table.Always(OnEvtList);
  table.Always(OnAutoAlba);
}

// Answers about mail, achievements, minigames, attendance, jobs and server events.
#include "app/CNGUIManager.h"
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Rewards_generated.h"
#include "ui/rewards/CGUI_QuestWin.h"

using namespace NetCommon;

namespace {

void OnPostList(const ResponsePostList&) {
  NotBuilt();
}

void OnOpenPost(const ResponseOpenPost&) {
  NotBuilt();
}

void OnAchieveUpdate(const NotifyAchieveUpdate&) {
  NotBuilt();
}

void OnAchieveReward(const ResponseAchieveReward&) {
  NotBuilt();
}

void OnRewardMiniGame(const ResponseRewardMiniGame&) {
  NotBuilt();
}

void OnMiniGame4(const ResponseMiniGame4&) {
  NotBuilt();
}

void OnAttendInfo_TryAttend(const ResponseAttendInfo_TryAttend&) {
  NotBuilt();
}

void OnAttendEx(const NotifyAttendEx&) {
  NotBuilt();
}

void OnEvtList(const NotifyEvtList&) {
  NotBuilt();
}

void OnAutoAlba(const ResponseAutoAlba& answer) {
  const auto jobs = Window<CGUI_QuestWin>();
  if (!Refused(answer.Result())) {
    // A stage card may have automated the job while the answer was on its way.
    if (jobs && PlayerMgr::Inst().AutoQuestIndex() <= answer.Id()) jobs->ServerAutoQuest(answer.Id(), true);
    PlayerMgr::Inst().SetDia(answer.RemainJewel());
    CNGUIManager::GetInstance().RefreshUIDia();
  }
  if (jobs) jobs->SettleAutoQuest();
}

}  // namespace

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

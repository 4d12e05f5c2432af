// Answers about mail, achievements, minigames, attendance, jobs and server events.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Account_generated.h"
#include "protocol/Rewards_generated.h"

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

void OnAutoAlba(const ResponseAutoAlba&) {
  NotBuilt();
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
  table.OnSuccess(OnAutoAlba);
}

// Answers about the duel league and the rankings.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Duel_generated.h"

using namespace NetCommon;

namespace {

void OnRanking(const ResponseRanking&) {
  NotBuilt();
}

void OnUserDetail(const ResponseUserDetail&) {
  NotBuilt();
}

void OnPvpInfo(const ResponsePvpInfo&) {
  NotBuilt();
}

void OnPvpRank(const ResponsePvpRank&) {
  NotBuilt();
}

void OnPvpTopRank(const ResponsePvpTopRank&) {
  NotBuilt();
}

void OnPvpRecord(const ResponsePvpRecord&) {
  NotBuilt();
}

void OnPvpStart(const ResponsePvpStart&) {
  NotBuilt();
}

void OnPvpResult(const ResponsePvpResult&) {
  NotBuilt();
}

void OnPvpRecordReward(const ResponsePvpRecordReward&) {
  NotBuilt();
}

}  // namespace

void AddDuelAnswers(AnswerTable& table) {
  table.OnSuccess(OnRanking);
  table.OnSuccess(OnUserDetail);
  table.Always(OnPvpInfo);
  table.OnSuccess(OnPvpRank);
  table.OnSuccess(OnPvpTopRank);
  table.OnSuccess(OnPvpRecord);
  table.Always(OnPvpStart);
  table.OnSuccess(OnPvpResult);
  table.OnSuccess(OnPvpRecordReward);
}

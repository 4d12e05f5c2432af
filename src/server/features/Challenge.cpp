/*
 * Runs a weekly set of challenge areas that open one after another and mails a prize for the first
 * clear of each. ReplaceEndedSet moves the account to the next set at catch-up. Start spends a
 * ticket and notes the area, and Reward takes that note back, raises the stars and reports them.
 * Both requests are refused while the account was last active before the current set began.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "protocol/Modes_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"
#include "server/features/Tickets.h"

namespace server {
namespace {

constexpr int kDaysPerSet = 7;
constexpr int kMailTitle = 8;
constexpr float kTwoStarScore = 1.0f;
constexpr float kThreeStarScore = 1.6f;

const DBChallengeDungeon* FindArea(const Call& call, int set, int area) {
  // Set 3, area 5 is record 305, so a set has room for 99 areas.
  return call.tables.Get<DBChallengeDungeon>(set * 100 + area);
}

DateTime NextMonday(DateTime now) {
  // With Sunday as 0, Monday gives 0 and Sunday gives 6. On a Monday the result of this function
  // is therefore a full week ahead, and on a Sunday one day.
  const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % kDaysPerSet;
  return now.Date().AddDays(kDaysPerSet - daysSinceMonday);
}

void ReplaceEndedSet(Call& call) {
  ChallengeState& state = call.account.challenge;
  if (call.now < state.endTime) return;
  // An end time that was never set marks an account without a set so far. It gets an end time but
  // keeps its set and receives no notice.
  const bool isFirstSet = state.endTime == DateTime();
  state.endTime = NextMonday(call.now);
  if (isFirstSet) return;

  // The set moves on by one however many weeks were missed, and returns to 1 when the next set has
  // no first area.
  state.set = FindArea(call, state.set + 1, 1) ? state.set + 1 : 1;
  state.stars = {};
  // A battle begun in the old set must not be rewarded from the new one.
  state.started = 0;
  call.Notify(NotifyChallengeDungeonResetT{.Id = state.set});
}

// The notice of a new set follows the answer to the first request that is not refused.
void RequireClientKnowsSet(const Call& call) {
  const DateTime setStart = call.account.challenge.endTime.AddDays(-kDaysPerSet);
  Require(call.account.profile.lastActive >= setStart, PacketResult::ChallengeDungeonRefresh);
}

// Losses are never reported, so a start replaces the battle that was open.
void Start(Call& call, const RequestChallengeDungeonStartT& request, ResponseChallengeDungeonStartT& answer) {
  RequireClientKnowsSet(call);
  ChallengeState& state = call.account.challenge;
  const int area = request.StageId;
  // Area 1 is open from the start, and area 3 needs a star in area 2, which is stars[1]. The range
  // is tested first, so the index is valid.
  Require(area >= 1 && area <= Count(state.stars) && (area == 1 || state.stars[area - 2] > 0),
          PacketResult::ChallengeDungeonNotEnter);
  SpendTicket(call, OwnType::ChallengeDungeon, answer.Own);
  state.started = area;
}

int StarsFor(float score) {
  // Even the lowest score earns one star, because 0 stars means that the area has not been
  // cleared.
  return score >= kThreeStarScore ? 3 : score >= kTwoStarScore ? 2 : 1;
}

void Reward(Call& call, const RequestChallengeDungeonRewardT& request, ResponseChallengeDungeonRewardT& answer) {
  RequireClientKnowsSet(call);
  ChallengeState& state = call.account.challenge;
  // Taking the note out lets one start pay at most once. With no battle open the area is 0, and
  // the lookup below has to fail for it, since area - 1 would be no valid index.
  const int area = std::exchange(state.started, 0);
  const DBChallengeDungeon& record = Found(FindArea(call, state.set, area), PacketResult::ChallengeDungeonNotEnter);

  int& stars = state.stars.at(area - 1);
  // This is read before the stars are raised, as the reference would show the new value
  // afterwards.
  const bool isFirstClear = stars == 0;
  if (isFirstClear) SendMail(call, kMailTitle, record.RewardType, record.RewardValue);
  stars = std::max(stars, StarsFor(request.Score));

  answer.StageId = area;
  answer.Star = stars;
  answer.IsReward = isFirstClear;
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const ChallengeState& state = call.account.challenge;
  snapshot.CalcTime = state.endTime.Ticks();
  Data_ChallengeDungeonT& challenge = Attach(snapshot.ChallengeDungeon);
  challenge.Id = state.set;
  for (int area = 1; const int stars : state.stars) {
    Data_ChallengeDungeonStageT& stage = Append(challenge.ArrayStage);
    stage.StageId = area++;
    stage.Star = stars;
  }
}

}  // namespace

void AddChallenge(Routes& routes) {
  routes.onCatchUp.push_back(ReplaceEndedSet);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(Start);
  routes.On(Reward);
}

}  // namespace server

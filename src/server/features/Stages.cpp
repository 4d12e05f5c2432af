#include "base/CondensedLog.h"
#include "base/Format.h"
#include "data/PlayBounds.h"
#include "protocol/Stage_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"
#include "server/features/Notices.h"

namespace server {
namespace {

struct StageMedal {
  int stage;
  int flag;
  int medals;
};

constexpr StageMedal kStageMedals[] = {{25, 1, 250}, {75, 2, 700}, {125, 4, 1500}, {175, 8, 3000}};

constexpr int kTappedBox = 1;
constexpr int kVideoBox = 2;
constexpr int kJewelBoxPercent = 15;
constexpr int kMostBoxJewels = 3;
constexpr int kVideoBoxJewels = 20;

// Leaving a stage clears it or not, as the client counts its field box: a stage above the mark offers one box, and
// clearing the stage or opening its box raises the mark to it. A box that was left unopened may have been tapped for
// its video, whose reward comes after the stage.
void LeaveStage(StageState& state, int next) {
  if (next == state.current) return;
  state.leftBoxStage = state.current > state.boxStage ? state.current : 0;
  if (next > state.current) state.boxStage = std::max(state.boxStage, state.current);
}

// Stage and gold belong to the client, so any report is taken, as long as it can be read and play can reach it.
void TakeReport(Call& call, int stage, const std::string& goldText) {
  const BigInteger gold = ReportedGold(goldText);
  Require(stage >= 1, PacketResult::UnknownError);
  StageState& state = call.account.stage;
  LeaveStage(state, stage);
  state.gold = gold;
  state.current = stage;
  state.best = std::max(state.best, stage);
}

// Gold that was stored before reports were bounded comes within the bound, so that the account's answers fit again.
void BoundStoredGold(Call& call) {
  BigInteger& gold = call.account.stage.gold;
  if (IsReachableGold(gold)) return;
  call.log.Error("server: {0} accounts held gold that no play reaches",
                 Format("server: account {0} held gold that no play reaches; it now holds {1}", call.account.pk,
                        gold < 0 ? "none" : "the most there is"));
  gold = gold < 0 ? BigInteger() : MostAmountOfPlay();
}

void ReportStage(Call& call, const RequestC2SGold_StageT& request, ResponseC2SGold_StageT&) {
  const bool advanced = request.Stage > call.account.stage.current;
  AnnounceRecord(call, request.Stage);
  TakeReport(call, request.Stage, request.Gold);
  // The player is plainly there: a reconnection in the middle of play began no absence.
  call.account.profile.awaySince.reset();
  if (advanced) CountDeed(call, AchieveAction::StageClear);
}

void NoteStage(Call& call, const NotifyC2SGold_StageT& notice) {
  TakeReport(call, notice.Stage, notice.Gold);
}

void NoteOfflineRun(Call& call, const NotifyOffline_StageT& notice) {
  TakeReport(call, notice.AfterStage, notice.Gold);
}

// The request comes before the report of the stage that it names, so the stage itself cannot be checked.
void RewardMedal(Call& call, const RequestRewardMedalT& request, ResponseRewardMedalT& answer) {
  const StageMedal* reward = std::ranges::find(kStageMedals, request.Stage, &StageMedal::stage);
  Require(reward != std::end(kStageMedals), PacketResult::InvalidIndex);
  int& flags = call.account.stage.medalFlags;
  Require((flags & reward->flag) == 0, PacketResult::AlreadyRewarded);
  flags |= reward->flag;
  answer.StageMedal = flags;
  answer.RemainMedal = Gain(call, MatterType::Medal, reward->medals).ToString();
}

// Each box is paid once: the stage's own, or for a video, one left behind on the stage before. Tapping that box raised
// the client's mark to its stage, and so does its video here, however the stage was left. A video after a loss may
// as well be for the stage that the loss led back to, when that one was passed by: then it pays that box first.
void TakeBox(Call& call, int type) {
  StageState& state = call.account.stage;
  const bool offered = state.current > state.boxStage;
  const int left = state.leftBoxStage;
  if (type == kVideoBox && left > 0 && !(offered && left > state.current)) {
    state.boxStage = std::max(state.boxStage, std::exchange(state.leftBoxStage, 0));
    return;
  }
  Require(offered, PacketResult::AlreadyRewarded);
  state.boxStage = state.current;
}

// A retro stage doubles what a box holds. A video's box names no gold figure, so it always holds jewels.
void OpenBox(Call& call, const RequestOpenChestBoxT& request, ResponseOpenChestBoxT& answer) {
  const bool tapped = request.Type == kTappedBox;
  Require(tapped || request.Type == kVideoBox, PacketResult::UnknownError);
  const int factor = request.Fever ? 2 : 1;
  const BigInteger gain = tapped ? ReportedGold(request.PlusGold) * factor : BigInteger();
  const BigInteger goldAfter = tapped ? ReachableGold(ReportedGold(request.NowGold) + gain) : BigInteger();
  Require(!tapped || gain > 0, PacketResult::UnknownError);
  TakeBox(call, request.Type);
  CountDeed(call, AchieveAction::BoxOpen);

  if (tapped && call.random.Next(100) >= kJewelBoxPercent) {
    call.account.stage.gold = goldAfter;
    answer.Type = MatterType::Coin;
    answer.PlusGold = gain.ToString();
    return;
  }
  const int jewels = tapped ? call.random.Next(1, kMostBoxJewels + 1) : kVideoBoxJewels;
  answer.Type = MatterType::Jewel;
  answer.RemainJewel = Gain(call, MatterType::Jewel, jewels * factor).ToInt();
}

}  // namespace

void AddStages(Routes& routes) {
  routes.On(ReportStage);
  routes.On(NoteStage);
  routes.On(NoteOfflineRun);
  routes.On(RewardMedal);
  routes.On(OpenBox);
  routes.onCatchUp.push_back(BoundStoredGold);
}

}  // namespace server

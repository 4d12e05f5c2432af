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

// Stage and gold belong to the client, so any report is taken, as long as it can be read.
void TakeReport(Call& call, int stage, const std::string& goldText) {
  const std::optional<BigInteger> gold = BigInteger::Parse(goldText);
  Require(stage >= 1 && gold, PacketResult::UnknownError);
  StageState& state = call.account.stage;
  state.gold = *gold;
  state.current = stage;
  state.best = std::max(state.best, stage);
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

// A retro stage doubles what a box holds. A video's box names no gold figure, so it always holds jewels.
void OpenBox(Call& call, const RequestOpenChestBoxT& request, ResponseOpenChestBoxT& answer) {
  CountDeed(call, AchieveAction::BoxOpen);
  const int factor = request.Fever ? 2 : 1;
  int jewels = kVideoBoxJewels;
  if (request.Type != kVideoBox) {
    const std::optional<BigInteger> held = BigInteger::Parse(request.NowGold);
    const std::optional<BigInteger> gain = BigInteger::Parse(request.PlusGold);
    Require(request.Type == kTappedBox && held && gain && *gain > 0, PacketResult::UnknownError);
    if (call.random.Next(100) >= kJewelBoxPercent) {
      call.account.stage.gold = *held + *gain * factor;
      answer.Type = MatterType::Coin;
      answer.PlusGold = (*gain * factor).ToString();
      return;
    }
    jewels = call.random.Next(1, kMostBoxJewels + 1);
  }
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
}

}  // namespace server

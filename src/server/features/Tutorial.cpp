#include <algorithm>

#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kLastStep = 5;
// The lesson after which the reward is paid; a skip counts as having reached it, so that the opening is not replayed.
constexpr int kRewardedStep = 4;
constexpr int kSkipped = 101;
constexpr int64_t kRewardJewels = 300;
// What the reinforce lesson buys: two gold levels of the first hero, then the first job and two of its levels.
constexpr int kLessonGold = 45;

// Steps only ever go forward: a late or repeated report leaves the account where it is.
void TutorialDone(Call& call, const RequestTutorialDoneT& request, ResponseTutorialDoneT& answer) {
  const int step = request.TutorialDone;
  Require((step >= 1 && step <= kLastStep) || step == kSkipped, PacketResult::UnknownError);
  int& stored = call.account.profile.tutorial;
  const int reached = step == kSkipped ? kRewardedStep : step;
  const bool rewarded = step == kRewardedStep && stored < kRewardedStep;
  stored = std::max(stored, reached);
  const BigInteger& jewels = rewarded ? Gain(call, MatterType::Jewel, kRewardJewels) : call.account.wallet.jewels;
  answer.TutorialDone = static_cast<uint8_t>(step);
  answer.RemainJewel = jewels.ToInt();
}

// The client's record of the pages it has shown. Nothing keeps it.
void TutorialLogging(Call&, const RequestTutorialLoggingT&) {}

void GiveLessonGold(Call& call) {
  call.account.stage.gold = kLessonGold;
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  snapshot.TutorialDone = static_cast<uint8_t>(call.account.profile.tutorial);
}

}  // namespace

void AddTutorial(Routes& routes) {
  routes.onNewAccount.push_back(GiveLessonGold);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(TutorialDone);
  routes.On(TutorialLogging);
}

}  // namespace server

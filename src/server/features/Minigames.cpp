/*
 * Draws the rounds of a hand game and pays out the rewards of two minigames, each with its own
 * cool-down. For the hand game, RockScissorsPaper must come first: it stores the results in the
 * account, and Reward later turns them into jewels and clears them. The crash car keeps no
 * results; its reward is drawn from a prize table by the tier that the request names.
 */
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ShopRecords.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

constexpr int kCrashCar = 3;
constexpr int kHandGame = 4;

constexpr int kTiers = 3;
constexpr int kPrizesInRow = 10;

constexpr int kWin = 1;
constexpr int kLoss = 2;
constexpr int kJewelsPerWin = 30;
constexpr int kConsolationJewels = 10;

// Only the wins since the last loss count.
int HandGameJewels(const std::vector<int>& results) {
  int streak = 0;
  for (const int result : results) streak = result == kWin ? streak + 1 : 0;
  return streak > 0 ? streak * kJewelsPerWin : kConsolationJewels;
}

// Draws only the results still missing, so asking again before the reward is claimed shows the
// same three rounds and cannot reroll them.
void RockScissorsPaper(Call& call, const RequestMiniGame4T&, ResponseMiniGame4T& answer) {
  std::vector<int>& results = call.account.rewards.minigames.handGameResults;
  while (results.size() < 3) results.push_back(call.random.Next(100) < 60 ? kWin : kLoss);
  answer.Game1Result = results[0];
  answer.Game2Result = results[1];
  answer.Game3Result = results[2];
  answer.BaseRewardJewel = kJewelsPerWin;
  answer.JewelReward = HandGameJewels(results);
}

// Checks the wait and restarts it in one step, through the reference to the account's own time. A
// claim exactly `seconds` after the last one passes.
void StartCoolDown(const Call& call, DateTime& lastPaid, int seconds) {
  Require(call.now >= lastPaid.AddSeconds(seconds), PacketResult::InvalidMinigameTime);
  lastPaid = call.now;
}

void PayJewels(Call& call, int jewels, ResponseRewardMiniGameT& answer) {
  answer.RewardType = MatterType::Jewel;
  answer.RewardValue = Gain(call, MatterType::Jewel, jewels).ToInt64();
}

void RewardCrashCar(Call& call, int tier, ResponseRewardMiniGameT& answer) {
  // Checked before the cool-down starts, and it keeps the row index below within the tiers' rows.
  Require(tier >= 1 && tier <= kTiers, PacketResult::InvalidGrade);
  StartCoolDown(call, call.account.rewards.minigames.crashCarTime, Constant::CrashCarCoolTime);
  // Prize rows count from 1, ten to a tier: tier 2 draws from rows 11 to 20.
  const int index = (tier - 1) * kPrizesInRow + 1 + call.random.Next(kPrizesInRow);
  const auto& prize = Found(call.tables.Get<DBMinigameReward>(index), PacketResult::InvalidGrade);
  if (prize.RewardType != EnumNameMatterType(MatterType::Hero)) return PayJewels(call, prize.RewardValue, answer);

  answer.RewardType = MatterType::Hero;
  answer.HeroID = DrawTicketHero(call, tier == 1 ? MatterType::Hero_4GRandom : MatterType::Hero_3GRandom);
  // For a hero, RewardValue carries the uid of the one given, not an amount.
  answer.RewardValue = GiveHero(call, answer.HeroID).uid;
}

void RewardHandGame(Call& call, ResponseRewardMiniGameT& answer) {
  Minigames& games = call.account.rewards.minigames;
  StartCoolDown(call, games.handGameTime, Constant::RSPCoolTime);
  Require(!games.handGameResults.empty(), PacketResult::Mini4InfoFirst);
  // The exchange empties the stored results as it hands them over, so they pay once and the next
  // game draws anew.
  PayJewels(call, HandGameJewels(std::exchange(games.handGameResults, {})), answer);
}

void Reward(Call& call, const RequestRewardMiniGameT& request, ResponseRewardMiniGameT& answer) {
  if (request.MiniGameIndex == kCrashCar) {
    RewardCrashCar(call, request.Grade, answer);
  } else {
    Require(request.MiniGameIndex == kHandGame, PacketResult::InvalidMinigame);
    RewardHandGame(call, answer);
  }
  answer.UpdateTime = call.now.Ticks();
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const Minigames& games = call.account.rewards.minigames;
  snapshot.MiniGame3RewardTime = games.crashCarTime.Ticks();
  snapshot.MiniGame4RewardTime = games.handGameTime.Ticks();
}

}  // namespace

void AddMinigames(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(RockScissorsPaper);
  routes.On(Reward);
}

}  // namespace server

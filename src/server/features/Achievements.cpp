/*
 * Keeps two kinds of goals on an account, chains of steps that build on one lasting score and
 * quests that count for a single day, and pays jewels for the finished ones. Other features report
 * deeds through CountDeed, while ReviewHoldings compares the scores that can be read off the
 * account itself. Both paths change a stored score and notify the client, and a claim then checks
 * the state worked out from that score and the set of rewarded ids. CatchUp has to run before
 * anything is counted on a new day, because it is what discards the quests of the day before.
 */
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/ProgressRecords.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

// A deed that is missing here moves no quest: RevivalStageLV and TransHero count for chains alone,
// while MedalGet counts for both a chain and a quest.
constexpr std::pair<AchieveAction, DailyAchievementType> kDailyDeeds[] = {
    {AchieveAction::StageClear, DailyAchievementType::StageClear},
    {AchieveAction::HeroUpgrade, DailyAchievementType::HeroUpgrade},
    {AchieveAction::BuyHero, DailyAchievementType::HeroBuy},
    {AchieveAction::BoxOpen, DailyAchievementType::BoxOpen},
    {AchieveAction::RevivalCount, DailyAchievementType::Revival},
    {AchieveAction::EnterDungeon, DailyAchievementType::Dungeon},
    {AchieveAction::PVP, DailyAchievementType::Pvp},
    {AchieveAction::ItemGet, DailyAchievementType::ItemGet},
    {AchieveAction::MedalGet, DailyAchievementType::MedalGet},
};

// A score stops at the most that messages can hold.
int Capped(const BigInteger& score) {
  // The comparison comes first, so that a score above INT32_MAX is never converted.
  return score > INT32_MAX ? INT32_MAX : score.ToInt();
}

int& ScoreOf(Call& call, AchieveType chain) {
  // This is a reference into the account, so assigning to it changes the stored score. All steps
  // of a chain share this one number.
  return call.account.rewards.achievements.scores[static_cast<int>(chain)];
}

Data_AchieveT Describe(int id, int score, bool reached, const std::set<int>& rewarded) {
  using enum AchieveState;
  // The state is derived on each call and not stored. Rewarded is tested first, so a claimed goal
  // stays claimed whatever its score.
  return {.AchieveID = id, .Score = score, .State = rewarded.contains(id) ? Rewarded : reached ? Done : InProgress};
}

Data_AchieveT Describe(Call& call, const DBAchieve& step) {
  const int score = ScoreOf(call, step.AchieveEnum);
  // Several steps of a chain can be Done at once: with conditions of 10 and 20, a score of 25
  // reaches both.
  return Describe(step.Index, score, score >= step.AchieveCondition, call.account.rewards.achievements.rewarded);
}

Data_AchieveT Describe(Call& call, const DBDailyAchevement& quest) {
  DailyQuests& today = call.account.rewards.dailyQuests;
  // Quests are scored by their own index, so two quests of the same type progress separately.
  const int score = today.scores[quest.Index];
  return Describe(quest.Index, score, score >= quest.Count, today.rewarded);
}

// The first step that is not rewarded yet, or else the last.
const DBAchieve* CurrentStep(const Call& call, AchieveType chain) {
  const DBAchieve* current = nullptr;
  for (const DBAchieve& step : call.tables.GetAll<DBAchieve>()) {
    if (step.AchieveEnum != chain) continue;
    // The step is kept before the test, so the last one remains when all are rewarded; the result
    // is null only for a chain without steps. The walk relies on the table listing a chain's steps
    // in the order they are to be claimed.
    current = &step;
    if (!call.account.rewards.achievements.rewarded.contains(step.Index)) break;
  }
  return current;
}

void Announce(Call& call, const Data_AchieveT& progress) {
  NotifyAchieveUpdateT notice;
  Append(notice.Updated) = progress;
  call.Notify(notice);
}

// Scores only rise. An equal or lower value returns without a notice, which lets ReviewHoldings
// call this again and again without repeating itself.
void RaiseScore(Call& call, AchieveType chain, const BigInteger& score) {
  int& best = ScoreOf(call, chain);
  if (Capped(score) <= best) return;
  best = Capped(score);
  // The new best must be stored by now, as Describe reads it back from the account. A chain
  // without steps keeps its score but announces nothing.
  if (const DBAchieve* step = CurrentStep(call, chain)) Announce(call, Describe(call, *step));
}

void AddScore(Call& call, AchieveType chain, int64_t amount) {
  // The sum is made as a BigInteger, so it cannot overflow before Capped cuts it to the limit.
  RaiseScore(call, chain, BigInteger(amount) + ScoreOf(call, chain));
}

void AdvanceQuests(Call& call, DailyAchievementType type, int64_t times) {
  for (const auto& quest : call.tables.GetAll<DBDailyAchevement>()) {
    if (quest.Type != type) continue;
    int& score = call.account.rewards.dailyQuests.scores[quest.Index];
    // A finished quest is skipped, so it sends no more notices.
    if (score >= quest.Count) continue;
    // Only what is still missing is added: at 8 of 10, five more deeds add min(5, 2) = 2 and the
    // score stops at 10.
    score = Capped(score + std::min(times, quest.Count - score));
    Announce(call, Describe(call, quest));
  }
}

// The scores that can be read off the account.
std::array<std::pair<AchieveType, int>, 3> Holdings(const Account& account) {
  return {{{AchieveType::RevivalCount, account.rebirth.count},
           {AchieveType::ItemCount, Count(account.items.owned)},
           {AchieveType::HeroCount, Count(account.heroes.owned)}}};
}

// A holding may have shrunk since the last look; RaiseScore then leaves the old best in place.
void ReviewHoldings(Call& call) {
  for (const auto& [chain, score] : Holdings(call.account)) RaiseScore(call, chain, score);
}

void CatchUp(Call& call) {
  DailyQuests& quests = call.account.rewards.dailyQuests;
  // Assigning the whole struct drops the scores and the rewarded ids together, so the same quests
  // can be earned again. A second call on the same date changes nothing.
  if (quests.date < call.now.Date()) quests = {.date = call.now.Date()};
  // What a new account starts with is no news.
  for (const auto& [chain, score] : Holdings(call.account))
    ScoreOf(call, chain) = std::max(ScoreOf(call, chain), score);
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  // The snapshot lists all quests and all steps, rewarded ones too, whereas a chain's notice names
  // just its current step.
  for (const auto& quest : call.tables.GetAll<DBDailyAchevement>()) Append(snapshot.Achieves) = Describe(call, quest);
  for (const auto& step : call.tables.GetAll<DBAchieve>()) Append(snapshot.Achieves) = Describe(call, step);
}

void RequireClaimable(const Data_AchieveT& progress, PacketResult unfinished) {
  // This check comes first, so that a repeated claim is told so and does not get the caller's code
  // for unfinished goals.
  Require(progress.State != AchieveState::Rewarded, PacketResult::AlreadyRewarded);
  Require(progress.State == AchieveState::Done, unfinished);
}

void Reward(Call& call, const RequestAchieveRewardT& request, ResponseAchieveRewardT& answer) {
  RewardState& rewards = call.account.rewards;
  int jewels = 0;
  // Quests and steps are claimed by the same request field. The quest table is asked first, so it
  // would win if an id were in both.
  if (const auto* quest = call.tables.Get<DBDailyAchevement>(request.AchieveID)) {
    // At this result the client clears its daily quests: it has missed midnight.
    RequireClaimable(Describe(call, *quest), PacketResult::DoneAchieveFirst);
    rewards.dailyQuests.rewarded.insert(quest->Index);
    jewels = quest->Reward;
  } else {
    const DBAchieve& step = Found(call.tables.Get<DBAchieve>(request.AchieveID), PacketResult::InvalidAchieve);
    RequireClaimable(Describe(call, step), PacketResult::InvalidAchieve);
    // Steps are claimed in order: while step 1 is unrewarded, step 2 is refused even if its score
    // is reached. Comparing addresses relies on Get and GetAll handing out the same records.
    Require(&step == CurrentStep(call, step.AchieveEnum), PacketResult::InvalidAchieve);
    rewards.achievements.rewarded.insert(step.Index);
    jewels = step.DefaultReward;
  }
  answer.AchieveID = request.AchieveID;
  answer.Value = Gain(call, MatterType::Jewel, jewels).ToInt64();
}

}  // namespace

void CountDeed(Call& call, AchieveAction deed, int64_t times) {
  // Zero or negative counts stop here, so the steps below can rely on a positive number.
  if (times <= 0) return;
  // Here the number is a level reached and not a count to add: 30 followed by 20 leaves the score
  // at 30.
  if (deed == AchieveAction::RevivalStageLV) RaiseScore(call, AchieveType::RevivalStageLV, times);
  if (deed == AchieveAction::MedalGet) AddScore(call, AchieveType::MedalChange, times);
  if (deed == AchieveAction::TransHero) AddScore(call, AchieveType::TransHero, times);
  for (const auto& [counted, type] : kDailyDeeds) {
    if (counted == deed) AdvanceQuests(call, type, times);
  }
}

void AddAchievements(Routes& routes) {
  routes.onCatchUp.push_back(CatchUp);
  routes.onHandled.push_back(ReviewHoldings);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(Reward);
}

}  // namespace server

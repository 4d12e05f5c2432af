/*
 * Sends a party of heroes on a timed run whose whole outcome is drawn when it starts. Start stores
 * the party, the end time and the steps; Reward later settles those same steps into currency,
 * medal levels and rests, and then clears the run. A party that is not empty is the mark of an
 * open run, and Start, Boost and Reward all test it. Rests outlast the run and keep a hero out of
 * new parties until EndRests or Recover removes them.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/PartyStats.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Modes_generated.h"
#include "protocol/Snapshot_generated.h"
#include "server/Wallet.h"
#include "server/features/Features.h"

namespace server {
namespace {

// In percent of all steps.
constexpr int kFightChance = 16;
// Together with the fights this makes 24 in 100, so the other 76 steps bring no event.
constexpr int kDiscoveryChance = 8;

// The client asks for the reward only once, by a clock that may run a little ahead.
constexpr int kEarlyClaimSeconds = 300;
// These hours are added for each defeat that falls on the same hero, up to the limit below.
constexpr int kRestHoursPerDefeat = 2;
constexpr int kLongestRestHours = 12;

struct Find {
  MatterType type;
  int percent;
  // For each thousand of the party's total, but at least once; 0 for a find that is always one of its kind.
  int amount;
};

// The percents add up to 100 (4 * 14 + 8 + 18 + 10 + 7 + 1). DrawFind relies on that to stop
// inside the table, so a change to one row must be balanced in another.
constexpr Find kFinds[] = {{MatterType::Water, 14, 30},           {MatterType::Wind, 14, 30},
                           {MatterType::Earth, 14, 30},           {MatterType::Fire, 14, 30},
                           {MatterType::Nature, 8, 10},           {MatterType::Courage, 18, 12},
                           {MatterType::Coin, 10, 1'000'000'000}, {MatterType::Hero_MedalReinforce, 7, 0},
                           {MatterType::HeroTransTicket, 1, 0}};

void DrawFind(Random& random, const PartyStats& party, AdventureStep& step) {
  const Find* find = kFinds;
  // Walks down the table, using up the roll: a 60 loses 14 four times, and the 4 that is left is
  // below Nature's 8, so Nature is found.
  for (int roll = random.Next(100); roll >= find->percent; ++find) roll -= find->percent;
  // A total below 1000 counts as 1000. A total of 2500 gives 2.5 times a factor of 0.6 to 1.4, so
  // 30 Water becomes about 45 to 105.
  const double scale = std::max(1.0, party.Total() / 1000.0) * random.Range(0.6f, 1.4f);
  step.reward = find->type;
  // The lower bound of 1 is what turns the finds with an amount of 0 into a single piece.
  step.amount = std::max<int64_t>(1, ToInt<int64_t>(find->amount * scale));
}

AdventureStep DrawStep(Random& random, const PartyStats& party) {
  AdventureStep step;
  // One roll decides the kind of step: 0 to 15 is a fight, 16 to 23 a discovery, and the rest
  // returns the step as it was created.
  const int roll = random.Next(100);
  if (roll >= kFightChance + kDiscoveryChance) return step;

  // Three members with a total of 1200 win 15 + 24 + 12 = 51 fights in 100. The cap leaves even
  // the strongest party some defeats.
  const int winChance = std::min(90, 15 + 8 * party.members + party.Total() / 100);
  if (roll >= kFightChance) {
    step.type = AdventureEventType::Discover;
  } else {
    step.type = random.Next(100) < winChance ? AdventureEventType::FightWin : AdventureEventType::FightDefeat;
  }
  if (step.type != AdventureEventType::FightDefeat) DrawFind(random, party, step);
  return step;
}

void ListSteps(const AdventureState& run, std::vector<std::unique_ptr<Data_AdventureEventT>>& events) {
  for (const AdventureStep& step : run.steps) {
    Data_AdventureEventT& event = Append(events);
    // The event has already been appended, so the count includes it and its index starts from 0.
    // Steps without an event are listed as well, which keeps the index equal to the step's place
    // in the run.
    event.TimeIndex = Count(events) - 1;
    event.EventType = step.type;
    event.RewardType = step.reward;
    event.RewardValue = step.amount;
  }
}

void ListResting(const AdventureState& run, std::vector<std::unique_ptr<Data_FatigueHeroT>>& heroes) {
  for (const auto& [uid, until] : run.restingUntil) {
    Data_FatigueHeroT& hero = Append(heroes);
    hero.HeroUID = uid;
    hero.EndTimeTick = until.Ticks();
  }
}

// MusterParty and Recover ask only whether an entry exists and not when it ends, so rests that are
// over must be erased before a request is handled.
void EndRests(Call& call) {
  std::erase_if(call.account.adventure.restingUntil, [&](const auto& rest) { return rest.second <= call.now; });
}

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const AdventureState& run = call.account.adventure;
  snapshot.AdvState = run.party.empty() ? 0 : 1;
  snapshot.AdvEndTime = run.endTime.Ticks();
  snapshot.AdvBooster = run.boosters;
  snapshot.AdvHeroes = run.party;
  ListSteps(run, snapshot.AdvEventList);
  ListResting(run, snapshot.AdvFatigueHeroList);
}

// The request's own figure for the party's strength is not trusted.
PartyStats MusterParty(Call& call, const std::vector<int>& uids) {
  Require(!uids.empty(), PacketResult::MinHero1);
  Require(Count(uids) <= AdventureRun::kPartySize, PacketResult::InvalidHeroUID);
  std::vector<const DBHero*> heroes;
  for (const int uid : uids) {
    const Hero& hero = Found(FindHero(call.account, uid), PacketResult::InvalidHeroUID);
    // The same hero listed twice would otherwise add to the party's strength twice.
    Require(std::ranges::count(uids, uid) == 1, PacketResult::InvalidHeroUID);
    Require(!call.account.adventure.restingUntil.contains(uid), PacketResult::CannotEnter_Hero);
    heroes.push_back(&Found(call.tables.Get<DBHero>(hero.id), PacketResult::InvalidHeroID));
  }
  return PartyStats::Of(heroes);
}

void Start(Call& call, const RequestStartAdventureT& request, ResponseStartAdventureT& answer) {
  AdventureState& run = call.account.adventure;
  Require(run.party.empty(), PacketResult::AlreadyStarted);
  // The party is checked before the run is touched, so a refused hero leaves no half-started run
  // behind.
  const PartyStats party = MusterParty(call, request.HeroUID);
  run.party = request.HeroUID;
  // The boosters bought so far are counted now. Boost is refused while a run is open, so the end
  // time stays as it is set here.
  run.endTime = call.now.AddSeconds(AdventureRun::Seconds(run.boosters));
  // The steps are appended, which needs a list that is empty at this point; the reset at the end
  // of Reward sees to that.
  for (int i = 0; i < AdventureRun::kSteps; ++i) run.steps.push_back(DrawStep(call.random, party));

  answer.EndTime = run.endTime.Ticks();
  answer.HeroUID = run.party;
  answer.HeroAllStatus = party.Total();
  ListSteps(run, answer.AdvEventList);
}

void Boost(Call& call, const RequestBoosterAdventureT&, ResponseBoosterAdventureT& answer) {
  AdventureState& run = call.account.adventure;
  Require(run.party.empty(), PacketResult::AlreadyStarted);
  // The limit is tested before Pay, so a refused purchase costs nothing.
  Require(run.boosters < Constant::AdventureMaxBooster, PacketResult::NoMoreSale);
  answer.RemainJewel = Pay(call, MatterType::Jewel, Constant::AdventureBoosterPrice).ToInt();
  answer.Booster = ++run.boosters;
}

void Recover(Call& call, const RequestRecoveryHeroT& request, ResponseRecoveryHeroT& answer) {
  // A rest that has just run out costs nothing to end.
  const bool resting = call.account.adventure.restingUntil.erase(request.HeroUID) > 0;
  // A price of 0 still goes through Pay, because the answer needs the jewels that remain.
  answer.RemainJewel = Pay(call, MatterType::Jewel, resting ? Constant::AdventureRecoveryPrice : 0).ToInt();
  answer.HeroUID = request.HeroUID;
}

// Defeats and medal levels each fall to one member of the party.
void SettleStep(Call& call, const AdventureStep& step, BigInteger& gold) {
  AdventureState& run = call.account.adventure;
  // The pick is made anew for each step, so one hero may bear several defeats. FindHero can come
  // back empty, so the branches that change the hero test for it.
  Hero* member = FindHero(call.account, call.random.Pick(run.party));
  if (step.type == AdventureEventType::FightDefeat && member) {
    DateTime& until = run.restingUntil[member->uid];
    // A new entry starts from now, and further defeats add to it: one defeat gives 2 hours, two
    // give 4, and a seventh makes 14, which is cut to 12.
    until = std::min(std::max(until, call.now).AddHours(kRestHoursPerDefeat), call.now.AddHours(kLongestRestHours));
  } else if (step.reward == MatterType::Hero_MedalReinforce && member) {
    member->medalLevel = std::min<int>(member->medalLevel + step.amount, Constant::MaxSoldierMedalLevel);
  } else if (step.reward == MatterType::Coin) {
    // Coins do not go through Gain here; they are summed up and sent in AddedGold.
    gold += step.amount;
  } else if (IsCurrency(step.reward)) {
    Gain(call, step.reward, step.amount);
  }
}

void Reward(Call& call, const RequestRewardAdventureT&, ResponseRewardAdventureT& answer) {
  AdventureState& run = call.account.adventure;
  Require(!run.party.empty(), PacketResult::AlreadyRewarded);
  Require(call.now.AddSeconds(kEarlyClaimSeconds) >= run.endTime, PacketResult::NotEnded);
  BigInteger gold;
  // The steps are settled before the answer is filled, since the wallet, the medal levels and the
  // rests reported below must include their results.
  for (const AdventureStep& step : run.steps) SettleStep(call, step, gold);

  const Wallet& wallet = call.account.wallet;
  answer.AddedGold = gold.ToString();
  ReportStones(wallet, answer);
  answer.TransTicket = wallet.evolveTickets.ToInt();
  for (const Hero& hero : call.account.heroes.owned) {
    if (!run.IsAway(hero.uid)) continue;
    Data_HeroMedalEnchantT& level = Append(answer.HeroMedalEnchant);
    level.HeroUID = hero.uid;
    level.MedalEnchant = hero.medalLevel;
  }
  ListResting(run, answer.AdvFatigueHeroList);
  // Everything but the rests returns to its defaults, so the boosters are used up and the empty
  // party allows a new start. This has to come last, because the answer above is still read from
  // the run.
  run = {.restingUntil = run.restingUntil};
}

}  // namespace

void AddAdventures(Routes& routes) {
  routes.onCatchUp.push_back(EndRests);
  routes.onSnapshot.push_back(FillSnapshot);
  routes.On(Start);
  routes.On(Boost);
  routes.On(Recover);
  routes.On(Reward);
}

}  // namespace server

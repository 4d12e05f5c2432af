// The duel league: its seasons, its tables, the duels and their records.
#include <algorithm>

#include "data/LeagueRules.h"
#include "data/Rules.h"
#include "server/Wallet.h"
#include "server/features/Features.h"
#include "server/features/Rivals.h"
#include "server/features/Tickets.h"

namespace server {
namespace {

constexpr int kSeasonDays = 7;
constexpr int kSettlementHours = 1;
constexpr int kLeagueMail = 5;

constexpr int kTopRows = 100;
constexpr int kTableRows = 30;
// Few enough for the player's own row to show without scrolling.
constexpr int kTableRowsAbove = 2;
constexpr int kNearestRivals = 8;
constexpr int kKeptRecords = 20;

// The upset score shifts this by up to 15 either way, so a win is worth 25 to 55 points.
constexpr int kWinScore = 40;
constexpr int kMostUpsetScore = 15;
constexpr int kLossScore = 10;
constexpr int kWinJewels = 5;
constexpr int kWinCourage = 20;
constexpr int kWinCouragePerLeague = 10;

// Seasons are numbered from 1 and follow each other without a gap: season 3 begins 14 days after
// season 1.
DateTime SeasonStart(int season) {
  return DateTime(2024, 1, 1, 4).AddDays((season - 1) * kSeasonDays);
}

int SeasonAt(DateTime time) {
  // The inverse of SeasonStart: 6.9 days after the first start is still season 1, and exactly 7
  // days is season 2. Rounding down, and not towards zero, gives times before the first season a
  // number below 1.
  return FloorToInt((time - SeasonStart(1)).TotalDays() / kSeasonDays) + 1;
}

PvpLeagueType LeagueOf(const Placing& placing) {
  return Rules::LeagueOfScore(placing.value.ToInt());
}

// Rivals are scored for the season stored on the account and not for the one on the clock, so the
// tables stay those of the old season until PvpInfo moves the account on.
std::vector<Placing> WholeTable(const Account& account) {
  return RankEverybody(account, account.duel.score,
                       [&](const Rival& rival) { return rival.Score(account.duel.season); });
}

// The members of the player's league, ranked among themselves.
std::vector<Placing> LeagueTable(const Account& account) {
  std::vector<Placing> table = WholeTable(account);
  // The player's own row carries the very score it is compared with, so it survives the filter and
  // the table has a front row.
  std::erase_if(table, [&](const Placing& row) { return LeagueOf(row) != Rules::LeagueOfScore(account.duel.score); });
  // Ranks are shifted so that the league's best comes first: if that row is 41st overall, 40 is
  // taken from each rank.
  const int inHigherLeagues = table.front().rank - 1;
  for (Placing& row : table) row.rank -= inHigherLeagues;
  return table;
}

int OwnRank(const std::vector<Placing>& table) {
  return table[OwnPosition(table)].rank;
}

// Reads the score, the tallies and the tables of the season that has ended, so it must run before
// PvpInfo replaces the duel state.
void PaySeason(Call& call, Data_PvpSeasonRewardT& result) {
  const DuelState& duel = call.account.duel;
  const PvpLeagueType league = Rules::LeagueOfScore(duel.score);
  const LeagueReward plain = RewardOfLeague(league);
  // The place within the league sets the jewels and courage, while the rank among everybody, taken
  // below, sets the tickets.
  const LeagueReward whole = RewardOfPlace(league, OwnRank(LeagueTable(call.account)));
  result.League = duel.season;
  result.Rank = OwnRank(WholeTable(call.account));
  result.Win = ToInt<int16_t>(duel.attacks.won);
  result.Lose = ToInt<int16_t>(duel.attacks.fought - duel.attacks.won);
  result.Score = duel.score;
  result.LeagueRewardJewel = plain.Jewels;
  result.LeagueRewardCourage = plain.Courage;
  // The whole reward is paid at once and merely split for display: with 100 plain and 150 whole
  // jewels, 50 are shown as the reward for the rank.
  result.RankRewardJewel = whole.Jewels - plain.Jewels;
  result.RankRewardCourage = whole.Courage - plain.Courage;
  result.RemainJewel = Gain(call, MatterType::Jewel, whole.Jewels).ToInt();
  result.RemainCourage = Gain(call, MatterType::Courage, whole.Courage).ToInt64();
  // A result of 0 tickets means that no mail is sent.
  if (const int tickets = TicketsOfRank(result.Rank)) SendMail(call, kLeagueMail, MatterType::HeroTransTicket, tickets);
}

// The client learns of a new season only from this answer, so the old one lasts for it until it asks.
void PvpInfo(Call& call, const RequestPvpInfoT&, ResponsePvpInfoT& answer) {
  const int season = SeasonAt(call.now);
  // This is set before the check below, which refuses requests in the first hour of a season. Past
  // that check it is replaced by the end of the running season.
  answer.SeasonEndTime = SeasonStart(season).Ticks();
  Require(call.now >= SeasonStart(season).AddHours(kSettlementHours), PacketResult::PvpCalculate);

  DuelState& duel = call.account.duel;
  // A season of 0 marks an account that has not joined the league yet. It joins the running season
  // with nothing to settle.
  if (duel.season == 0) duel.season = season;
  if (duel.season < season) {
    // Without a single attack there is no payment, but the account still moves to the new season.
    if (duel.attacks.fought > 0) PaySeason(call, Attach(answer.Season));
    // Tickets are kept and the score drops to the floor of its league. The tallies, the records
    // and an open duel are all dropped.
    duel = {.tickets = duel.tickets, .season = season, .score = Rules::LeagueFloor(Rules::LeagueOfScore(duel.score))};
  }
  answer.Score = duel.score;
  answer.SeasonEndTime = SeasonStart(season + 1).Ticks();
}

void PvpRank(Call& call, const RequestPvpRankT&, ResponsePvpRankT& answer) {
  const DuelState& duel = call.account.duel;
  const std::vector<Placing> table = LeagueTable(call.account);
  // For the first two places the start is negative (position 1 gives -1), so Excerpt has to cope
  // with that.
  for (const Placing& row : Excerpt(table, OwnPosition(table) - kTableRowsAbove, kTableRows)) {
    // A row without a rival is the player's own, and its tallies come from the account.
    const DuelTally attacks = row.rival ? row.rival->Attacks(duel.season) : duel.attacks;
    const DuelTally defences = row.rival ? row.rival->Defences(duel.season) : duel.defences;
    Append(answer.RankArray) = {.AccPK = row.pk,
                                .Nick = row.nickname,
                                .Score = row.value.ToInt(),
                                .Rank = row.rank,
                                .AtkTotal = ToInt<int16_t>(attacks.fought),
                                .AtkSuccess = ToInt<int16_t>(attacks.won),
                                .DefTotal = ToInt<int16_t>(defences.fought),
                                .DefSuccess = ToInt<int16_t>(defences.won)};
  }
}

void PvpTopRank(Call& call, const RequestPvpTopRankT&, ResponsePvpTopRankT& answer) {
  const std::vector<Placing> table = WholeTable(call.account);
  for (const Placing& row : Excerpt(table, 0, kTopRows)) {
    Append(answer.RankArray) = {.AccPK = row.pk, .Nick = row.nickname, .Score = row.value.ToInt(), .Rank = row.rank};
  }
}

void Record(DuelState& duel, const DuelRecord& record) {
  // The newest record goes to the front, and FindOpponent relies on that to know the last rival.
  duel.records.insert(duel.records.begin(), record);
  // This only trims: 21 records become 20, while 5 stay 5.
  duel.records.resize(std::min(kKeptRecords, Count(duel.records)));
}

// Every rival hits back once, and the league's members stand to win or lose by that.
void SufferRematch(Call& call, const Rival& rival) {
  DuelState& duel = call.account.duel;
  const int league = static_cast<int>(Rules::LeagueOfScore(duel.score));
  ++duel.defences.fought;
  // The odds are even. What is won or lost is written into the record alone; the score and the
  // courage change when PvpRecordReward collects it.
  if (call.random.Next(2) == 0) {
    return Record(duel,
                  {rival.Pk(), DuelOutcome::DefenceLost, call.now, -Constant::PVP_Defense_Failue_Penalty[league]});
  }
  ++duel.defences.won;
  Record(duel, {rival.Pk(), DuelOutcome::DefenceWon, call.now, Constant::PVP_Defense_Reward_Score[league],
                Constant::PVP_Defense_Reward_Brave[league]});
}

// Closes the open duel for PvpResult, and also for PvpStart when the player left one unfinished.
void SettleDuel(Call& call, bool won) {
  DuelState& duel = call.account.duel;
  // The opponent is taken out of the state, so a duel is settled once. With none open the lookup
  // is for 0, and this relies on Find yielding nothing for it.
  const Rival& rival = Found(Rival::Find(std::exchange(duel.opponent, 0)), PacketResult::PvpNotFoundState);
  ++duel.attacks.fought;
  if (won) {
    ++duel.attacks.won;
    Gain(call, MatterType::Jewel, kWinJewels);
    // The league is read before the score below changes, so a win that lifts the player is paid by
    // the league it was fought in. A league value of 2 gives 20 + 20 = 40 courage.
    Gain(call, MatterType::Courage,
         kWinCourage + kWinCouragePerLeague * static_cast<int>(Rules::LeagueOfScore(duel.score)));
    // A tenth of the difference counts: a rival 100 points above gives 40 + 10 = 50, and one 400
    // points below gives 40 - 15 = 25.
    duel.score +=
        kWinScore + std::clamp((rival.Score(duel.season) - duel.score) / 10, -kMostUpsetScore, kMostUpsetScore);
  } else {
    duel.score = std::max(0, duel.score - kLossScore);
  }
  Record(duel, {rival.Pk(), won ? DuelOutcome::AttackWon : DuelOutcome::AttackLost, call.now});
  // The rematch is recorded after the attack but names the same rival, so the front record still
  // tells FindOpponent whom to leave out.
  SufferRematch(call, rival);
}

// One of those nearest in score, but not the last one again.
const Rival& FindOpponent(Call& call) {
  const DuelState& duel = call.account.duel;
  std::vector<const Rival*> rivals;
  for (const Rival& rival : Rival::All()) {
    if (duel.records.empty() || duel.records.front().rival != rival.Pk()) rivals.push_back(&rival);
  }
  // Sorts by distance from the player's score in either direction. Rivals at equal distance keep
  // the order of the full list.
  std::ranges::stable_sort(rivals, {}, [&](const Rival* r) { return std::abs(r->Score(duel.season) - duel.score); });
  // The pick is among the first eight, so the full list needs at least nine rivals, as one may
  // have been left out above.
  return *rivals[call.random.Next(kNearestRivals)];
}

std::vector<Item> CurrentLoadout(Account& account) {
  std::vector<Item> loadout;
  for (const int uid : account.items.loadouts.at(account.items.currentLoadout)) {
    // Uids that no longer match an item are passed over, so the loadout may come out shorter.
    if (const Item* item = FindItem(account, uid)) loadout.push_back(*item);
  }
  return loadout;
}

void PvpStart(Call& call, const RequestPvpStartT&, ResponsePvpStartT& answer) {
  Account& account = call.account;
  const std::vector<Hero> squad = CurrentSquad(account);
  // An empty squad is refused before the ticket is spent.
  Require(!squad.empty(), PacketResult::PvpNotMatchUser);
  SpendTicket(call, OwnType::Pvp, answer.Own);
  // Quitting the game is no way out of a duel.
  if (account.duel.opponent != 0) SettleDuel(call, false);

  // An abandoned duel must be settled by now, because that changes both the score and the front
  // record, and the choice of opponent depends on them.
  const Rival& rival = FindOpponent(call);
  account.duel.opponent = rival.Pk();
  answer.Nick = rival.Nickname(account);
  answer.Level = ToInt<int16_t>(rival.GroupLevel());
  answer.Score = rival.Score(account.duel.season);
  ListHeroes(rival.SquadLike(call.tables, squad), answer.HeroArray);
  for (const Item& item : rival.ItemsLike(call.tables, CurrentLoadout(account))) {
    Append(answer.ItemArray) = {.ItemID = item.id, .Level = item.level};
  }
  for (const Magic& magic : rival.MagicsLike(call.tables, account.magic.owned)) {
    Append(answer.MagicArray) = {.MagicID = magic.id, .Level = magic.level};
  }
  CountDeed(call, AchieveAction::PVP);
}

void PvpResult(Call& call, const RequestPvpResultT& request, ResponsePvpResultT& answer) {
  // Settling comes first, so that the score and the balances in the answer include this duel.
  SettleDuel(call, request.Win);
  answer.RemainScore = call.account.duel.score;
  answer.RemainJewel = call.account.wallet.jewels.ToInt();
  answer.RemainCourage = call.account.wallet.courage.ToInt64();
}

void ListRecords(const Account& account, std::vector<std::unique_ptr<Data_PvpRecordT>>& list) {
  for (const DuelRecord& record : account.duel.records) {
    const Rival* rival = Rival::Find(record.rival);
    // Records of rivals that cannot be found are left out of the list but stay on the account.
    if (!rival) continue;
    Append(list) = {.Nick = rival->Nickname(account),
                    .Score = rival->Score(account.duel.season),
                    .PvpResult = static_cast<uint8_t>(record.outcome),
                    .RegDate = record.time.Ticks(),
                    .PlusCourage = record.courage,
                    .PlusScore = record.score};
  }
}

void PvpRecord(Call& call, const RequestPvpRecordT&, ResponsePvpRecordT& answer) {
  ListRecords(call.account, answer.RecordArray);
}

void PvpRecordReward(Call& call, const RequestPvpRecordRewardT&, ResponsePvpRecordRewardT& answer) {
  DuelState& duel = call.account.duel;
  for (DuelRecord& record : duel.records) {
    // Taking the values out of the record means that a second request collects nothing more.
    duel.score += std::exchange(record.score, 0);
    Gain(call, MatterType::Courage, std::exchange(record.courage, 0));
  }
  // The floor is applied once, after the whole sum: a score of 5 with -10 and then +20 ends at 15,
  // where a floor at each record would give 20.
  answer.RemainScore = duel.score = std::max(0, duel.score);
  answer.RemainCourage = call.account.wallet.courage.ToInt64();
  // Listed after collecting, so the records go out with nothing left to claim.
  ListRecords(call.account, answer.RecordArray);
}

}  // namespace

void AddDuels(Routes& routes) {
  routes.On(PvpInfo);
  routes.On(PvpRank);
  routes.On(PvpTopRank);
  routes.On(PvpStart);
  routes.On(PvpResult);
  routes.On(PvpRecord);
  routes.On(PvpRecordReward);
}

}  // namespace server

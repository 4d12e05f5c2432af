// The rankings by best stage and by medals earned, and the squads of those who are listed.
#include <algorithm>

#include "base/Numbers.h"
#include "data/ProgressRecords.h"
#include "server/features/Features.h"
#include "server/features/Rivals.h"

namespace server {
namespace {

constexpr int kTopRows = 20;
constexpr int kNeighboursEachWay = 25;

// The achievements count them, but only as far as 32 bits go.
BigInteger MedalsEarned(Account& account) {
  const BigInteger counted = account.rewards.achievements.scores[static_cast<int>(AchieveType::MedalChange)];
  return std::max(counted, account.wallet.medals);
}

void Ranking(Call& call, const RequestRankingT& request, ResponseRankingT& answer) {
  using enum RankingType;
  const RankingType type = answer._RankingType = request._RankingType;
  const std::vector<Placing> all = type == Medal_My || type == Medal_Top20
                                       ? RankEverybody(call.account, MedalsEarned(call.account), &Rival::MedalsEarned)
                                       : RankEverybody(call.account, call.account.stage.best, &Rival::BestStage);
  const auto rows = type == Stage_My || type == Medal_My
                        ? Excerpt(all, OwnPosition(all) - kNeighboursEachWay, 2 * kNeighboursEachWay + 1)
                        : Excerpt(all, 0, kTopRows);
  for (const Placing& row : rows) {
    Append(answer.RankingSet) = {
        .Rank = row.rank, .UID = row.pk, .Nickname = row.nickname, .Score = row.value.ToString()};
  }
  answer.MyRankIndex = HasIndex(rows, OwnPosition(rows)) ? OwnPosition(rows) : -1;
}

void UserDetail(Call& call, const RequestUserDetailT& request, ResponseUserDetailT& answer) {
  if (request.AccPK == call.account.pk) {
    answer.Level = ToInt<int16_t>(call.account.rebirth.level);
    return ListHeroes(CurrentSquad(call.account), answer.HeroArray);
  }
  // Not NotFoundAccount, on which the client forgets its own.
  const Rival& rival = Found(Rival::Find(request.AccPK), PacketResult::PvpNotMatchUser);
  answer.Level = ToInt<int16_t>(rival.GroupLevel());
  ListHeroes(rival.Squad(call.tables), answer.HeroArray);
}

}  // namespace

void AddRankings(Routes& routes) {
  routes.On(Ranking);
  routes.On(UserDetail);
}

}  // namespace server

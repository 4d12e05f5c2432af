/*
 * Closes out a day dungeon run, resets the dungeon list position and the PvP data, and turns a
 * league into its icon, name and score range. The league functions share one table that is read by
 * the numeric value of the enum, so a value outside Unranked to Champion is replaced by a fallback
 * before it becomes an index.
 */
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Format.h"
#include "data/Rules.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/modes/CGUI_DungeonWin.h"

namespace {

struct League {
  const char* icon;
  const char* nameKey;
};

// The rows must stay in the order of PvpLeagueType, because LeagueOr uses the enum value as the
// row number.
constexpr League kLeagues[] = {
    {"league_blank", "무소속"},      {"rank_bronze", "브론즈리그"},     {"rank_silver", "실버리그"},
    {"rank_gold", "골드리그"},       {"rank_platinum", "플래티넘리그"}, {"rank_dia", "다이아몬드리그"},
    {"rank_champion", "챔피언리그"},
};

bool IsLeague(PvpLeagueType league) {
  return league >= PvpLeagueType::Unranked && league <= PvpLeagueType::Champion;
}

// The fallback is not checked itself, so callers must pass a real league.
const League& LeagueOr(PvpLeagueType league, PvpLeagueType fallback) {
  return kLeagues[static_cast<int>(IsLeague(league) ? league : fallback)];
}

}  // namespace

void PlayerMgr::RewardDayDungeon(bool iswin) {
  if (!iswin) StageMgr::Inst().FadeAction(nullptr, true);
  StageMgr::Inst().State = StageState::None;
  if (const auto window = Window<CGUI_DungeonWin>()) window->OpenReword(iswin);
}

void PlayerMgr::ResetDungeonIndex() {
  DungeonListIndex = 1;
  DungeonIndex = 1;
  DungeonNowPage = 1;
  DungeonMaxPage = 1;
}

void PlayerMgr::InitPVP() {
  PvpEnemyHero.clear();
  PvpEnemyItem.clear();
  PvpEnemyMagic.clear();
  PvpMyRank.clear();
  PvpRecord.clear();
  PvpTopRank.clear();
  isGetPVPData = false;
}

PvpLeagueType PlayerMgr::GetPVPRankByScore(int score) {
  return Rules::LeagueOfScore(score);
}

std::string PlayerMgr::GetPVPRankIconName(PvpLeagueType league) {
  return LeagueOr(league, PvpLeagueType::Unranked).icon;
}

// The upper end is one below the floor of the next league: floors of 1000 and 1200 would give
// "1000~1199". Champion has no next league, so it must return before the enum is raised by one.
std::string PlayerMgr::GetPvpRankLimit(PvpLeagueType league) {
  if (!IsLeague(league)) league = PvpLeagueType::Unranked;
  if (league == PvpLeagueType::Champion) return Format("{0}+", Rules::LeagueFloor(league));
  const auto next = static_cast<PvpLeagueType>(static_cast<int>(league) + 1);
  return Format("{0}~{1}", Rules::LeagueFloor(league), Rules::LeagueFloor(next) - 1);
}

std::string PlayerMgr::GetPvpRankLocalizing(PvpLeagueType league) {
  return IsLeague(league) ? GetLeagueName(league) : GetPvpRankLimit(league);
}

std::string PlayerMgr::GetLeagueName(PvpLeagueType league) {
  return LanguageM::GetTextValue(LeagueOr(league, PvpLeagueType::Bronze).nameKey);
}

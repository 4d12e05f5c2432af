// Answers about the duel league and the rankings.
#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/LeagueRules.h"
#include "net/Answers.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Duel_generated.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/modes/CGUI_RankWin.h"
#include "ui/modes/CGUI_UserDetail.h"
#include "ui/modes/LeagueCellData.h"
#include "ui/modes/ModeBattle.h"
#include "ui/modes/TicketStock.h"

using namespace NetCommon;

namespace {

// Appends a new row and numbers it by its position, so the first row gets Index 0 and the fourth
// gets 3. The returned reference stays valid while the list grows, because the vector moves its
// shared pointers and not the rows. Numbering starts again at 0 only if the list was cleared
// before a refill.
template <class Row>
Row& AddRow(std::vector<std::shared_ptr<Row>>& rows) {
  Row& row = *rows.emplace_back(std::make_shared<Row>());
  row.Index = Count(rows) - 1;
  return row;
}

// Fetches the league window and initialises it before a caller can touch it. InitOnce is called on
// each fetch, so it has to tolerate repeats. The result may be null and must be tested.
Ref<CGUI_PVPWin> LeagueWindow() {
  const auto window = Window<CGUI_PVPWin>();
  if (window) window->InitOnce();
  return window;
}

// The rank is derived from the score, so both are written together. Setting PVP_Score alone would
// leave PVP_Rank in the old league.
void TakeScore(int score) {
  PlayerMgr::Inst().PVP_Score = score;
  PlayerMgr::Inst().PVP_Rank = PlayerMgr::GetPVPRankByScore(score);
}

// Stores a final balance, not a gain. A caller that wants to show the gain has to subtract the old
// Brave before it calls this.
void TakeCourage(int64_t courage) {
  PlayerMgr::Inst().Brave = courage;
  CNGUIManager::GetInstance().RefreshUIBrave();
}

// Replaces the whole ranking instead of merging, so an answer without entries leaves an empty
// list. The type is stored along with the rows so that both describe the same answer.
void OnRanking(const ResponseRanking& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.ListRanking.clear();
  player.CurrentRankingType = answer._RankingType();
  for (const Data_RankElement* entry : OrEmpty(answer.RankingSet())) {
    RankingCellData& row = AddRow(player.ListRanking);
    row.AccPK = entry->UID();
    row.Name = OrEmpty(entry->Nickname());
    row.Rank = entry->Rank();
    // A score that cannot be read as an amount counts as 0, and its row stays in the ranking.
    row.RankingValue = ReadAmount(entry->Score()).value_or(0);
  }
  if (const auto window = Window<CGUI_RankWin>()) window->ScrollSetting();
}

// The window is opened before it is fetched, so it need not have been open already. If it still
// can't be had, the answer is dropped, since nothing of it is kept elsewhere.
void OnUserDetail(const ResponseUserDetail& answer) {
  OpenWindow<CGUI_UserDetail>();
  const auto window = Window<CGUI_UserDetail>();
  if (!window) return;
  window->SettingAccountInfo(answer.Level());
  // The slot is the hero's position in the answer, counted from 0: the third hero goes into slot
  // 2.
  for (int slot = 0; const Data_PvpHero* hero : OrEmpty(answer.HeroArray())) {
    window->InputHeraData(slot++, hero->HeroID(), hero->MedalEnchant());
  }
}

// The balances are taken before the window is looked up, so the reward counts even when no popup
// can be shown. The reward amounts go to the popup alone, because the balances already include
// them.
void TakeSeasonReward(const Data_PvpSeasonReward& season) {
  TakeJewelBalance(season.RemainJewel());
  TakeCourage(season.RemainCourage());
  const auto window = LeagueWindow();
  if (!window) return;
  // The rank is computed from the score of the rewarded season. PVP_Rank would not do, as
  // OnPvpInfo has already set it from the answer's own score.
  window->SettingRewardPopupAndOpen(season.League(), season.Win(), season.Lose(), season.Rank(),
                                    PlayerMgr::GetPVPRankByScore(season.Score()),
                                    {season.LeagueRewardJewel(), season.LeagueRewardCourage()},
                                    {season.RankRewardJewel(), season.RankRewardCourage()});
}

void OnPvpInfo(const ResponsePvpInfo& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const DateTime seasonEnd(answer.SeasonEndTime());
  // A failed answer still tells the hour at which the season ends. It has to be stored before the
  // next line, where the handler returns.
  if (answer.Result() != PacketResult::Success) player.PVP_EndHour = seasonEnd.Hour();
  if (Refused(answer.Result())) return;

  TakeScore(answer.Score());
  player.isGetPVPData = true;
  player.PVP_RemainPeriod = (seasonEnd - player.GameTime).Days();
  // Score, flag and remaining days are in place before the window opens. The season reward comes
  // after, since its popup belongs to that window.
  OpenWindow<CGUI_PVPWin>();
  if (answer.Season()) TakeSeasonReward(*answer.Season());
}

// Rebuilds the list in the order of the answer, without sorting. The rows are kept in PlayerMgr
// even when there is no window to scroll them.
void OnPvpRank(const ResponsePvpRank& answer) {
  auto& rows = PlayerMgr::Inst().PvpMyRank;
  rows.clear();
  for (const Data_PvpRankDetail* entry : OrEmpty(answer.RankArray())) {
    PVPMyRankCellData& row = AddRow(rows);
    row.AccPK = entry->AccPK();
    row.Nickname = OrEmpty(entry->Nick());
    row.Rank = entry->Rank();
    row.RankPoint = entry->Score();
    row.AttackCount = entry->AtkTotal();
    row.AttackWinCount = entry->AtkSuccess();
    row.DefCount = entry->DefTotal();
    row.DefWinCount = entry->DefSuccess();
  }
  if (const auto window = LeagueWindow()) window->SettingMyRankScroll();
}

// Counts the places within each league along rows that come best first. Equal scores share a place: 1, 2, 2, 4.
class PlaceCounter {
 public:
  // Compares a row with the one before it, so it must be called once for each row, in order.
  // Scores 50, 40, 40, 30 in one league give 1, 2, 2, 4: m_Rows counts every row, while m_Place
  // catches up with it when the score changes.
  int Next(PvpLeagueType league, int score) {
    // A lower league value starts the count again. A league that is equal or higher goes on
    // counting in the current one, which is why the best rows must come first.
    if (league < m_League) {
      m_League = league;
      m_Rows = 0;
    }
    // The first row of a league takes place 1 whatever its score. Without that test a first row
    // with score 0 would match the initial m_Score and get place 0.
    if (++m_Rows == 1 || score != m_Score) m_Place = m_Rows;
    m_Score = score;
    return m_Place;
  }

 private:
  // The list may begin in a lower league. The first call to Next then lowers this value while
  // m_Rows is still 0.
  PvpLeagueType m_League = PvpLeagueType::Champion;
  int m_Rows = 0;
  int m_Score = 0;
  int m_Place = 0;
};

void OnPvpTopRank(const ResponsePvpTopRank& answer) {
  auto& rows = PlayerMgr::Inst().PvpTopRank;
  rows.clear();
  PlaceCounter places;
  for (const Data_PvpRank* entry : OrEmpty(answer.RankArray())) {
    PVPTopRankCellData& row = AddRow(rows);
    row.AccPK = entry->AccPK();
    row.Rank = entry->Rank();
    row.Nickname = OrEmpty(entry->Nick());
    row.RankPoint = entry->Score();
    row.RankType = PlayerMgr::GetPVPRankByScore(row.RankPoint);
    // The reward depends on the place within the league, which is not the same as entry->Rank().
    // If the third row is the first of its league, it asks for the reward of place 1. Leaving a
    // row out of the count would shift the places after it.
    const LeagueReward reward = RewardOfPlace(row.RankType, places.Next(row.RankType, row.RankPoint));
    row.RewardDia = reward.Jewels;
    row.RewardBrave = static_cast<int>(reward.Courage);
  }
  if (const auto window = LeagueWindow()) window->SettingTopRankScroll();
}

void OnPvpRecord(const ResponsePvpRecord& answer) {
  auto& rows = PlayerMgr::Inst().PvpRecord;
  rows.clear();
  int64_t toCollect = 0;
  for (const Data_PvpRecord* entry : OrEmpty(answer.RecordArray())) {
    PVPRecordCellData& row = AddRow(rows);
    row.Nickname = OrEmpty(entry->Nick());
    row.RankPoint = entry->Score();
    row.RankType = PlayerMgr::GetPVPRankByScore(row.RankPoint);
    row.EndTime = DateTime(entry->RegDate());
    row.PvpResult = static_cast<DuelOutcome>(entry->PvpResult());
    row.DefenseBrave = entry->PlusCourage();
    row.DefensePoint = entry->PlusScore();
    // The first operand is widened so that the addition is done in 64 bits and cannot overflow an
    // int.
    toCollect += int64_t{row.DefenseBrave} + row.DefensePoint;
  }
  // The flag is true when there is nothing to collect, which includes an empty list.
  if (const auto window = LeagueWindow()) window->SettingRecordScroll(toCollect == 0);
}

// Unknown heroes and artifacts are left out. An unknown magic stays, without a record, to keep the others in their
// slots.
void TakeOpponent(const ResponsePvpStart& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  const DBMgr& tables = DBMgr::Inst();
  // All four lists are emptied first, because the loops below only append. Otherwise the last
  // opponent's heroes, artifacts, magic and set skills would join the new one's.
  player.PvpEnemyHero.clear();
  player.PvpEnemyItem.clear();
  player.PvpEnemyMagic.clear();
  player.Active_PvpEnemy_SetSkill.clear();

  for (const Data_PvpHero* entry : OrEmpty(answer.HeroArray())) {
    const DBHero* db = tables.Get<DBHero>(entry->HeroID());
    if (!db) continue;
    // The index is the number of heroes kept so far, so a skipped hero leaves no gap: if the
    // second of three is unknown, the third gets index 1.
    player.PvpEnemyHero.push_back(std::make_shared<HeroCellData>(Count(player.PvpEnemyHero), db, entry->MedalEnchant(),
                                                                 entry->Percent(), ObjectTeam::Enemy, false));
  }
  for (const Data_PvpItem* entry : OrEmpty(answer.ItemArray())) {
    const DBItem* db = tables.Get<DBItem>(entry->ItemID());
    if (!db) continue;
    ItemCellData& item = AddRow(player.PvpEnemyItem);
    item.DB = db;
    item.ItemLevel = entry->Level();
    // Runs once for each artifact that belongs to a set, so three pieces of one set are reported
    // three times. SetNum 0 stands for no set.
    if (db->SetNum != 0) player.SettingEnemySetItemInfo(db->SetNum);
  }
  for (const Data_PvpMagic* entry : OrEmpty(answer.MagicArray())) {
    MagicCellData& magic = AddRow(player.PvpEnemyMagic);
    // This may store null, so code that reads the list must test db first.
    magic.db = tables.Get<DBMagic>(entry->MagicID());
    magic.Level = entry->Level();
  }
}

// OnPvpStart hands this to FadeAction as a callback, so music, stage and lobby are switched by the
// fade and not on arrival of the answer.
void EnterArena() {
  SoundMgr::Inst().PlayVsBGM();
  StageMgr::Inst().SetPvp();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMainUIActiveFalse();
}

void OnPvpStart(const ResponsePvpStart& answer) {
  const auto window = LeagueWindow();
  // Set before the refusal check, so that a refused start also turns the flag off. The loading
  // popup is closed in both cases for the same reason.
  PlayerMgr::Inst().IsPVPCheck = answer.Result() == PacketResult::Success;
  if (window) window->LoadingPopupOnOff(false);
  if (Refused(answer.Result())) return;

  // The stage loop is halted before the opponent's records are replaced and before the fade into
  // the arena begins.
  HaltStageLoop();
  TakeOpponent(answer);
  for (const Data_Own* own : OrEmpty(answer.Own())) TicketStock::Duel().Take(*own);
  if (window) window->SettingPVP(std::string(OrEmpty(answer.Nick())));
  StageMgr::Inst().FadeAction(EnterArena, false);
}

void OnPvpResult(const ResponsePvpResult& answer) {
  const auto window = LeagueWindow();
  if (Refused(answer.Result())) {
    // A refusal matters only while the duel is being fought. It is then halted and left, with
    // score and balances unchanged.
    if (!window || !window->IsFighting()) return;
    HaltStageLoop();
    return window->LeaveDuel();
  }

  const PlayerMgr& player = PlayerMgr::Inst();
  ClearBattleLeftovers();
  if (window) {
    // Jewels and courage are shown as gains over the balances still held, so this must come before
    // the three calls below. With 500 jewels held and 530 in the answer it shows 30; afterwards it
    // would show 0. The score is passed as the new total.
    window->SettingPopupAndOpen(StageMgr::Inst().Win, answer.RemainJewel() - player.Dia(), answer.RemainScore(),
                                answer.RemainCourage() - player.Brave);
  }
  TakeScore(answer.RemainScore());
  TakeJewelBalance(answer.RemainJewel());
  TakeCourage(answer.RemainCourage());
}

void OnPvpRecordReward(const ResponsePvpRecordReward& answer) {
  const PlayerMgr& player = PlayerMgr::Inst();
  const auto window = LeagueWindow();
  // The comparison needs the old values, so it comes before they are overwritten below. Courage is
  // passed as a gain: 1200 held and 1250 in the answer give 50.
  if (window && answer.RemainScore() != player.PVP_Score && answer.RemainCourage() != player.Brave) {
    window->SettingDefPopupAndOpen(answer.RemainScore(), answer.RemainCourage() - player.Brave);
  }
  TakeScore(answer.RemainScore());
  TakeCourage(answer.RemainCourage());
}

}  // namespace

// Handlers under Always check the result themselves, because a refusal leaves them work too:
// storing the hour, closing the loading popup, leaving the duel. Those under OnSuccess have no
// check of their own, so they must not be moved to Always as they are.
void AddDuelAnswers(AnswerTable& table) {
  table.OnSuccess(OnRanking);
  table.OnSuccess(OnUserDetail);
  table.Always(OnPvpInfo);
  table.OnSuccess(OnPvpRank);
  table.OnSuccess(OnPvpTopRank);
  table.OnSuccess(OnPvpRecord);
  table.Always(OnPvpStart);
  table.Always(OnPvpResult);
  table.OnSuccess(OnPvpRecordReward);
}

// The rows of the league's three lists and of the rankings.
#include "app/LanguageM.h"
#include "app/UIReuseScrollViewCell.h"
#include "core/Util.h"
#include "data/LeagueRules.h"
#include "engine/assets/Layouts.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/modes/LeagueCellData.h"

namespace {

constexpr Color kOwnColour{0.95f, 0.74f, 0.2f, 1};
constexpr Color kBlack{0, 0, 0, 1};

const char* Board(bool blue) {
  return blue ? "league_board_blue" : "league_board_gray";
}

// The request carries only the account key, so the nickname is kept in PlayerMgr before it is
// sent.
void AskForDetail(const std::string& nickname, int accountKey) {
  PlayerMgr::Inst().UserDetail_Nick = nickname;
  NetworkManager::Inst().RequestUserDetail(accountKey);
}

// Makes the labels stand out in the player's own row, and gives them their plain colour in any other.
void MarkOwnRow(const engine::Object& row, const std::string& nickname, std::initializer_list<const char*> labels,
                Color plain = {}) {
  // The player's own row is recognised by nickname, not by account key.
  const bool own = nickname == PlayerMgr::Inst().Nickname();
  for (const char* name : labels) {
    const auto label = row.Find<engine::Label>(name);
    // Outline and colour are set in both cases, because a row is reused: without the plain values,
    // the highlight would stay when the row moves on to another player.
    label->Outlined = own;
    label->Tint = own ? kOwnColour : plain;
  }
}

class PVPMyRankCell : public ListRow<PVPMyRankCellData> {
  void Refresh() override {
    SetSprite("Main_BG", Board(Index() % 2 == 1));
    SetText("Rank", ToText(m_Data->Rank));
    SetText("NickName", m_Data->Nickname);
    SetText("Rank_Point", ToText(m_Data->RankPoint));
    // Wins come before the total, so 3 wins in 10 attacks read ": 3/10".
    SetText("Attack_Record", Format(": {0}/{1}", m_Data->AttackWinCount, m_Data->AttackCount));
    SetText("Defense_Record", Format(": {0}/{1}", m_Data->DefWinCount, m_Data->DefCount));
    MarkOwnRow(Owner(), m_Data->Nickname, {"Rank", "Rank_Point", "NickName"});
  }
};

class PVPTopRankCell : public ListRow<PVPTopRankCellData> {
  void OnCreate() override { BindClick(Owner(), {this, &PVPTopRankCell::OnClickCell}); }

  void OnClickCell() {
    // The click is bound when the row is created, which may be before it has any data.
    if (m_Data) AskForDetail(m_Data->Nickname, m_Data->AccPK);
  }

  void Refresh() override {
    SetSprite("MainBG", Board(Index() % 2 == 1));
    SetSprite("League_Icon", PlayerMgr::GetPVPRankIconName(m_Data->RankType));
    SetText("Rank", ToText(m_Data->Rank));
    SetText("Nickname", m_Data->Nickname);
    SetText("Rank_Point", ToText(m_Data->RankPoint));
    SetText("Dia_Reward", ToText(m_Data->RewardDia));
    SetText("Brave_Reward", ToText(m_Data->RewardBrave));
    MarkOwnRow(Owner(), m_Data->Nickname, {"Rank", "Nickname"});
    // A second call because these two labels are black in other players' rows, while the rank and
    // name take the default colour.
    MarkOwnRow(Owner(), m_Data->Nickname, {"Dia_Reward", "Brave_Reward"}, kBlack);

    // A rank that earns no tickets hides the icon and empties the text, so a reused row does not
    // keep the tickets of another rank.
    const int tickets = TicketsOfRank(m_Data->Rank);
    Show("EvoleTicket_Icon", tickets > 0);
    SetText("EvoleTicket_Value", tickets > 0 ? Format("+{0}", tickets) : "");
  }
};

class PVPRecordCell : public ListRow<PVPRecordCellData> {
  void Refresh() override {
    SetSprite("Icon", PlayerMgr::GetPVPRankIconName(m_Data->RankType));
    Show("Icon", m_Data->RankType != PvpLeagueType::Unranked);
    SetText("Nickname", m_Data->Nickname);
    SetText("Rank_Point", ToText(m_Data->RankPoint));
    ShowOutcome();
    // Under an hour the age is given in minutes, from then on in hours. The total is used because
    // it keeps whole days: a duel of 26 hours ago reads 26, where the hours part alone would be 2.
    const TimeSpan age = PlayerMgr::Inst().GameTime - m_Data->EndTime;
    SetText("TIme_Label", age.TotalHours() < 1 ? LanguageM::Format("분경과", age.Minutes())
                                               : LanguageM::Format("시경과", ToInt(age.TotalHours())));
    ShowGain("Defense_Brave_Icon", "Defense_Brave_Label", m_Data->DefenseBrave);
    ShowGain("Defense_Point_Icon", "Defense_Point_Label", m_Data->DefensePoint);
  }

  void ShowOutcome() const {
    // In the order of DuelOutcome, beginning with AttackWon at position 0: attack won, attack
    // lost, defence won, defence lost. The enum's values must stay consecutive and in this order,
    // or rows show the wrong result.
    constexpr std::array kKeys = {"공격성공", "공격실패", "방어성공", "방어실패"};
    const DuelOutcome outcome = m_Data->PvpResult;
    const int position = static_cast<int>(outcome) - static_cast<int>(DuelOutcome::AttackWon);
    // Keeps an outcome outside these four from indexing past the array.
    if (!HasIndex(kKeys, position)) return;
    const bool won = outcome == DuelOutcome::AttackWon || outcome == DuelOutcome::DefenceWon;
    SetKey("Result_Label", kKeys[position]);
    SetSprite("Record_BG", won ? "league_frame_yellow" : "league_frame_gray");
  }

  void ShowGain(std::string_view icon, std::string_view label, int amount) const {
    // Compared with zero and not by sign, so a loss is shown too, with its minus.
    Show(icon, amount != 0);
    SetText(label, amount != 0 ? ToText(amount) : "");
  }
};

class RankingCell : public ListRow<RankingCellData> {
  void OnCreate() override { BindClick(Owner(), {this, &RankingCell::OnClickInfoBtn}); }

  void OnClickInfoBtn() {
    if (m_Data) AskForDetail(m_Data->Name, m_Data->AccPK);
  }

  void Refresh() override {
    const BigInteger& value = m_Data->RankingValue;
    // Even rows are blue here, while the two league lists colour the odd ones.
    SetSprite("Main_BG_Sprite", Board(Index() % 2 == 0));
    SetText("Ranking_User_Rank", ToText(m_Data->Rank));
    SetText("Ranking_User_Name", m_Data->Name);
    // The flag tells which kind of value the row holds: medals go through ParseString, while a
    // stage is written out as a plain number.
    SetText("Ranking_User_Value", m_Data->ActiveMedalIcon ? Util::ParseString(value) : value.ToString());
    Show("Ranking_User_Medal_Sprite", m_Data->ActiveMedalIcon);
    MarkOwnRow(Owner(), m_Data->Name, {"Ranking_User_Rank", "Ranking_User_Name", "Ranking_User_Value"});
  }
};

// The row classes are local to this namespace, so these four objects are what ties them to their
// names in the layouts.
const engine::LayoutComponent<PVPMyRankCell> kMyRankInLayouts("PVPMyRankCell");
const engine::LayoutComponent<PVPTopRankCell> kTopRankInLayouts("PVPTopRankCell");
const engine::LayoutComponent<PVPRecordCell> kRecordInLayouts("PVPRecordCell");
const engine::LayoutComponent<RankingCell> kRankingInLayouts("RankingCell");

}  // namespace

/*
 * Runs the three league tabs, the search for a rival and the ticket purchase, and keeps the window
 * from closing during a duel. A tab's handler goes through ShowTab, which swaps the visible groups
 * and stores m_Tab for the refresh button, and fills its own part from PlayerMgr. No handler uses
 * a result from its request; the public Setting methods redraw from whatever PlayerMgr holds when
 * they are called. Update drives the refresh cooldown, the ticket countdown and, during a duel,
 * its clock.
 */
#include "ui/modes/CGUI_PVPWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "data/MagicRules.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "protocol/Enums_generated.h"
#include "stage/StageMgr.h"
#include "ui/common/Shortage.h"
#include "ui/items/CGUI_MagicWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/modes/LeagueCellData.h"
#include "ui/modes/TicketStock.h"

namespace {

constexpr float kRefreshSeconds = 10;

void ShowNotice(std::string_view textKey) {
  PlayerMgr::Inst().ShowNotice("안내", LanguageM::GetTextValue(textKey));
}

}  // namespace

void CGUI_PVPWin::Init() {
  INGUIWin::Init();
  m_RefreshSprite = Find<engine::Sprite>("Tab_Refresh_Btn/Refresh_Sprite");
  m_TicketTime = Find<engine::Label>("League_Tab_SearchBtn_Time");
  OnClick("Close_Btn", &CGUI_PVPWin::OnClickClose);
  OnClick("League_Tab/Tab_Btn", &CGUI_PVPWin::OnClickLeagueTab);
  OnClick("MyRank_Tab/Tab_Btn", &CGUI_PVPWin::OnClickMyRankTab);
  OnClick("TopRank_Tab/Tab_Btn", &CGUI_PVPWin::OnClickTopRankTab);
  OnClick("League_Tab_SearchBtn", &CGUI_PVPWin::OnClickSearchBtn);
  OnClick("League_Tab_BuyBtn", &CGUI_PVPWin::OnClickBuyBtn);
  OnClick("Tab_Refresh_Btn", &CGUI_PVPWin::OnClickRefresh);
  OnClick("Move_SkillSetting_Btn", &CGUI_PVPWin::OnClickMoveSkillSetting);
  OnClick("GetReward_Btn", [] { NetworkManager::Inst().RequestPvpRecordReward(); });
  BindBattlePanel();
  BindPopups();
}

void CGUI_PVPWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_PVPWin::Close});
  SettingDefaultTab();
  // SettingDefaultTab sets the toggle and this call draws the tab itself, so the window opens on
  // the league whichever tab was left last.
  OnClickLeagueTab();
  SetLocalizing();
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->PVPNewOnOff(false);
}

void CGUI_PVPWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_PVPWin::Close});
  INGUIWin::Close();
}

void CGUI_PVPWin::Update() {
  UpdateRefreshButton();
  if (m_isPVPBattle) UpdateBattleClock();
  // SettingLeagueTab hides the label at a full stock, which also stops the ticket updates.
  if (m_TicketTime->Owner().ActiveInTree()) UpdateTickets();
}

void CGUI_PVPWin::SetLocalizing() {
  const PlayerMgr& player = PlayerMgr::Inst();
  // The league's enum value is the index into the three defence tables, so their order must follow
  // that of PvpLeagueType.
  const int league = static_cast<int>(player.PVP_Rank);
  SetText("PVP_Title", LanguageM::Format("리그전정보", player.PVP_RemainPeriod));
  SetText("Move_SkillSetting_Btn_Title", LanguageM::GetTextValue("방어") + LanguageM::GetTextValue("마법선택"));
  SetText("DefenceGroup_Title", LanguageM::Format("리그방어 회수", PlayerMgr::GetLeagueName(player.PVP_Rank)));
  SetText("DefenceSuccess", LanguageM::Format("방어성공 설명", Constant::PVP_Defense_Reward_Score[league]));
  SetText("DefenceFailure", LanguageM::Format("방어실패 설명", Constant::PVP_Defense_Failue_Penalty[league]));
  SetText("DefenceReward_Value", ToText(Constant::PVP_Defense_Reward_Brave[league]));
}

void CGUI_PVPWin::SettingDefaultTab() {
  Find<engine::Toggle>("League_Tab/Tab_Btn")->On(true);
}

void CGUI_PVPWin::ShowTab(Tab tab) {
  m_Tab = tab;
  Show("League_Tab/Obj", tab == Tab::League);
  Show("MyRank_Tab/Obj", tab == Tab::MyRank);
  Show("TopRank_Tab/ScrollGroup", tab == Tab::TopRank);
  Show("TopRank_Reward_Guide", tab == Tab::TopRank);
  Show("MyInfo_Group", tab != Tab::TopRank);
  Show("Tab_Refresh_Btn", tab != Tab::League);
  Hide("Battle_Group");
  Hide("DefensceGroup");
}

// The texts depend on the tab: nickname and points on the league tab, league name and rank limit
// on the player's ranking tab. The icon comes from the player's league in both cases.
void CGUI_PVPWin::ShowStanding(const std::string& name, const std::string& score) {
  const PvpLeagueType league = PlayerMgr::Inst().PVP_Rank;
  SetText("MyInfo_Nick", name);
  SetText("MyInfo_Point", score);
  SetSprite("MyInfo_RankIcon", PlayerMgr::GetPVPRankIconName(league));
  Show("MyInfo_RankIcon", league != PvpLeagueType::Unranked);
}

void CGUI_PVPWin::SettingLeagueTab() {
  InitOnce();
  const PlayerMgr& player = PlayerMgr::Inst();
  ShowTab(Tab::League);
  ShowStanding(player.Nickname(), ToText(player.PVP_Score));

  const TicketStock tickets = TicketStock::Duel();
  SetText("League_Tab_SearchBtn_Ticket", tickets.CountText());
  m_TicketTime->Owner().Active(!tickets.IsFull());
  // At a full stock the countdown is hidden and the title and count sit at 4.7; otherwise they
  // move to 15.6 to leave it room.
  const float y = tickets.IsFull() ? 4.7f : 15.6f;
  Find("League_Tab_SearchBtn_Title")->LocalPosition({-24.1f, y, 0});
  Find("League_Tab_SearchBtn_Ticket")->LocalPosition({36.8f, y, 0});
}

void CGUI_PVPWin::SettingMyRankScroll() {
  const auto list = Find<GUITestScrollView>("MyRank_Tab_Scroll");
  list->RemoveAll();
  list->Fill(PlayerMgr::Inst().PvpMyRank);
}

void CGUI_PVPWin::SettingTopRankScroll() {
  const auto list = Find<GUITestScrollView>("TopRank_Tab_Scroll");
  list->RemoveAll();
  list->Fill(PlayerMgr::Inst().PvpTopRank);
}

void CGUI_PVPWin::SettingRecordScroll(bool isactivatecover) {
  Find<GUITestScrollView>("Record_Scroll")->Fill(PlayerMgr::Inst().PvpRecord);
  Show("GetReward_Btn_Cover", isactivatecover);
}

void CGUI_PVPWin::LoadingPopupOnOff(bool isOn) {
  Show("LoadingPopup", isOn);
}

void CGUI_PVPWin::CancelSearch() {
  // The loading popup is the sign that a search is under way. IsPVPCheck has to be cleared with
  // it, or OnClickSearchBtn would ignore further taps.
  if (!Find("LoadingPopup")->Active()) return;
  PlayerMgr::Inst().IsPVPCheck = false;
  LoadingPopupOnOff(false);
}

// The panel shows before the fade has started the duel, which must not go on without its window.
void CGUI_PVPWin::OnClickClose() {
  if (m_isPVPBattle || StageMgr::Inst().State == StageState::PVP) return OpenForceQuitPopup();
  Close();
}

void CGUI_PVPWin::OnClickLeagueTab() {
  PlayerMgr::Inst().PlayMidAnimation();
  SettingLeagueTab();
}

void CGUI_PVPWin::OnClickMyRankTab() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.PlayMidAnimation();
  ShowTab(Tab::MyRank);
  ShowStanding(PlayerMgr::GetLeagueName(player.PVP_Rank), PlayerMgr::GetPvpRankLimit(player.PVP_Rank));

  // An unranked player still sees the rewards, on gray frames, but gets the guide in place of the
  // list, and no ranking is requested.
  const bool ranked = player.PVP_Rank != PvpLeagueType::Unranked;
  const LeagueReward reward = RewardOfLeague(player.PVP_Rank);
  SetText("MyRank_Weekly_Reward_Dia_Value", ToText(reward.Jewels));
  SetText("MyRank_Weekly_Reward_Brave_Value", ToText(reward.Courage));
  for (const auto* frame : {"MyRank_Weekly_Reward_Dia_BG", "MyRank_Weekly_Reward_Brave_BG"}) {
    SetSprite(frame, ranked ? "attendance_frame_white" : "attendance_frame_gray");
  }
  Show("MyRank_Unranked_Guide", !ranked);
  Show("MyRank_Tab_Scroll", ranked);
  if (!ranked) return;
  // Requested only while no rows are held. Rows at hand are shown as they are, and newer ones can
  // be asked for with the refresh button.
  if (player.PvpMyRank.empty()) NetworkManager::Inst().RequestPvpRank();
  SettingMyRankScroll();
}

void CGUI_PVPWin::OnClickTopRankTab() {
  PlayerMgr::Inst().PlayMidAnimation();
  if (PlayerMgr::Inst().PvpTopRank.empty()) NetworkManager::Inst().RequestPvpTopRank();
  ShowTab(Tab::TopRank);
  SettingTopRankScroll();
}

void CGUI_PVPWin::OnClickRefresh() {
  if (RefreshTimmer > 0) return;
  // The cooldown starts with the tap, not with the answer, and one timer serves both ranking tabs,
  // so a refresh on one also blocks the other.
  RefreshTimmer = kRefreshSeconds;
  if (m_Tab == Tab::TopRank) NetworkManager::Inst().RequestPvpTopRank();
  if (m_Tab == Tab::MyRank) NetworkManager::Inst().RequestPvpRank();
}

void CGUI_PVPWin::OnClickSearchBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.PVP_Ticket < 1) {
    const Action close(&player, &PlayerMgr::ClosePopup);
    return player.SetPopupAndOpen("안내", LanguageM::GetTextValue("리그입장권부족"), close, close, /*isone=*/true,
                                  /*isrefresh=*/false, /*isshortage=*/true);
  }
  // A second tap while a search runs stops here. The flag is raised before the request goes out,
  // and a player without tickets does not get as far as raising it.
  if (player.IsPVPCheck) return;
  player.IsPVPCheck = true;
  player.PlayMidAnimation();
  LoadingPopupOnOff(true);
  NetworkManager::Inst().RequestPvpStart();
}

void CGUI_PVPWin::OnClickBuyBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (TicketStock::Duel().IsFull()) return ShowNotice("리그입장권최대");
  if (player.Dia() < Constant::PVPTicketPrice) {
    return ShowJewelShortage("안내", ShortageWords::Shortage);
  }
  player.PlayMidAnimation();
  player.SetPopupAndOpen("안내", LanguageM::GetTextValue("티켓구매팝업"), {this, &CGUI_PVPWin::OnClickTicketBuy},
                         {&player, &PlayerMgr::ClosePopup}, false);
}

void CGUI_PVPWin::OnClickTicketBuy() {
  NetworkManager::Inst().RequestOwnBuy(NetCommon::OwnType::Pvp);
  PlayerMgr::Inst().ClosePopup();
}

void CGUI_PVPWin::OnClickMoveSkillSetting() {
  // The league closes before the bottom bar moves to the magic tab and the defence page is chosen.
  // Either window may be missing, and its step is then skipped.
  Close();
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->ChangeWindowPotion(CGUI_BottomWin::kMagicTab);
  if (const auto magic = Window<CGUI_MagicWin>()) magic->SettingMagicPage(kDefencePage);
}

void CGUI_PVPWin::UpdateRefreshButton() {
  // The clamp at 0 keeps the fill from passing 1 and lets OnClickRefresh accept the next tap. The
  // fill is 0 right after a tap, 0.6 with 4 seconds left and 1 when ready.
  RefreshTimmer = std::max(0.0f, RefreshTimmer - engine::Time::RealDelta());
  m_RefreshSprite->Tint = RefreshTimmer > 0 ? Color{0.5f, 0.5f, 0.5f, 1} : Color{};
  m_RefreshSprite->Fill = 1 - RefreshTimmer / kRefreshSeconds;
}

void CGUI_PVPWin::UpdateTickets() {
  const TicketStock tickets = TicketStock::Duel();
  // A refill changes the count and may complete the stock, so the whole league tab is redrawn,
  // which also hides the label once the stock is full.
  if (tickets.Refill()) OnClickLeagueTab();
  m_TicketTime->Text(tickets.NextTicketText());
}

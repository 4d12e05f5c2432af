// The league window's reports on a duel, on the defences and on a season.
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/modes/CGUI_PVPWin.h"

namespace {

// Changes only x, so the object keeps its height and depth.
void MoveToX(Ref<engine::Object> object, float x) {
  Vec3 position = object->LocalPosition();
  position.x = x;
  object->LocalPosition(position);
}

// Runs from the fade that LeaveDuel starts, and brings the normal stages back in place of the
// duel.
void ReturnToStages() {
  PlayerMgr::Inst().IsPVPCheck = false;
  StageMgr::Inst().NextStage(false, false);
  StageMgr::Inst().StageStart();
  PlayerMgr::Inst().CreateStageDownText();
}

}  // namespace

void CGUI_PVPWin::BindPopups() {
  OnClick("WinPopup_Check_Btn", &CGUI_PVPWin::OnClickPopupOk);
  OnClick("LosePopup_Check_Btn", &CGUI_PVPWin::OnClickPopupOk);
  OnClick("DefPopup_Check_Btn", &CGUI_PVPWin::CloseDefPopup);
  OnClick("RewardPopup_Btn", &CGUI_PVPWin::CloseRewardPopup);
}

// Shows a popup and lets the back action close it. ClosePopup must be given the same method, or
// the action would stay registered after the popup is gone.
void CGUI_PVPWin::OpenPopup(std::string_view name, void (CGUI_PVPWin::*close)()) {
  Show(name);
  PlayerMgr::Inst().AddBackEvent({this, close});
}

void CGUI_PVPWin::ClosePopup(std::string_view name, void (CGUI_PVPWin::*close)()) {
  PlayerMgr::Inst().RemoveBack({this, close});
  Hide(name);
}

void CGUI_PVPWin::SettingPopupAndOpen(WinType type, int dia, int score, int64_t brave) {
  // A way to the shop closes every window, also in a duel, and only this popup leads out of that.
  OpenWindow<CGUI_PVPWin>();
  // Stops the fight, and the flag below marks the duel as over, before the result is shown.
  StageMgr::Inst().State = StageState::None;
  m_isPVPBattle = false;
  const bool won = type == WinType::Win;
  SoundMgr::Inst().PlayOneShot(won ? SoundType::pvp_victory : SoundType::pvp_lose);
  if (won) {
    SetText("WinPopup_Score_Value", ToText(score));
    // The trophies won are the new score less the one in PlayerMgr, which must therefore still be
    // the old one here: 1230 after 1200 shows 30. The score is widened first, so the subtraction
    // does not overflow an int.
    SetText("WinPopup_Trophy_Value", ToText(int64_t{score} - PlayerMgr::Inst().PVP_Score));
    SetText("WinPopup_Dia_Value", ToText(dia));
    SetText("WinPopup_Brave_Value", ToText(brave));
    OpenPopup("WinPopup", &CGUI_PVPWin::CloseWinPopup);
  } else {
    // A defeat shows no figures, so the diamonds, the score and the brave points go unused here.
    OpenPopup("LosePopup", &CGUI_PVPWin::CloseLosePopup);
  }
  Show("Spine");
  // Both results share this one skeleton. The skin tells them apart, and the restart plays the
  // animation from its beginning for each result.
  const auto emblem = Find<engine::Skeleton>("Spine");
  emblem->Skin(won ? "win" : "lose");
  emblem->Restart();
}

void CGUI_PVPWin::OnClickPopupOk() {
  // Expects one of the two popups to be open: if it is not the win popup, it is taken to be the
  // other one.
  Find("WinPopup")->Active() ? CloseWinPopup() : CloseLosePopup();
}

void CGUI_PVPWin::CloseWinPopup() {
  ClosePopup("WinPopup", &CGUI_PVPWin::CloseWinPopup);
  LeaveDuel();
}

void CGUI_PVPWin::CloseLosePopup() {
  ClosePopup("LosePopup", &CGUI_PVPWin::CloseLosePopup);
  LeaveDuel();
}

// Both results end the same way. The window returns to its league tab at once, while the stages
// are rebuilt within the fade.
void CGUI_PVPWin::LeaveDuel() {
  m_isPVPBattle = false;
  CloseBattleGroup();
  StageMgr::Inst().FadeAction(ReturnToStages, false);
}

void CGUI_PVPWin::CloseBattleGroup() {
  Show("Tab_Group");
  Hide("Spine");
  OnClickLeagueTab();
}

void CGUI_PVPWin::SettingDefPopupAndOpen(int score, int64_t brave) {
  OpenPopup("DefensePopup", &CGUI_PVPWin::CloseDefPopup);
  SetText("DefPopup_Score_Value", ToText(score));
  // The change can be negative here: a score of 1180 after 1200 gives -20. As with a win,
  // PVP_Score must not be updated before this call.
  SetText("DefPopup_Trophy_Value", ToText(int64_t{score} - PlayerMgr::Inst().PVP_Score));
  SetText("DefPopup_Brave_Value", ToText(brave));
}

void CGUI_PVPWin::CloseDefPopup() {
  ClosePopup("DefensePopup", &CGUI_PVPWin::CloseDefPopup);
}

void CGUI_PVPWin::SettingRewardPopupAndOpen(int leagueNum, int /*win*/, int /*lose*/, int rank, PvpLeagueType league,
                                            LeagueReward reward, LeagueReward rankReward) {
  OpenPopup("RewardPopup", &CGUI_PVPWin::CloseRewardPopup);
  // The emblem belongs to a duel's result and would otherwise stay visible with the season's
  // report.
  Hide("Spine");
  SetText("RewardPopup_Title", LanguageM::Format("리그전결과타이틀", leagueNum));
  SetText("RewardPopup_LeagueNum", LanguageM::Format("리그회수", leagueNum));
  SetText("RewardPopup_Rank", LanguageM::Format("최종순위", rank));
  SetText("RewardPopup_LeagueType", LanguageM::Format("최종리그", PlayerMgr::GetPvpRankLocalizing(league)));
  SetSprite("RewardPopup_Icon", PlayerMgr::GetPVPRankIconName(league));
  SetText("RewardPopup_RankReward", LanguageM::Format("순위보상", rank));
  SetText("RewardPopup_Default_Dia", ToText(reward.Jewels));
  SetText("RewardPopup_Default_Brave", ToText(reward.Courage));
  SetText("RewardPopup_Rank_Dia", ToText(rankReward.Jewels));
  SetText("RewardPopup_Rank_Brave", ToText(rankReward.Courage));

  const int tickets = TicketsOfRank(rank);
  Show("RewardPopup_Rank_Ticket", tickets > 0);
  SetText("RewardPopup_Rank_Ticket", ToText(tickets));
  // Makes room for the ticket when the rank earns one. Both amounts then stand 55.5 further right,
  // from -64 to -8.5 and from 47 to 102.5, and stay 111 apart. Each call sets both positions, so
  // an earlier report leaves no trace.
  MoveToX(Find("RewardPopup_Rank_Dia"), tickets > 0 ? -8.5f : -64);
  MoveToX(Find("RewardPopup_Rank_Brave"), tickets > 0 ? 102.5f : 47);
}

void CGUI_PVPWin::CloseRewardPopup() {
  ClosePopup("RewardPopup", &CGUI_PVPWin::CloseRewardPopup);
}

/*
 * Presents the offline earnings in two steps, first the summary and then the reward. SetLabel and
 * SetGetDia fill in the texts, OpenReward moves to the second step, and a chain of delays reveals
 * the gift and closes the window. Each step replaces the back handler of the one before, and
 * EndSequence clears delays and handlers between them.
 */
#include "ui/lobby/CGUI_OfflineWin.h"

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "data/Rules.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"

namespace {

constexpr float kSecondsBeforeGift = 0.5f;
constexpr float kSecondsOfGift = 3;

}  // namespace

void CGUI_OfflineWin::Init() {
  INGUIWin::Init();
  RewardGroup = Find("RewardGroup");
  OnClick("OK_Btn", &CGUI_OfflineWin::OpenReward);
  OnClick("RewardGroup_OK_BG", &CGUI_OfflineWin::Close);
}

void CGUI_OfflineWin::Open() {
  EndSequence();
  // Opening a window already on screen only takes it back to the summary.
  if (!IsShown()) INGUIWin::Open();
  // Back acts like the OK button here, so the reward step is not skipped.
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_OfflineWin::OpenReward});
  Show("InfoGroup");
  RewardGroup->Active(false);
}

void CGUI_OfflineWin::Close() {
  // Close can come from a tap, the back handler or the delay, so a delay still waiting is
  // cancelled to keep it from closing twice.
  EndSequence();
  INGUIWin::Close();
  PlayerMgr::Inst().CheckAttendAndOpen();
}

void CGUI_OfflineWin::SetLabel(const std::string& time, const std::string& gold, const std::string& originStage,
                               int maxStage) {
  // The texts may be set before the window is first opened, so its parts must be ready.
  InitOnce();
  const PlayerMgr& player = PlayerMgr::Inst();
  SetText("Info_LastTime_Value", time);
  SetText("Info_Stage_Value", LanguageM::Format("오프라인진격4", originStage, player.Stage()));
  SetText("Info_OfflineSpeed_Value",
          LanguageM::Format("오프라인진격6", 1, Rules::OfflineStagesPerMinute(player.IncreaseOfflineRun())));
  SetText("Info_QuestGold_Value", gold);
  SetText("Info_RunInfo_Label",
          LanguageM::Format("오프라인진격9", maxStage) + "\n" + LanguageM::GetTextValue("오프라인진격10"));
  // Gold is the default reward. SetGetDia has to come after this call, or gold replaces the jewels
  // again.
  SetReward("icon_gold", "골드", gold);
}

void CGUI_OfflineWin::SetGetDia(const std::string& jewels) {
  SetReward("icon_dia", "보석", jewels);
}

void CGUI_OfflineWin::SetReward(std::string_view icon, std::string titleKey, const std::string& amount) {
  SetSprite("RewardGroup_Gold_Bg", icon);
  SetKey("RewardGroup_Top_Label", std::move(titleKey));
  SetText("RewardGroup_Reward_Label", amount);
}

void CGUI_OfflineWin::OpenReward() {
  EndSequence();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_OfflineWin::Close});
  Hide("InfoGroup");
  RewardGroup->Active(true);
  ShowGift(false);
  // The group stays empty for half a second, then the gift shows for three, so the window closes
  // itself about 3.5 seconds after OK.
  engine::Tween::Delay(RewardGroup, kSecondsBeforeGift, {this, &CGUI_OfflineWin::OpenGift}).Lasting();
}

void CGUI_OfflineWin::ShowGift(bool shown) {
  for (const char* piece : {"Gift", "RewardGroup_Top_Label", "RewardGroup_Reward_Label"}) Show(piece, shown);
}

void CGUI_OfflineWin::OpenGift() {
  ShowGift(true);
  Find<engine::Skeleton>("Gift")->Restart("animation", false);
  SoundMgr::Inst().PlayOneShot(SoundType::reward_long);
  engine::Tween::Delay(RewardGroup, kSecondsOfGift, {this, &CGUI_OfflineWin::Close}).Lasting();
}

// Leaves nothing waiting that could act on a later showing.
void CGUI_OfflineWin::EndSequence() {
  // Both delays are tied to RewardGroup, so one call cancels whichever is waiting.
  engine::Tween::CancelOn(RewardGroup);
  PlayerMgr::Inst().RemoveBack({this, &CGUI_OfflineWin::OpenReward});
  PlayerMgr::Inst().RemoveBack({this, &CGUI_OfflineWin::Close});
}

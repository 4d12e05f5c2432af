/*
 * Spins a row of cells to a result that was drawn beforehand, then names it in a popup. Init draws
 * the index, the start button sets the reel going, and Update steps it until it rests. From then
 * on m_Roulette_IsEnd turns the same button into one that closes the window.
 */
#include "ui/rewards/CGUI_RouletteWin.h"

#include "app/CNGUIManager.h"
#include "base/Format.h"
#include "core/Constant.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "ui/rewards/CGUI_BonusGameWin.h"

namespace {

constexpr int kTiers = 3;
constexpr float kSpeed = 3;
constexpr Reel::Rules kSpin{.direction = -1, .spacing = 125, .slowDown = 0.8f, .firstSlowLap = 11, .lastLap = 20};

}  // namespace

void CGUI_RouletteWin::Init() {
  INGUIWin::Init();
  // The index runs from 0 to one less than the number of cells, so 0 to 7 for eight. It is drawn
  // here once, before any spin.
  if (const auto row = Row()) m_Roulette_Win_Index = Constant::staticRandom.Next(row->ChildCount());
  SetText("Roulette_Start_Btn_Label", "시작");
  OnClick("Roulette_Start_Btn", &CGUI_RouletteWin::OnClickStartBtn);
  OnClick("Roulette_Close_Btn", &CGUI_RouletteWin::Close);
  OnClick("Roulette_PopUp_Btn", &CGUI_RouletteWin::ClosePopUp);
}

void CGUI_RouletteWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_RouletteWin::Close});
  SettingArrow();
}

void CGUI_RouletteWin::Close() {
  if (const auto games = Window<CGUI_BonusGameWin>()) games->ActivateModel();
  PlayerMgr::Inst().ClosePopup();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_RouletteWin::Close});
  INGUIWin::Close();
}

void CGUI_RouletteWin::Update() {
  if (!m_Reel.IsMoving()) return;
  // Real time drives the reel. The second test catches the one step that brings it to rest, so the
  // popup opens once for a spin.
  m_Reel.Step(engine::Time::RealDelta());
  if (m_Reel.IsMoving()) return;

  m_Roulette_IsEnd = true;
  SettingPopUpMsg();
  Show("Roulette_PopUp");
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_RouletteWin::ClosePopUp});
  SetText("Roulette_Start_Btn_Label", "확인");
}

void CGUI_RouletteWin::MoveStart(float speed) {
  // A copy, because the two end positions are read from the layout at each start.
  Reel::Rules spin = kSpin;
  spin.endX = Find("Roulette_End_Pos")->LocalPosition().x;
  spin.stopX = Find("Roulette_Stop_Pos")->LocalPosition().x;
  m_Reel.Start(Row(), spin, m_Roulette_Win_Index, speed);
}

Ref<engine::Object> CGUI_RouletteWin::Row() const {
  return Find("Roulette_Cell_Group")->Child(Format("Tier{0}", m_Roulette_Tier));
}

void CGUI_RouletteWin::SettingArrow() {
  if (!Row()) return;
  for (int tier = 1; tier <= kTiers; ++tier) Show(Format("Tier{0}_Arrow", tier), tier == m_Roulette_Tier);
}

void CGUI_RouletteWin::SettingPopUpMsg() {
  const char* ending = m_Roulette_Tier == 1 ? "번 보너스를 획득했습니다" : "번 인덱스의 보너스를 획득했습니다";
  SetText("Roulette_PopUp_Msg", Format("{0}등급 보상으로\n{1}{2}", m_Roulette_Tier, m_Roulette_Win_Index, ending));
}

void CGUI_RouletteWin::ClosePopUp() {
  Hide("Roulette_PopUp");
  // Takes back the entry that Update added; otherwise the back action would still lead to a popup
  // that is already hidden.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_RouletteWin::ClosePopUp});
}

void CGUI_RouletteWin::OnClickStartBtn() {
  // A press during the spin is ignored, so a reel in motion is never restarted.
  if (m_Reel.IsMoving()) return;
  m_Roulette_IsEnd ? Close() : MoveStart(kSpeed);
}

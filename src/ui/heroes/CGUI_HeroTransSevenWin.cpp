/*
 * Plays a transcendence in three stages that hand over to each other. SettingTransStart shows the
 * old form and runs the charge, the end of the charge calls SettingTransDone, which swaps in the
 * new form and starts the explosion, and the end of the explosion calls SettingResultWnd. The two
 * records, the value and the figure are kept in members because the later stages run from
 * callbacks. PlayerMgr's IsHeroTransCheck is up during the charge, and the window's buttons do
 * nothing while it is.
 */
#include "ui/heroes/CGUI_HeroTransSevenWin.h"

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "base/Numbers.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/heroes/GrowthResult.h"

using engine::Tween;

namespace {

constexpr std::string_view kStand = "HeroTransSeven_AniPos";
constexpr float kChargeSeconds = 3;
constexpr float kTickSeconds = 0.224f;
// Thirteen steps of 0.224 seconds end at 2.912, just inside the 3 seconds of the charge.
constexpr int kTicksAfterTheFirst = 13;

void Tick() {
  SoundMgr::Inst().PlayOneShot(SoundType::cho_ready);
}

}  // namespace

void CGUI_HeroTransSevenWin::Init() {
  INGUIWin::Init();
  OnClick("HeroTransSeven_Close_Btn", &CGUI_HeroTransSevenWin::OnClickCloseBtn);
  OnClick("HeroTransSeven_Check_Btn", &CGUI_HeroTransSevenWin::OnClickCloseBtn);
}

void CGUI_HeroTransSevenWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroTransSevenWin::Close});
}

void CGUI_HeroTransSevenWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroTransSevenWin::Close});
  ClearHeroFigure(Find(kStand));
  RebuildHeroList();
  INGUIWin::Close();
}

void CGUI_HeroTransSevenWin::SettingTransStart(int beforeindex, int afterindex, int transvalue) {
  m_Before = DBMgr::Inst().Get<DBHero>(beforeindex);
  m_After = DBMgr::Inst().Get<DBHero>(afterindex);
  m_Trans_Value = transvalue;
  // Leaves before the flag below is raised, because only the end of the charge lowers it again.
  if (!m_Before || !m_After) return Close();

  PlayerMgr::Inst().IsHeroTransCheck = true;
  SetKey("HeroTransSeven_Title", "초월 진행중");
  SetText("HeroTransSeven_InProgress_Label", LanguageM::GetTextValue("초월 진행중") + "...");
  ShowResultParts(false);
  Show("cho_effect");
  Show("HeroTransSeven_Check_Cover");
  Hide("cho_bomb");
  Hide("cha_get");
  ShowHeroFigure(Find(kStand), *m_Before);
  ShowProgress(0);

  Tick();
  Tween::Delay(MemWin, kTickSeconds, Tick).RealTime().Repeat(kTicksAfterTheFirst);
  // The easing starts slowly and rushes at the end: after 1.5 of the 3 seconds the bar stands at 1
  // - sqrt(1 - 0.25), about 13%.
  Tween::Value(MemWin, 0, 1, kChargeSeconds, [this](float progress) { ShowProgress(progress); })
      .Using(engine::Ease::InCirc)
      .RealTime()
      .Then({this, &CGUI_HeroTransSevenWin::SettingTransDone});
}

void CGUI_HeroTransSevenWin::ShowProgress(float progress) {
  Find<engine::Sprite>("HeroTransSeven_ProgressBar")->Fill = progress;
  SetText("HeroTransSeven_Percent_Label", Format("{0}%", ToInt(progress * 100)));
}

void CGUI_HeroTransSevenWin::SettingTransDone() {
  PlayerMgr::Inst().IsHeroTransCheck = false;
  ShowProgress(1);
  Hide("cho_effect");
  Hide("HeroTransSeven_Check_Cover");
  Show("cha_get");
  // Kept for SettingResultWnd, which makes it strike once the explosion is over.
  m_Figure = ShowHeroFigure(Find(kStand), *m_After);

  SoundMgr::Inst().PlayOneShot(SoundType::cho_bomb);
  const auto explosion = Find<engine::Skeleton>("cho_bomb");
  explosion->Restart();
  explosion->OnComplete([this](const std::string&) { SettingResultWnd(); });
  Show("cho_bomb");
}

void CGUI_HeroTransSevenWin::SettingResultWnd() {
  SetKey("HeroTransSeven_Title", "초월완료");
  SoundMgr::Inst().PlayOneShot(SoundType::card_ready);
  ShowResultParts(true);
  SetKey("HeroTransSeven_Name", m_After->Name);
  ShowGrade(Find("HeroTransSeven_Grade"), m_After->Rank);

  // Both pointers come from the same table, so equal ones mean that the hero kept its catalogue
  // index and there is no old form to name.
  const std::string success = m_Before == m_After
                                  ? LanguageM::Format("재초월성공", GradeAndName(*m_After))
                                  : LanguageM::Format("초월성공", GradeAndName(*m_Before), GradeAndName(*m_After));
  SetText("HeroTransSeven_Guide", success + "\n\n" + LanguageM::Format("초월 스탯변화", m_Trans_Value));
  Strike(m_Figure);
}

// Progress and result exclude each other, so one flag switches between them.
void CGUI_HeroTransSevenWin::ShowResultParts(bool done) {
  Show("HeroTransSeven_Progress", !done);
  Show("HeroTransSeven_Result", done);
  Show("cho_result", done);
}

void CGUI_HeroTransSevenWin::OnClickCloseBtn() {
  if (!PlayerMgr::Inst().IsHeroTransCheck) Close();
}

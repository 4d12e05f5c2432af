/*
 * Presents the hero that came out of an evolution: its figure, grade, name and an announcement.
 * Open registers Close as the back event, and SettingWnd fills the window from the two catalogue
 * records and sets off the strike after a pause. Close withdraws the back event, clears the
 * figure, lists the hero tab anew and lets a waiting lesson move on before the window itself
 * closes.
 */
#include "ui/heroes/CGUI_HeroTransPopUpWin.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/common/HeroLook.h"
#include "ui/heroes/GrowthResult.h"

namespace {

constexpr std::string_view kStand = "HeroTransPopUp_AniPos";
constexpr float kSecondsBeforeStrike = 1.5f;
// From this grade on, each grade raises the cap of the medal level.
constexpr int kFirstRaisedCap = 5;

// The grade reached decides the text, so a step from 4 to 5 stars already names the new medal cap,
// while 3 to 4 does not.
std::string Announcement(const DBHero& before, const DBHero& after) {
  if (after.Rank < kFirstRaisedCap)
    return LanguageM::Format("3성이하진화완료", GradeAndName(before), GradeAndName(after));
  return LanguageM::Format("4성이상진화완료", GradeAndName(before), GradeAndName(after),
                           Constant::MedalRankLimit.at(after.Rank));
}

void ContinueLesson() {
  const auto window = Window<CGUI_TutorialWin>();
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType == TutorialPhase::Tutorial_EvolveDone && window && window->TutorialTextFlow > 0) {
    tutorial.PlayNextTextPopUp();
  }
}

}  // namespace

void CGUI_HeroTransPopUpWin::Init() {
  INGUIWin::Init();
  for (const char* button : {"HeroTransPopUp_AlphaBG", "HeroTransPopUp_Close_Btn", "HeroTransPopUp_Check_Btn"}) {
    OnClick(button, &CGUI_HeroTransPopUpWin::Close);
  }
}

void CGUI_HeroTransPopUpWin::Open() {
  INGUIWin::Open();
  SoundMgr::Inst().PlayOneShot(SoundType::card_ready);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroTransPopUpWin::Close});
}

void CGUI_HeroTransPopUpWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HeroTransPopUpWin::Close});
  ClearHeroFigure(Find(kStand));
  RebuildHeroList();
  ContinueLesson();
  INGUIWin::Close();
}

void CGUI_HeroTransPopUpWin::SettingWnd(int beforeindex, int afterindex) {
  const auto* before = DBMgr::Inst().Get<DBHero>(beforeindex);
  const auto* after = DBMgr::Inst().Get<DBHero>(afterindex);
  // With either record missing the window keeps what it showed before.
  if (!before || !after) return;

  SetKey("HeroTransPopUp_Name", after->Name);
  SetText("HeroTransPopUp_Guide", Announcement(*before, *after));
  ShowGrade(Find("HeroTransPopUp_Grade"), after->Rank);
  Find<engine::Skeleton>("HeroTransPopUp_Effect")->Restart();
  // The figure is made at once and held by the callback, so it stands for 1.5 seconds before it
  // strikes.
  engine::Tween::Delay(kSecondsBeforeStrike, [figure = ShowHeroFigure(Find(kStand), *after)] { Strike(figure); });
}

// The job lesson, which no phase of the game enters but a game started in its phase resumes: pointers lead the player
// to level the first job and start it, and then to the hero tab. The reward step after it reports the first part done.
#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/LessonTargets.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/QuestCell.h"

namespace {

using enum TutorialPhase;

// Steps of the job lesson.
constexpr int kJobSkippedLine = 2;
constexpr int kJobPointer = 10;
constexpr int kJobStarted = 11;
constexpr int kJobHeroPointer = 13;
constexpr int kJobEnd = 16;

// Steps logged to the server.
constexpr int kJobLessonPointed = 106;
constexpr int kJobLessonDone = 107;

}  // namespace

void CGUI_TutorialWin::ProgressQuest() {
  const int step = TutorialTextFlow;
  if (step == 0) {
    const auto hud = Window<CGUI_MainUIWin>();
    if (hud) hud->MemWin->Active(true);
    TextPopUpBG->Active(false);
    if (hud) hud->SettingDisplayLabel();
    PlayNextTextPopUp();
  } else if (step == kJobSkippedLine) {
    PlayNextTextPopUp();
    ++TutorialTextFlow;
  } else if (step == kJobPointer || step == kJobHeroPointer) {
    OffAllAni();
    SettingTextCheckBtnOnOff(false);
    (step == kJobPointer ? QuestTapBtn : HeroTapBtn)->Active(true);
  } else if (step == kJobStarted) {
    NetworkManager::Inst().RequestTutorialLogging(kJobLessonPointed);
    PlayNextTextPopUp();
  } else if (step == kJobEnd) {
    NetworkManager::Inst().RequestTutorialLogging(kJobLessonDone);
    TutorialMgr::Inst().TutorialType = Tutorial_Reward;
    TutorialTextFlow = 0;
    ProgressTutorial();
  } else if (step > 0 && step < kJobEnd) {
    PlayNextTextPopUp();
  }
}

void CGUI_TutorialWin::ProgressReward() {
  if (TutorialTextFlow != 0) return;
  MemWin->Active(false);
  NetworkManager::Inst().RequestTutorialDone(TutorialStep::FirstPart);
}

void CGUI_TutorialWin::OnClickQuestBtn() {
  if (TutorialMgr::Inst().TutorialType != Tutorial_Quest || TutorialTextFlow != kJobPointer) return;
  if (const Ref<QuestCell> row = FirstJobRow()) row->OnClickTutorialGoldBtn();
  engine::Listener& listener = engine::Listener::Of(QuestBtn);
  if (listener.Argument == 0) {
    listener.Argument = 1;
    QuestBtn->Find<engine::Label>("Quest_Btn_Label")->Key("업그레이드!");
  } else if (listener.Argument == 1) {
    QuestBtn->Active(false);
    QuestStartBtn->Active(true);
  }
}

void CGUI_TutorialWin::OnClickQuestStartBtn() {
  if (const Ref<QuestCell> row = FirstJobRow()) row->OnClickTutorialTextureBtn();
  SettingTextCheckBtnOnOff(true);
  QuestStartBtn->Active(false);
  PlayNextTextPopUp();
}

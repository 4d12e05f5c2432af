// The reinforce lesson: with the battle frozen, the player is led by pointers and a sliding door to the hero list and
// then to the job list, and each tap on the mask presses the real button of the list's first row.
#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/SoundMgr.h"
#include "battle/Field.h"
#include "core/Debug.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/LessonTargets.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/heroes/HeroCell.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/QuestCell.h"

namespace {

constexpr float kDoorRaised = 448;
constexpr float kDoorLowered = -247.2f;
constexpr float kDoorSeconds = 1;
// The job part always takes this many presses, whatever each of them achieves.
constexpr int kJobPresses = 3;
// A hero list longer than this is scrolled back to its top for the lesson.
constexpr int kRowsInView = 4;
// The step after the hero part, and that after the job list has been shown.
constexpr int kHeroPartDone = 2;
constexpr int kJobListShown = 3;

constexpr std::string_view kTitleCharacter = "베단";
constexpr std::string_view kSecondLeadFullName = "조렉 풀네임";

void PressFirstHeroGold() {
  if (const Ref<HeroCell> row = FirstHeroRow()) {
    row->OnClickTutorialGoldBtn();
  } else {
    Debug::LogWarning("The reinforce lesson finds no first hero row");
  }
}

void PressFirstJobGold() {
  if (const Ref<QuestCell> row = FirstJobRow()) {
    row->OnClickTutorialGoldBtn();
  } else {
    Debug::LogWarning("The reinforce lesson finds no first job row");
  }
}

bool CanLevelFirstHero() {
  const auto heroes = Window<CGUI_HeroWin>();
  return heroes && heroes->CheckFirstHeroReinforce();
}

void ShowTab(int tab) {
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->ChangeWindowPotion(tab);
}

void LabelPointer(const Ref<engine::Object>& pointer, std::string_view label, std::string key) {
  pointer->Find<engine::Label>(label)->Key(std::move(key));
  pointer->Active(true);
}

}  // namespace

void CGUI_TutorialWin::ProgressReinforceHero() {
  switch (TutorialTextFlow) {
    case 0:
      PlayerMgr::Inst().AllBackClear();
      if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingAllToggleOff();
      field::Freeze();
      // The opening's backdrop would hide the lists that the lesson points at.
      TextPopUpBG->Active(false);
      LabelPointer(HeroTapBtn, "Hero_Tap_Label", "영웅");
      m_Tutorial_Door->Active(true);
      ShowReinforceMasks(false, true);
      break;
    case 1:
    case kJobListShown:
      OffAllAni();
      TextPopUpAlpha->Active(false);
      ShowReinforceMasks(true, false);
      break;
    case kHeroPartDone:
      OffAllAni();
      TextPopUpAlpha->Active(false);
      Tutorial_Mask_Group->Active(false);
      engine::Tween::MoveLocalY(m_Tutorial_Door, kDoorLowered, kDoorSeconds)
          .Using(engine::Ease::InOutBounce)
          .RealTime()
          .Then([this] {
            SoundMgr::Inst().PlayOneShot(SoundType::door_end);
            ShowReinforceMasks(false, true);
            LabelPointer(QuestTapBtn, "Quest_Tap_Label", "퀘스트");
          });
      break;
    default:
      break;
  }
}

void CGUI_TutorialWin::OnClickHeroTapBtn() {
  Tutorial_Mask_Group->Active(false);
  RaiseDoor([this] {
    SettingTextCheckBtnOnOff(true);
    ReinforceTutorialTextPopup(std::string(kSecondLeadFullName), "오프닝연출대사12");
  });
  ShowTab(CGUI_BottomWin::kHeroTab);
  PlayerMgr::Inst().CheckCardAutoIndex(false);
  ShowTabCover(false);
  const auto heroes = Window<CGUI_HeroWin>();
  if (heroes && heroes->MemScroll && heroes->MemScroll->MaxCellData() > kRowsInView)
    heroes->MemScroll->Grid().ScrollTo(0);
  HeroTapBtn->Active(false);
}

void CGUI_TutorialWin::OnClickHeroUpgradeBtn() {
  PressFirstHeroGold();
  SettingTextCheckBtnOnOff(true);
  HeroUpgradeBtn->Active(false);
  PlayNextTextPopUp();
}

void CGUI_TutorialWin::OnClickQuestTapBtn() {
  QuestTapBtn->Active(false);
  ShowTab(CGUI_BottomWin::kJobTab);
  const auto jobs = Window<CGUI_QuestWin>();
  if (jobs && jobs->MemScroll) jobs->MemScroll->Grid().ScrollTo(0);
  Tutorial_Mask_Group->Active(false);
  RaiseDoor([this] { ReinforceTutorialTextPopup(std::string(kSecondLeadFullName), "오프닝연출대사14"); });
}

void CGUI_TutorialWin::OnClickUpgradeMaskTouchArea() {
  // A tap never skips a text.
  if (m_TextFrameGroup->Active()) return;
  if (TutorialTextFlow <= 1) {
    if (CanLevelFirstHero()) PressFirstHeroGold();
    if (CanLevelFirstHero()) return;
    ReinforceTutorialTextPopup(std::string(kTitleCharacter), "오프닝연출대사13");
    ++TutorialTextFlow;
    ShowReinforceMasks(false, false);
    return;
  }
  if (QuestReinforceCnt < kJobPresses) {
    PressFirstJobGold();
    ++QuestReinforceCnt;
    if (QuestReinforceCnt < kJobPresses) return;
  }
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Rebirth;
  NetworkManager::Inst().RequestTutorialDone(TutorialStep::Reinforce);
  StageMgr::Inst().State = StageState::Start;
  TutorialTextFlow = 0;
  ShowTabCover(false);
  // The battle lessons are over: the skill button would otherwise float over the rebirth window when the window opens
  // again for the next lesson.
  SkillBtn->Active(false);
  Close();
}

void CGUI_TutorialWin::RaiseDoor(Action then) {
  SoundMgr::Inst().PlayOneShot(SoundType::door_start);
  engine::Tween::MoveLocalY(m_Tutorial_Door, kDoorRaised, kDoorSeconds).RealTime().Then([this, then] {
    then();
    ++TutorialTextFlow;
  });
}

void CGUI_TutorialWin::ShowReinforceMasks(bool upgrade, bool tab) {
  Tutorial_Mask_Group->Active(true);
  Tutorial_Mask_Upgrade->Active(upgrade);
  if (upgrade) PlaceUpgradeMask();
  Tutorial_Mask_Quest->Active(false);
  Tutorial_Mask_Tab->Active(tab);
}

// The hole lies over the button that a tap on it presses: the first hero's level-up, then the first job's. The rows
// of the two lists place their buttons differently.
void CGUI_TutorialWin::PlaceUpgradeMask() {
  Ref<engine::Object> button;
  if (TutorialTextFlow <= 1) {
    if (const Ref<HeroCell> row = FirstHeroRow()) button = row->Owner().Find("Soldier Gold Sprite");
  } else if (const Ref<QuestCell> row = FirstJobRow()) {
    button = row->Owner().Find("Quest Gold Sprite");
  }
  if (!button) return;
  const Vec3 offset = button->Position() - Tutorial_Mask_Upgrade_Touch->Position();
  Tutorial_Mask_Upgrade->Position(Tutorial_Mask_Upgrade->Position() + Vec3::From(offset.XY()));
}

// No lesson shows the quest mask; its touch area leads on to the hero list.
void CGUI_TutorialWin::OnClickQuestMaskTouchArea() {
  ShowTab(CGUI_BottomWin::kHeroTab);
  OpenTutorialMask(1);
}

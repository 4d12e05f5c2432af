#include "app/CNGUIManager.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "core/Debug.h"
#include "engine/animation/Tween.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum TutorialPhase;

// The heroes who speak in these lessons, by their hero records.
constexpr int kTitleCharacter = 153;
constexpr int kFriend = 3;
constexpr int kGivenHero = 154;

// The last of the player's units of that hero, if any.
Ref<FSMObject> SquadMember(int hero) {
  const auto& team = PlayerMgr::Inst().PlayerTeamObj;
  for (auto unit = team.rbegin(); unit != team.rend(); ++unit) {
    if (*unit && (*unit)->DB().Index == hero) return *unit;
  }
  return nullptr;
}

// A line over the hero's head; nobody to say it, no line.
void Say(int hero, const char* key, float seconds) {
  if (const Ref<FSMObject> speaker = SquadMember(hero)) PlayerMgr::Inst().CreateTutorialText(*speaker, key, seconds);
}

}  // namespace

void CGUI_TutorialWin::ProgressSkill() {
  if (TutorialTextFlow == 0) {
    PlayerMgr::Inst().AllBackClear();
    m_Tutorial_Door->Active(true);
    if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingTutorialCover(true);
    TutorialTextFlow = 1;
    field::Freeze();
    Say(kTitleCharacter, "오프닝연출대사15", 2);
    engine::Tween::Delay(MemWin, 2.5f, [this] {
      // A player who has cast from the skill bar meanwhile needs no pointer: the battle is going again, or that cast
      // has already brought on the lesson's next step.
      if (TutorialTextFlow != 1 || StageMgr::Inst().State != StageState::None) return;
      SkillBtn->Active(true);
      m_Skill_Tab_Cursor->Active(true);
      Say(kFriend, "오프닝연출대사16", 2);
    });
  } else if (TutorialTextFlow == 1) {
    TutorialTextFlow = 2;
    field::Freeze();
    Say(kTitleCharacter, "오프닝연출대사17", 2);
    engine::Tween::Delay(MemWin, 2.5f, [this] {
      TutorialTextFlow = 0;
      Say(kFriend, "오프닝연출대사18", 2);
      StageMgr::Inst().State = StageState::Start;
      TutorialMgr::Inst().TutorialType = Tutorial_GiveHero;
      NetworkManager::Inst().RequestTutorialDone(TutorialStep::Skill);
    });
  }
}

void CGUI_TutorialWin::ProgressGiveHero() {
  if (TutorialMgr::Inst().TutorialType != Tutorial_GiveHero) {
    Debug::Log("PorgressGiveHero : Invalid Tutorial Phase");
    return;
  }
  SkillBtn->Active(true);
  m_Skill_Tab_Cursor->Active(false);
  PlayerMgr::Inst().AllBackClear();
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->SettingAllToggleOff();

  engine::Tween::Delay(MemWin, 1, [this] {
    field::Freeze();
    Say(kGivenHero, "오프닝연출대사10", 3);
    engine::Tween::Delay(MemWin, 3, [this] {
      Say(kTitleCharacter, "오프닝연출대사11", 2);
      StageMgr::Inst().State = StageState::Start;
      TutorialMgr::Inst().TutorialType = Tutorial_ReinforceHero;
      TutorialTextFlow = 0;
      NetworkManager::Inst().RequestTutorialDone(TutorialStep::GiveHero);
    }).RealTime();
  }).RealTime();
}

void CGUI_TutorialWin::OnClickSkilBtn() {
  if (!SkillBtn->ActiveInTree()) return;
  m_Skill_Tab_Cursor->Active(false);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->ActivateTutorialSkill();
}

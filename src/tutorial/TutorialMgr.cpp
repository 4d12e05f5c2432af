/*
 * Routes a tutorial phase to the matching script of the tutorial window and keeps three first-use
 * flags in step with the secure store. Initialize comes first: it looks up the window that the
 * forwarding methods need and fills the flags. The window's scripts move TutorialType on
 * themselves; here it is only read, to decide whether a squad count matters.
 */
#include "tutorial/TutorialMgr.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/CNGUIManager.h"
#include "battle/FSMObject.h"
#include "engine/platform/Settings.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "tutorial/CGUI_TutorialWin.h"

namespace {

using enum TutorialPhase;

// The order is shared with the flags array in Initialize, and the Note methods pick their key by
// index, so a reordering has to change all three places.
constexpr std::array kFirstUseKeys = {"AlbaFirstClick", "Tutorial_Alba_FirstOpen_Check", "HeroFirstClick"};

// Anything but "true", in any case, reads as false: a damaged flag only brings back a hint.
bool ReadFlag(std::string_view key) {
  if (!engine::Secure().Has(key)) return false;
  std::string text = engine::Secure().Text(key);
  // The unsigned char parameter keeps bytes above 127 within the range that tolower accepts.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text == "true";
}

void Remember(bool& flag, const char* key) {
  // A flag already set returns early, so repeated tab clicks do not write to the store again.
  if (flag) return;
  flag = true;
  engine::Secure().Set(key, "true");
}

// Only the units that walk onto the field count; the base camp waits for the whole battle.
int SquadOnField() {
  const auto& team = PlayerMgr::Inst().PlayerTeamObj;
  return static_cast<int>(
      std::ranges::count_if(team, [](const Ref<FSMObject>& unit) { return unit && !unit->IsCamp(); }));
}

}  // namespace

bool TutorialMgr::Initialize() {
  TutorialWnd = Window<CGUI_TutorialWin>();
  IsInitialize = true;

  // Without any job the first one cannot run by itself, so the hints stay as stored.
  const QuestList& jobs = PlayerMgr::Inst().Quest;
  const bool jobsRunThemselves = !jobs.empty() && jobs.front() && jobs.front()->Auto;
  bool* flags[] = {&Tutorial_Alba_FirstStart_Check, &Tutorial_Alba_FirstOpen_Check, &Tutorial_Hero_FirstClick_Check};
  for (size_t i = 0; i < kFirstUseKeys.size(); ++i) {
    if (jobsRunThemselves) {
      *flags[i] = true;
      engine::Secure().Set(kFirstUseKeys[i], "true");
    } else {
      *flags[i] = ReadFlag(kFirstUseKeys[i]);
    }
  }
  return true;
}

void TutorialMgr::NoteJobTabUsed() {
  Remember(Tutorial_Alba_FirstStart_Check, kFirstUseKeys[0]);
}

void TutorialMgr::NoteHeroTabUsed() {
  Remember(Tutorial_Hero_FirstClick_Check, kFirstUseKeys[2]);
}

void TutorialMgr::ProgressTutorial(TutorialPhase type) {
  if (!TutorialWnd) return;
  CGUI_TutorialWin& window = *TutorialWnd;
  switch (type) {
    case Tutorial_Intro:
      window.ProgressIntro();
      break;
    case Tutorial_Opening:
      window.ProgressOpening();
      break;
    case Tutorial_Quest:
      window.ProgressQuest();
      break;
    case Tutorial_Reward:
      window.ProgressReward();
      break;
    case Tutorial_ReinforceHero:
      window.ProgressReinforceHero();
      break;
    // Both phases share one script, which picks its step from the window's TutorialTextFlow.
    case Tutorial_Medal:
    case Tutorial_EvolveDone:
      window.ProgressMedal();
      break;
    case Tutorial_Skill:
      window.ProgressSkill();
      break;
    case Tutorial_GiveHero:
      window.ProgressGiveHero();
      break;
    default:  // the rebirth phase, the end and anything beyond
      window.ProgressRebirth();
      break;
  }
}

void TutorialMgr::PlayNextTextPopUp() {
  if (TutorialWnd) TutorialWnd->PlayNextTextPopUp();
}

void TutorialMgr::PlayTutorialFade() {
  if (TutorialWnd) TutorialWnd->PlayTutorialFade();
}

bool TutorialMgr::isTutorial() const {
  return CNGUIManager::GetInstance().IsCheckAtOpen(CGUI_TutorialWin::kName);
}

void TutorialMgr::GiveHeroTurorialCnt(int value) {
  // The match is exact: with three units and a camp, 2 is merely stored and 3 starts the lesson.
  // The script runs before the new count is stored, so the getter still returns the old one
  // meanwhile.
  if (TutorialType == Tutorial_GiveHero && value == SquadOnField()) ProgressTutorial(Tutorial_GiveHero);
  m_GiveHeroTurorialCnt = value;
}

#pragma once

#include "core/SingleTon.h"
#include "data/TextRecords.h"
#include "engine/scene/Object.h"

class CGUI_TutorialWin;

// The tutorial's steps as the server records them (`RequestTutorialDone`) and answers them.
namespace TutorialStep {
inline constexpr int FirstPart = 1;
inline constexpr int Skill = 2;
inline constexpr int GiveHero = 3;
// The reinforce lesson: the server pays the tutorial's reward.
inline constexpr int Reinforce = 4;
inline constexpr int Evolve = 5;
inline constexpr int Skipped = 101;
inline constexpr int Closed = 102;
}  // namespace TutorialStep

// Where the player stands in the tutorial. It runs no lesson itself: each lesson is a script of the tutorial window,
// and this only chooses which one runs next.
class TutorialMgr : public MgrBase<TutorialMgr> {
 public:
  bool Initialize() override;

  TutorialPhase TutorialType = TutorialPhase::Tutorial_Opening;
  // Runs the window's script of that phase; nothing while no window is bound.
  void ProgressTutorial(TutorialPhase type);
  void PlayNextTextPopUp();
  void PlayTutorialFade();
  // Whether the tutorial window is showing.
  bool isTutorial() const;

  // Squad members that have entered the field in the give-hero phase; the last of them starts its lesson.
  int GiveHeroTurorialCnt() const { return m_GiveHeroTurorialCnt; }
  void GiveHeroTurorialCnt(int value);

  // The last tutorial step that the server has recorded.
  int Tutorial_Reward_Check = 0;
  // Enemies killed in the skill phase.
  int Tutorial_Enemy_Kill_Cnt = 0;
  // The game scene's fade-in is over; the skip waits for it.
  bool isEndIntroFade = false;
  // Whether the job tab, the job window and the hero tab have been used once. Only Initialize reads them from the
  // store; whoever sets them stores them.
  bool Tutorial_Alba_FirstStart_Check = false;
  bool Tutorial_Alba_FirstOpen_Check = false;
  bool Tutorial_Hero_FirstClick_Check = false;
  // The tab bar's hints to these two tabs end when the player first uses them.
  void NoteJobTabUsed();
  void NoteHeroTabUsed();

  Ref<CGUI_TutorialWin> TutorialWnd;

 private:
  int m_GiveHeroTurorialCnt = 0;
};

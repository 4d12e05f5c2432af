#pragma once

#include "core/SingleTon.h"
#include "data/TextRecords.h"

// Where the player stands in the tutorial.
class TutorialMgr : public MgrBase<TutorialMgr> {
 public:
  bool Initialize() override;

  TutorialPhase TutorialType = TutorialPhase::Tutorial_Opening;
  void ProgressTutorial(TutorialPhase type);
  int GiveHeroTurorialCnt() const;
  void GiveHeroTurorialCnt(int value);

  // The last tutorial step that the server has recorded.
  int Tutorial_Reward_Check = 0;
  int Tutorial_Enemy_Kill_Cnt = 0;
  bool isEndIntroFade = false;
  // Whether the job tab and the hero tab have been used.
  bool Tutorial_Alba_FirstStart_Check = false;
  bool Tutorial_Hero_FirstClick_Check = false;
  void PlayNextTextPopUp();
};

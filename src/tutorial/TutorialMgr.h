#pragma once

#include "core/SingleTon.h"
#include "data/TextRecords.h"

// Where the player stands in the tutorial.
class TutorialMgr : public MgrBase<TutorialMgr> {
 public:
  bool Initialize() override;

  TutorialPhase TutorialType = TutorialPhase::Tutorial_Intro;
};

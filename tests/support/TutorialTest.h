#pragma once

#include "app/CNGUIManager.h"
#include "support/PlayTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

// The fixture of the tutorial's tests: a fresh account that has entered the game, which is past the tutorial. Whatever
// phase a test puts the player in ends with the test.
class TutorialTest : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "fresh"});
    Play("enter");
  }

  void TearDown() override { Tutorial().TutorialType = TutorialPhase::Tutorial_End; }

  static TutorialMgr& Tutorial() { return TutorialMgr::Inst(); }
  static CGUI_TutorialWin& Win() { return *Window<CGUI_TutorialWin>(); }
};

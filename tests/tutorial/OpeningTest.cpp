#include "app/CNGUIManager.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

namespace {

class OpeningSlow : public PlayTest {};

TEST_F(OpeningSlow, Strip) {
  Start({.account = "new", .shotFolder = "/tmp/to"});
  Play("enter");
  auto window = Window<CGUI_TutorialWin>();
  PlayerMgr::Inst().Reset();
  CameraMgr::Inst().Reset();
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Opening;
  StageMgr::Inst().SetTutorial();
  window->ProgressOpening();
  for (int i = 0; i < 19; ++i) {
    Play("shot strip" + std::to_string(i) + ".png\n wait 2");
  }
}

}  // namespace

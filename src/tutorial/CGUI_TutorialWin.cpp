#include "tutorial/CGUI_TutorialWin.h"

#include "base/NotBuilt.h"

void CGUI_TutorialWin::Init() {
  NotBuilt();
}

void CGUI_TutorialWin::Open() {
  NotBuilt();
}

void CGUI_TutorialWin::Close() {
  NotBuilt();
}

void CGUI_TutorialWin::SetLocalizing() {
  NotBuilt();
}

void CGUI_TutorialWin::TextPopUpOpen(const DBTutorial&) {
  NotBuilt();
}

void CGUI_TutorialWin::ReinforceTutorialTextPopup(const std::string&, const std::string&) {
  NotBuilt();
}

void CGUI_TutorialWin::OffAllAni() {
  NotBuilt();
}

void CGUI_TutorialWin::PlayNextTextPopUp() {
  NotBuilt();
}

void CGUI_TutorialWin::ProgressTutorial() {
  NotBuilt();
}

bool CGUI_TutorialWin::ProgressTutorialForBackBtn() {
  NotBuilt();
  return false;
}

void CGUI_TutorialWin::ActivateFade(float) {
  NotBuilt();
}

void CGUI_TutorialWin::SettingTextCheckBtnOnOff(bool) {
  NotBuilt();
}

void CGUI_TutorialWin::OpenTutorialMask(int) {
  NotBuilt();
}

void CGUI_TutorialWin::SettingTutorialSkipBtnOnOff(bool) {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickSkipBtn() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickSkipPopupOk() {
  NotBuilt();
}

void CGUI_TutorialWin::BindTextPopup(engine::Object&) {
  NotBuilt();
}

void CGUI_TutorialWin::BindButtons(engine::Object&) {
  NotBuilt();
}

void CGUI_TutorialWin::BindMasks(engine::Object&) {
  NotBuilt();
}

void CGUI_TutorialWin::FillScripts() {
  NotBuilt();
}

void CGUI_TutorialWin::OnClickTextCheckBtn() {
  NotBuilt();
}

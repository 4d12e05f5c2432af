#include "ui/lobby/CGUI_MainUIWin.h"

#include "base/NotBuilt.h"

void CGUI_MainUIWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_MainUIWin::Dia(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::GoodsDia(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::Medal(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::Brave(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::RefreshElementalUI(ElementalType) {
  NotBuilt();
}

void CGUI_MainUIWin::InitGameSpeed() {
  NotBuilt();
}

void CGUI_MainUIWin::SettingDisplayLabel() {
  NotBuilt();
}

void CGUI_MainUIWin::SetMailNewImgActive(bool) {
  NotBuilt();
}

void CGUI_MainUIWin::InputText(const std::string&, DisplayMsgType) {
  NotBuilt();
}

void CGUI_MainUIWin::SetStage(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::SetMainUIActiveFalse() {
  NotBuilt();
}

void CGUI_MainUIWin::RefreshRebirthBtnAni() {
  NotBuilt();
}

void CGUI_MainUIWin::Gold(const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::Elemental(ElementalType, const std::string&) {
  NotBuilt();
}

void CGUI_MainUIWin::SetGameSpeedUI() {
  NotBuilt();
}

void CGUI_MainUIWin::SetProfileData() {
  NotBuilt();
}

void CGUI_MainUIWin::SetMenuNewImgActive(bool) {
  NotBuilt();
}

void CGUI_MainUIWin::SettingMainUiSkillBtn() {
  NotBuilt();
}

void CGUI_MainUIWin::SetActiveElementalGroup(bool) {
  NotBuilt();
}

void CGUI_MainUIWin::CheckMenuNew() {
  NotBuilt();
}

void CGUI_MainUIWin::SetRebirthBtnLanguage() {
  NotBuilt();
}

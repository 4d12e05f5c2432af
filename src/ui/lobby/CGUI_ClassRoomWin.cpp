#include "ui/lobby/CGUI_ClassRoomWin.h"

#include "base/NotBuilt.h"

void CGUI_ClassRoomWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ClassRoomWin::CheckBraveCoinForChangeBtnAni() {
  NotBuilt();
}

void CGUI_ClassRoomWin::OnOffDungeonEventIcon(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::OpenDungeonTab() {
  NotBuilt();
}

void CGUI_ClassRoomWin::OpenPVPTab() {
  NotBuilt();
}

void CGUI_ClassRoomWin::OpenAdventure() {
  NotBuilt();
}

void CGUI_ClassRoomWin::OpenChallenge() {
  NotBuilt();
}

void CGUI_ClassRoomWin::DungeonNewOnOff(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::PVPNewOnOff(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::AdventureNewOnOff(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::ChallengeNewoOnOff(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::SetHeroCollectionIcon(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::SetItemCollectionIcon(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::SetCardCollectionIcon(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::SetNewImgActive(bool) {
  NotBuilt();
}

void CGUI_ClassRoomWin::OpenEquipTab() {
  NotBuilt();
}

void CGUI_ClassRoomWin::EquipNewOnOff(bool) {
  NotBuilt();
}

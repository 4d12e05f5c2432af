#pragma once

#include "app/INGUIWin.h"

// The lobby, where the heroes wander among the buttons of the game modes.
class CGUI_ClassRoomWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ClassRoom_Win";

  void Init() override;
  void CheckBraveCoinForChangeBtnAni();
  void OnOffDungeonEventIcon(bool isActive_);
  void OpenDungeonTab();
  void OpenPVPTab();
  void OpenAdventure();
  void OpenChallenge();
  void DungeonNewOnOff(bool on);
  void PVPNewOnOff(bool on);
  void AdventureNewOnOff(bool on);
  void ChallengeNewoOnOff(bool on);

  bool IsOpenDungeonTab = false;
  bool IsOpenEquipTab = false;
  bool IsOpenPVPTab = false;
  bool IsOpenAdventure = false;
  bool IsOpenChallenge = false;
  void SetHeroCollectionIcon(bool isactive);
  void SetItemCollectionIcon(bool isactive);
  void SetCardCollectionIcon(bool isactive);
  void SetNewImgActive(bool isactive);
  void OpenEquipTab();
  void EquipNewOnOff(bool on);
};

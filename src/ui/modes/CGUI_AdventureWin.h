#pragma once

#include <array>
#include <map>
#include <vector>

#include "app/INGUIWin.h"
#include "data/PartyStats.h"
#include "player/PlayerTypes.h"

namespace engine {
class Label;
}

namespace NetCommon {
struct ResponseRewardAdventure;
}

// Timed adventures: the player forms a party, follows its log for some hours, and collects what it brings back. The
// state of the run is AdventureManager's.
class CGUI_AdventureWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Adventure_Win";

  // The frame, the start and the boosters (CGUI_AdventureWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  // The server has accepted the start.
  void StartAdventure();
  void RefreshBooster();

  // The party and the pick list (AdventureParty.cpp)

  bool IsInParty(int uid) const;
  // 0 when the slot that is being filled is empty.
  int GetHeroUIDBySelectedIdx() const;
  // Puts the hero into the slot that is being filled; 0 empties it.
  void SettingIconSprite(int uid);
  void RemoveSellHeroIcon(int uid);
  // A hero that evolved or transcended keeps its place in the party, under the unique id of its new form.
  void ReplaceHero(int oldUid, int newUid);
  void UpdateFatigueHero();

  // The run and the return (AdventureRun.cpp)

  void Update() override;
  // Before the answer's totals are applied: it shows the differences.
  void SettingCompletePopUpAndOpen(const NetCommon::ResponseRewardAdventure& reward);

 private:
  void SetLocalizing() override;
  void SettingWndByAdvState();
  void ShowPhase(std::string_view timeKey, std::string readyKey);
  void OnClickAdventureStartBtn();
  void OnClickSelectHeroCntCheckOk();
  void OnClickBoosterBtn();
  void OnClickBoosterBuy();
  void CloseBoosterBuyPopUp();

  void BindParty();
  HeroPtr HeroIn(int slot) const;
  std::vector<int> PartyUids() const;
  void SetParty(const std::vector<int>& uids);
  void ShowParty();
  void SettingStatus();
  void OnClickHeroIcon(int slot);
  void ScrollSettingHeroSelect();
  void CloseHeroSelectPopUp();

  void SettingLogScroll();
  void CreateCharSpineAni();
  void ShowMedalGains(const std::map<int, int>& medalLevels);
  void OnClickCompletePopUpBtn();
  void CloseCompletePopUp();

  // Unique ids rather than records, which every snapshot replaces; 0 is an empty slot.
  std::array<int, AdventureRun::kPartySize> Arr_Adventure_HeroIcon{};
  int SelectedIconIndex = -1;
  int Stat_Total_Value = 0;
  int Log_Count = 0;
  bool isFirstOpen = false;
  Ref<engine::Label> Remain_Time;
};

// "2:03:09", and "00:03:09" within the last hour.
std::string AdventureClockText(int seconds);

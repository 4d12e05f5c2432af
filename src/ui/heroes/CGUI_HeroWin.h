#pragma once

#include <vector>

#include "app/INGUIWin.h"
#include "base/BigInteger.h"
#include "player/PlayerTypes.h"

class GUITestScrollView;
class MarketDoor;

// The hero tab: one list that shows the deck, the waiting room or the hero shop.
class CGUI_HeroWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Hero_Win";

  void Init() override;
  void Open() override;
  void Update() override;

  // The list and the bar above it (CGUI_HeroWin.cpp)

  void ScrollSetting(SoldierScrollType type);
  // All of ScrollSetting but the rows.
  void ScrollSettingOption(SoldierScrollType type);
  // Lists the deck as it is, unsorted.
  void ScrollSettingForTutorial();
  void OnClickHeroDeck();
  void RemoveRow(int uid);
  // These run "Refresh", "RefreshUpgrade" and "LevelUpCheckCover" on the rows.
  void RefreshRows();
  void RefreshUpgrades();
  void RefreshLevelUpCovers();
  void SetHeroSlotLabel();
  void SetBarrackLimitLabel();
  void SettingSoldierBarrackNewIcon(bool actvie_);
  // Forgets the new passives of every hero.
  void ClearPassiveBtn();
  // Whether the gold buys the first listed hero one level.
  bool CheckFirstHeroReinforce() const;

  // What jewels buy: slots and new offers (HeroWinPurchases.cpp)

  void SlotPopupClose();
  // Opens the door on the new offers.
  void ResetHeroDoor();
  // Lifts the door, or with `entering` drops it for a moment.
  void ResetDoorPos(bool entering);

  // Gold levels, which are paid when they are asked for (HeroWinLevelUps.cpp)

  bool AwaitsLevelUp(int uid) const;
  // False, and nothing paid, when the gold is short or the request cannot be sent.
  bool OrderLevelUp(int uid, int targetLevel, const BigInteger& cost);
  // Takes an answer. A refusal gives the gold back.
  void SettleLevelUp(int uid, bool granted);
  // After a reconnection: gives back the gold of the levels that the snapshot does not show.
  void SettleLostLevelUps();

  Ref<GUITestScrollView> MemScroll;
  SoldierScrollType NowType = SoldierScrollType::None;

 private:
  enum class SlotKind { Deck, WaitingRoom };

  struct LevelUpOrder {
    int uid;
    int targetLevel;
    BigInteger cost;
  };

  void SetLocalizing() override;
  void ListRows(const HeroList& heroes, SoldierScrollType type);
  HeroList SortedWaitingRoom() const;
  void ShowTopGroup(SoldierScrollType type);
  void SetActiveToggle();
  void backHero();
  void LeaveDeckFor(SoldierScrollType type);
  void OnClickBarracks();
  void OnClickHeroShop();
  void OnClickSorting();
  void ChangeSquad(int squad);

  void BindPurchases();
  void SlotPopupOpen(SlotKind kind);
  void BuySlot(SlotKind kind);
  void SlotClose();
  static int SlotPrice(SlotKind kind);
  static bool HasEverySlot(SlotKind kind);
  void AskToReshuffle();
  void DiaSpendPopup();
  void Reshuffle(bool isFree);
  void ShowCountdown();

  Ref<MarketDoor> HeroDoor;
  bool descending = true;                // the waiting room's order of grades
  std::vector<LevelUpOrder> m_LevelUps;  // unanswered, oldest first
};

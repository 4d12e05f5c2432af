#pragma once

#include <optional>

#include "app/INGUIWin.h"
#include "base/BigInteger.h"
#include "data/GameTypes.h"

class GUITestScrollView;
class QuestCellData;
struct CellUpdate;
struct DBQuest;

// The tab of part-time jobs. It stays open off the screen too, since its step is the clock of every job.
class CGUI_QuestWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Quest_Win";

  // The list and the runs (CGUI_QuestWin.cpp)

  void Init() override;
  void Open() override;
  void Update() override;
  // For when the player's jobs have been replaced, by a rebirth or a snapshot.
  void Reset();
  void ScrollSetting();
  // Works out what opening each locked job costs, with the locked ones before it.
  void SettingTotalOpenGold();
  void RefreshRows();
  // Locks and unlocks every button by the gold that the player has now.
  void RefreshGoldCovers();

  Ref<GUITestScrollView> MemScroll;

  // Automatic jobs (AutoQuest.cpp). They are bought one by one, in order; PlayerMgr::AutoQuestIndex is the next.

  void SetAutoQuestCover(GoodsType type);
  // Makes the next job automatic. The one after is its successor when `iscard`, and otherwise `nextdbindex`. False,
  // and nothing done, when the next job's index names none.
  bool ServerAutoQuest(int nextdbindex, bool iscard);
  // Ends the wait for a purchase: its gold comes back unless the job has become automatic.
  void SettleAutoQuest();

 private:
  struct GoldPurchase {
    int job = 0;
    BigInteger price;
  };

  void SetLocalizing() override;
  void TellRows(std::string_view methodname, const CellUpdate& update);
  void StepJob(QuestCellData& job);

  void SetTopGroup();
  void AutoQuestSetting();
  void ShowOffer(const DBQuest& job);
  void ShowPrices(const std::string& gold, const std::string& jewels);
  void UpdateFreeEvent();
  void OnClickSprite(GoodsType type);
  void UseDiaOpen();
  void SetAutoQuest(GoodsType type);
  void ActiveLevelUpEffect();

  // Paid for, and not yet answered.
  std::optional<GoldPurchase> m_Purchase;
};

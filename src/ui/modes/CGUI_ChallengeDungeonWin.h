#pragma once

#include <map>
#include <vector>

#include "app/INGUIWin.h"
#include "ui/modes/TapGauge.h"

namespace engine {
class Sprite;
}

struct DBChallengeDungeon;
struct DBChallengeDungeonEnemyGroup;

// The challenge dungeon: a map of twenty areas, the pick of a squad within an area's limits, and the battle, during
// which the window stays open below the field.
class CGUI_ChallengeDungeonWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ChallengeDungeon_Win";

  // The frame, the map and the tickets (CGUI_ChallengeDungeonWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  void SetTicketCount();
  void AllClearClose() { Close(); }

  // The enter panel (ChallengePicks.cpp). Slots count from 1.

  void AddSellectHeroUID(int uid, int mParm);
  void RemoveSellectHeroUID(int mParm);
  void SetActiveScrollGroup(bool active);

  // The battle and its result (ChallengeBattle.cpp)

  void StartBattle();
  // `value` is the share of its hit points that the hero has left.
  void UpdateBattleInfo(int uid, float value);
  // From 0 to 2: the share of the heroes that live, plus the share of their hit points that is left.
  float CacluScore();
  void QuitBattle();
  void RewardBattle(bool iswin, bool ismail, int stageid);

 private:
  struct MyHeroCell {
    int HeroUID = 0;
    Ref<engine::Sprite> HpBar;
  };

  // Null when the tables lack the area or its enemies.
  const DBChallengeDungeon* FindArea(int area) const;
  const DBChallengeDungeonEnemyGroup& EnemiesOf(int area) const;
  void ShowRewardIcon(int area, Ref<engine::Sprite> sprite, bool isellecthero) const;
  void SetActiveAreaGroup(bool active);
  void CheckReward();
  void ShowArea(int area);
  void OnClickAreaBtn(int area);
  void OnClickBuyBtn();
  void OnClickTicketBuy();

  void BindEnterPanel();
  void SetActiveEnterSellect(bool active, int clickidx);
  void CloseSetActiveEnter();
  void SettingEnterInfo();
  void ShowEnemySlot(int slot);
  void ShowHeroSlot(int slot);
  // Null for a locked slot.
  const std::vector<int>* LimitsOf(int slot) const;
  void OnClickEnemyHeroInfo(int slot);
  void OnClickHeroSellectBtn(int slot);
  void ScrollSetting(const std::vector<int>& limitidx, int mParm);
  void ScrollCloseEvent();
  void RestStartButton();
  void OnClickStartBtn();

  void BindBattle();
  void BuildBattle();
  void SetActiveBattleInfo(bool isactive);
  void ShowHeroIcons();
  void SetTouchGuage(float value);
  void OnClickBattleTouch();
  void DecayTouchGuage();
  void PopupOk();
  void HideRewardPopup();
  void CloseRewardPopup();
  static void ReturnToStages();

  int ChallengeSetNum = 0;               // as it was when the window opened
  int m_Area = 0;                        // that of the enter panel; 0 while it is closed
  std::map<int, int> SellectHeroUIDDic;  // by slot
  std::vector<MyHeroCell> list_MyHero;
  TapGauge m_Gauge;
  Ref<engine::Object> m_StartButton;
  Ref<engine::Object> m_ResultPopup;
  float m_ResultInfoY = 0;  // where the layout puts the result's message, over its reward
};

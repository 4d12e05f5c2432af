#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/INGUIWin.h"
#include "base/DateTime.h"
#include "data/GameTypes.h"
#include "data/LeagueRules.h"
#include "stage/StageState.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The duel league: the player's standing and the tables, and during a duel what the rival has brought.
class CGUI_PVPWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "PVP_Win";

  // The frame and its tabs (CGUI_PVPWin.cpp)

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  void SettingLeagueTab();
  void SettingMyRankScroll();
  void SettingTopRankScroll();
  void SettingRecordScroll(bool isactivatecover);
  void LoadingPopupOnOff(bool isOn);
  // Gives up the search that is under way, if one is.
  void CancelSearch();

  // The battle panel (DuelBattlePanel.cpp). An index without an icon is ignored.

  void SettingPVP(const std::string& enemyNick);
  // From the start answer until the result.
  bool IsFighting() const { return m_isPVPBattle; }
  void SettingEnemyHpBar(int index, float value);
  void SettingHiddenMagic(int magicidx);
  void SettingEnemyMagic();
  void OpenForceQuitPopup();

  // What the server has settled (DuelPopups.cpp). `score` is the new one, which the player does not hold yet.

  void SettingPopupAndOpen(WinType type, int dia, int score, int64_t brave);
  void SettingDefPopupAndOpen(int score, int64_t brave);
  // The season's wins and losses are taken but not shown.
  void SettingRewardPopupAndOpen(int leagueNum, int win, int lose, int rank, PvpLeagueType league, LeagueReward reward,
                                 LeagueReward rankReward);
  // Brings the tabs back, and the ordinary stages after a fade.
  void LeaveDuel();

 private:
  enum class Tab { League, MyRank, TopRank };

  struct EnemyMagicCell {
    Ref<engine::Object> cellObj;
    int MagicIndex = 0;  // 0 for none
    int Level = 0;
    bool isHiden = true;
  };

  void SetLocalizing() override;
  void SettingDefaultTab();
  void ShowTab(Tab tab);
  void ShowStanding(const std::string& name, const std::string& score);
  void OnClickClose();
  void OnClickLeagueTab();
  void OnClickMyRankTab();
  void OnClickTopRankTab();
  void OnClickRefresh();
  void OnClickSearchBtn();
  void OnClickBuyBtn();
  void OnClickTicketBuy();
  void OnClickMoveSkillSetting();
  void UpdateRefreshButton();
  void UpdateTickets();

  void BindBattlePanel();
  void SettingEnemyHero();
  void SettingEnemyItem();
  void RandomizeEnemySkill();
  void UpdateBattleClock();
  void OnClickPvpForceOk();

  void BindPopups();
  void OpenPopup(std::string_view name, void (CGUI_PVPWin::*close)());
  void ClosePopup(std::string_view name, void (CGUI_PVPWin::*close)());
  void OnClickPopupOk();
  void CloseWinPopup();
  void CloseLosePopup();
  void CloseDefPopup();
  void CloseRewardPopup();
  void CloseBattleGroup();

  Tab m_Tab = Tab::League;
  float RefreshTimmer = 0;
  bool m_isPVPBattle = false;
  DateTime m_Battle_RemainTime;  // when the duel is lost on time

  Ref<engine::Sprite> m_RefreshSprite;
  Ref<engine::Label> m_TicketTime;
  Ref<engine::Label> m_BattleTime;
  std::vector<Ref<engine::Sprite>> m_EnemyHpBars;
  std::vector<EnemyMagicCell> list_EnemyMagic;
};

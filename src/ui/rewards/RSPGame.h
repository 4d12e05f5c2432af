#pragma once

#include <cstdint>

#include "engine/animation/Tween.h"
#include "ui/rewards/BonusGame.h"

enum class RSPFLOW {
  RSPFLOW_None,
  RSPFLOW_Rule,
  RSPFLOW_SelectHand,
  RSPFLOW_CountDown,
  RSPFLOW_CheckResult,
  RSPFLOW_Reward,
  RSPFLOW_End,  // played, and cooling down
};

// Three games of rock-scissors-paper. The server has decided them beforehand; this stages them, with draws and banter
// in between. How far the series has come survives a restart.
class RSPGame final : public BonusGame {
 public:
  static constexpr int kGames = 3;

  explicit RSPGame(CGUI_BonusGameWin& window);

  RSPFLOW Flow() const { return m_RSP_Flow; }
  // Whether the server's results have arrived.
  bool IsReady() const { return m_RSP_Init_Complete; }
  static bool IsCoolingDown();

  // Starts the series afresh.
  void InitRSP();
  void ShowRules() { Enter(RSPFLOW::RSPFLOW_Rule); }
  void OnClickStartBtn();
  void SettingRSPDefaultReward();
  void SettingRSPRewardPopUp(int64_t rewardvalue);

  // The steps of a frame: while it is played, on the selection screen, and while the window is closed.
  void Update();
  void SelectUpdate();
  // True when the cool-down has just ended.
  bool CalcuCooltime();

 private:
  // Each hand beats the one before it, and scissors beat paper.
  enum Hand { kScissors, kRock, kPaper, kHandCount };
  enum Result { kNone, kWin, kLoss, kDraw };

  static Hand HandThatBeats(Hand hand) { return static_cast<Hand>((hand + 1) % kHandCount); }

  void Enter(RSPFLOW flow);
  void ShowChoice();
  void ShowStreak();
  void ShowBanner(Result result);
  // kHandCount for none.
  void ShowPlayerHand(Hand hand);
  void OnClickHandSelectBtn(Hand hand);
  void Showdown();
  Result CheckRSPResult();
  void SettingRSPByResult(Result result);
  void SaveProgress(int round, int winCount);
  void StartNewSeries();
  void ClaimReward();
  void SettingRSPEnemyText();
  std::string StringFormatingRSPEnemyText(int index, const std::string& text) const;

  RSPFLOW m_RSP_Flow = RSPFLOW::RSPFLOW_None;
  int m_RSP_Round = 0;     // games decided
  int m_RSP_WinCount = 0;  // wins in a row
  Hand m_RSP_Selected_Hand = kScissors;
  Hand m_RSP_Selected_Enemy_Hand = kScissors;
  Result m_RSP_Enemy_Text_LastResult = kNone;
  int m_RSP_Enemy_Text_LastTextIndex = 0;
  float m_RSP_Player_Select_Label_Glitting_Time = 0;
  bool m_RSP_Init_Complete = false;
  // The seconds that the cool-down label shows.
  int rspSpeedSec = -1;
  engine::Tween m_ResultPause;
};

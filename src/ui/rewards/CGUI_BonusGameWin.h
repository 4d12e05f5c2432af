#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/INGUIWin.h"
#include "data/Matter.h"

class CrashCarGame;
class RSPGame;

enum class ActivateBonusGame { None, CrashCar, RSP };

// The frame of the two minigames: choosing one, and the buttons, countdown and reward popup that they share.
class CGUI_BonusGameWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "BonusGame_Win";

  CGUI_BonusGameWin();
  ~CGUI_BonusGameWin() override;

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;
  // Every frame while the window is closed: tells the player when a game may be played again.
  void CalcuCooltime();
  void ActivateModel();

  // For the server's answers. They do nothing before the first opening.

  // Resets both games and closes.
  void CloseWndByConnectingFailue();
  // The crash car's reward: the jewels gained, or the kind of hero.
  void SettingRewardIndex(NetCommon::MatterType rewardtype, int64_t rewardValue);
  void SettingRSPDefaultReward();
  void SettingRSPRewardPopUp(int64_t rewardvalue);

  // For the games

  void StartCountdown(Action go);
  // Null before the first opening.
  const RSPGame* RockScissorsPaper() const { return m_RSP.get(); }
  // Shows the jewels that were won, unless the player has left meanwhile.
  void OpenPopUp(const std::string& jewels);

 private:
  void SettingBonusGameWnd(ActivateBonusGame game);
  void BackToSelectWnd();
  void ClosePopUp();
  void OnClickGameSelectBtn(ActivateBonusGame game);
  void OnClickStartBtn();
  void OnClickCloseBtn();
  void OnClickRewardPopUpOk();
  void StartSelectedGame();

  ActivateBonusGame m_Selected_BonusGame = ActivateBonusGame::None;
  // The game whose panel shows; None is the selection screen.
  ActivateBonusGame m_Activate_BonusGame = ActivateBonusGame::None;
  // Made at the first opening.
  std::unique_ptr<CrashCarGame> m_CrashCar;
  std::unique_ptr<RSPGame> m_RSP;
};

#pragma once

#include "ui/rewards/CrashCarRoulette.h"

namespace engine {
class Skeleton;
class Sprite;
}  // namespace engine

enum class CrashCarFlow {
  CrashCarFlow_Rule,
  CrashCarFlow_Countdown,
  CrashCarFlow_Game,
  CrashCarFlow_Reward,
  CrashCarFlow_End,  // played, and cooling down
};

// Ten seconds of smashing a car, the faster the more the player taps. What is left of the car decides the reward's
// tier.
class CrashCarGame final : public BonusGame {
 public:
  explicit CrashCarGame(CGUI_BonusGameWin& window);

  CrashCarFlow Flow() const { return m_CrashCar_Flow; }

  // Makes it ready to be played again.
  void InitCrashCar();
  void SettingCrashCarWnd();
  void OnClickStartBtn();
  void SettingRewardIndex(NetCommon::MatterType rewardtype, int64_t rewardValue);

  // The steps of a frame: while it is played, on the selection screen, and while the window is closed.
  void CrashCarUpdate();
  void SelectUpdate();
  // True when the cool-down has just ended.
  bool CalcuCooltime();

 private:
  void Enter(CrashCarFlow flow);
  void StartPlay();
  void RunClock(float seconds);
  void Shake(float seconds);
  void CoolDown();
  void OnClickHeatBtn();
  void OnComplete(const std::string& attack);
  void OnEvnetVedanAni(const std::string& event);
  void ShowDamage();
  void CrashCarTimeOver();
  void GameEnd();

  CrashCarFlow m_CrashCar_Flow = CrashCarFlow::CrashCarFlow_Rule;
  int m_CrashCar_Hp = 0;
  float m_CrashCar_Limit_Time = 0;
  float m_CrashCar_Combo_Check_Time = 0;
  int m_CrashCar_Combo_Cnt = 0;
  bool m_CrashCar_isStart = false;
  int m_CrashCar_Reward_Tier = 0;
  float m_ShakeTime = 0;
  // The seconds that the two cool-down labels show.
  int crashCarSpeedSec = -1;
  int crashCarEndSpeedSec = -1;

  CrashCarRoulette m_Roulette;
  Ref<engine::Skeleton> m_CrashCar_Vedan_Ani;
  Ref<engine::Sprite> m_Car;
  Vec3 m_ShakeOriginPos;
};

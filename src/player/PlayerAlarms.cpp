// Notifications that call the player back while the game is in the background.
#include <algorithm>

#include "app/LanguageM.h"
#include "data/Rules.h"
#include "engine/platform/Alarms.h"
#include "player/PlayerMgr.h"

namespace {

// An alarm rings this long after the moment that it stands for.
constexpr double kGraceSeconds = 300;

// The key of an alarm's text is that of its title with a "1" added.
void Schedule(PlayerMgr& player, AlarmType type, const std::string& titleKey, int seconds) {
  player.SetAlarm(type, LanguageM::GetTextValue(titleKey), LanguageM::GetTextValue(titleKey + "1"), seconds);
}

}  // namespace

void PlayerMgr::SetAlarm(AlarmType type, const std::string& title, const std::string& label, int time) {
  engine::Alarms::Start(static_cast<int>(type), {title, label, ToInt(time + kGraceSeconds)});
}

void PlayerMgr::CancleAlarm(AlarmType type) {
  engine::Alarms::Cancel(static_cast<int>(type));
}

void PlayerMgr::CancleAllAlarm() {
  for (AlarmType type : {AlarmType::Car, AlarmType::Rsp, AlarmType::Idle}) CancleAlarm(type);
}

void PlayerMgr::SetMiniGameAlarm() {
  if (!m_PushOnOff) return;
  const auto atEndOf = [this](DateTime coolDown, AlarmType type, const char* titleKey) {
    if (coolDown > GameTime) Schedule(*this, type, titleKey, ToInt((coolDown - GameTime).TotalSeconds()));
  };
  atEndOf(CrashCar_CoolTime, AlarmType::Car, "자동차부수기 쿨타임 다됬을때");
  atEndOf(RSP_CoolTime, AlarmType::Rsp, "가위바위보쿨타임다됬을때");
}

void PlayerMgr::SetIdleAlarm() {
  const int highest = std::max(m_Max_Rebirth_Stage, 1);
  if (!m_PushOnOff || m_Stage >= highest) return;
  const float minutes = static_cast<float>(highest - m_Stage) / Rules::OfflineStagesPerMinute(m_IncreaseOfflineRun);
  Schedule(*this, AlarmType::Idle, "최대층도달", std::min(RoundToInt(minutes * 60), Rules::kMaxOfflineMinutes * 60));
}

void PlayerMgr::SetAllAlarm() {
  SetMiniGameAlarm();
  SetIdleAlarm();
}

/*
 * Runs the game clock and what hangs on it: the speed boosts, the daily quest reset and the free
 * draw. SetGameTime moves GameTime forward and then checks each of them against the new time. The
 * boost's state is held in NowSpeedState and NowTimeScale and mirrored in the secure store, so the
 * three have to change together. RestoreTimers compares stored times with GameTime, which
 * therefore has to be set before it.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "core/Constant.h"
#include "engine/scene/Time.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_DailyAchevementWin.h"

namespace {

constexpr double kTripleSpeedSeconds = 20 * 60 + 5;
// The server's clock runs this many hours ahead of UTC.
constexpr int kServerZoneHours = 9;

int DayOfYear(DateTime time) {
  return (time - DateTime(time.Year(), 1, 1)).Days();
}

// The year is needed at New Year: 1 January is day 0 and would not count as later than 31 December
// by its day alone.
bool IsLaterDay(DateTime now, DateTime then) {
  return DayOfYear(now) > DayOfYear(then) || now.Year() > then.Year();
}

void StoreMinutesLeft(std::string_view key, TimeSpan left) {
  // A boost that has run out is stored as 0 minutes and not as a negative number.
  engine::Secure().Set(key, std::max(ToInt(left.TotalMinutes()), 0));
}

void ShowSpeed() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetGameSpeedUI();
}

}  // namespace

void PlayerMgr::InitializeTime(DateTime value) {
  Store("InitializeTime", m_InitializeTime, value);
}

void PlayerMgr::DungeonKeyTime(DateTime value) {
  Store("DungeonKeyTime", m_DungeonKeyTime, value);
}

void PlayerMgr::AdVideoSpeedTime(DateTime value) {
  Store("AdVideoSpeedTime", m_AdVideoSpeedTime, value);
}

void PlayerMgr::AdVideoGoldTime(DateTime value) {
  Store("AdVideoGoldTime", m_AdVideoGoldTime, value);
}

void PlayerMgr::RestoreTimers() {
  InitializeTime(StoredTime("InitializeTime"));
  // A time that has already passed is raised to now, so time left is never negative and an
  // extension does not start in the past.
  AdVideoSpeedTime(std::max(StoredTime("AdVideoSpeedTime"), GameTime));
  AdVideoGoldTime(std::max(StoredTime("AdVideoGoldTime"), GameTime));
  NowTimeScale = Constant::DefaultGameSpeed;
  // A stored GameSpeed of 0 wins over any minutes left of the triple speed.
  if (engine::Secure().Int("GameSpeed") == 0) {
    NowSpeedState = GameSpeedState::Off;
  } else {
    NowSpeedState = engine::Secure().Int("GameSpeedTime3X") != 0 ? GameSpeedState::ThreeX : GameSpeedState::On;
  }
}

void PlayerMgr::InitGameTime(int64_t ticks) {
  GameTime = DateTime(ticks);
}

void PlayerMgr::SetGameTime(double second) {
  GameTime = GameTime.AddSeconds(second);
  EndExpiredBoost();
  if (IsLaterDay(GameTime, m_InitializeTime)) DailyInitialize();
  DailyGachaInit();
}

// The triple speed falls back to the double one, which a later frame ends if its time is up as well.
void PlayerMgr::EndExpiredBoost() {
  if (NowSpeedState == GameSpeedState::On && GameSpeedTime() < GameTime) {
    NowSpeedState = GameSpeedState::Off;
    engine::Secure().Set("GameSpeedTime", 0);
    engine::Secure().Set("GameSpeed", 0);
  } else if (NowSpeedState == GameSpeedState::ThreeX && GameSpeedTime3X < GameTime) {
    NowSpeedState = GameSpeedState::On;
    engine::Secure().Set("GameSpeedTime3X", 0);
  } else {
    return;
  }
  NowTimeScale = Constant::DefaultGameSpeed;
  engine::Time::Scale(NowTimeScale);
  ShowSpeed();
}

// Without isbuy the call only switches speed and state and adds no boost time. Boosted calls of
// that kind return early and leave the speed display to their caller.
void PlayerMgr::RewardTime(float timescale, bool isbuy) {
  NowTimeScale = timescale;
  engine::Time::Scale(timescale);
  const bool boosted = timescale > Constant::DefaultGameSpeed;
  engine::Secure().Set("GameSpeed", boosted);

  if (!boosted) {
    NowSpeedState = GameSpeedState::Off;
  } else if (timescale <= Constant::DoubleGameSpeed) {
    NowSpeedState = GameSpeedState::On;
    if (!isbuy) return;
    StoreMinutesLeft("GameSpeedTime", GameSpeedTime() - GameTime);
    // Buying the double speed must not end a triple speed that still runs. The inner call restores
    // the triple one without extending it and returns early, so the display is refreshed once, at
    // the end of the outer call.
    if (GameSpeedTime3X > GameTime) RewardTime(Constant::TripleGameSpeed, false);
  } else {
    NowSpeedState = GameSpeedState::ThreeX;
    if (!isbuy) return;
    // A purchase adds to the time left: 10 minutes become 30 minutes and 5 seconds. If the boost
    // has run out, the time counts from now.
    GameSpeedTime3X = std::max(GameSpeedTime3X, GameTime).AddSeconds(kTripleSpeedSeconds);
    MonsterFlyStage = m_Stage;
    StoreMinutesLeft("GameSpeedTime3X", GameSpeedTime3X - GameTime);
  }
  ShowSpeed();
}

void PlayerMgr::SaveGameSpeedMinutes() {
  StoreMinutesLeft("GameSpeedTime", GameSpeedTime() - GameTime);
  StoreMinutesLeft("GameSpeedTime3X", GameSpeedTime3X - GameTime);
}

bool PlayerMgr::DailyInitialize() {
  for (const auto& quest : DailyAchievement) {
    quest->Condition = 0;
    quest->Success = false;
    quest->Reward = false;
  }
  if (const auto window = ShownWindow<CGUI_DailyAchevementWin>()) window->ScrollSetting();
  // Marks this day as done. Otherwise SetGameTime would find a later day on each call and keep
  // wiping the quests' progress.
  InitializeTime(GameTime);
  return true;
}

bool PlayerMgr::DailyGachaInit() {
  // The free draw follows the day of the device's clock, unlike the quests, which follow GameTime.
  IsFreeGacha = IsLaterDay(engine::Time::DeviceNow(), DailyGachaTime);
  return IsFreeGacha;
}

int PlayerMgr::WeekDay() const {
  const TimeSpan zone = engine::Time::DeviceNow() - engine::Time::DeviceUtcNow();
  // The two readings lie an instant apart.
  const int zoneHours = RoundToInt(zone.TotalMinutes()) / 60;
  // Shifts the server's time into the device's zone. On a device one hour ahead of UTC the shift
  // is 1 - 9 = -8 hours, so Monday 02:00 on the server is Sunday 18:00 for the player, and the
  // result is 7.
  const Weekday day = GameTime.AddHours(zoneHours - kServerZoneHours).DayOfWeek();
  return day == Weekday::Sunday ? 7 : static_cast<int>(day);
}

// The player's clock, stored values, alarms, sign-in and back key.
#include <gmock/gmock.h>

#include "engine/platform/Alarms.h"
#include "engine/platform/GamesService.h"
#include "player/PlayerTest.h"
#include "tutorial/TutorialMgr.h"

using testing::ElementsAre;
using PlayerDevice = PlayerTest;

TEST_F(PlayerDevice, TripleSpeedIsExtendedAndFallsBackStepByStep) {
  player.AdVideoSpeedTime(kNow.AddMinutes(40));
  player.GameSpeedTime3X = kNow.AddMinutes(10);
  player.RewardTime(1.7f, true);
  EXPECT_EQ(engine::Time::Scale(), 2.5f) << "a running triple speed comes first";
  player.RewardTime(2.5f, true);
  // The 10 minutes left grow by 20 minutes and 5 seconds: 600 + 1205 = 1805 seconds.
  EXPECT_EQ(player.GameSpeedTime3X, kNow.AddSeconds(30 * 60 + 5));

  // These steps pass 30:05, the end of triple speed, but not 40:00, the end of the slower one. The
  // 9 minutes that follow lead to 40:01, past both.
  player.SetGameTime(31 * 60);
  player.SetGameTime(1);
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::On);
  player.SetGameTime(9 * 60);
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::Off);
  EXPECT_EQ(store.Int("GameSpeed", -1), 0);

  // The store keeps whole minutes, and more than a day must not wrap: 1480 minutes plus 20 minutes
  // and 5 seconds is stored as 1500.
  player.GameSpeedTime3X = player.GameTime.AddMinutes(25 * 60 - 20);
  player.RewardTime(2.5f, true);
  EXPECT_EQ(store.Int("GameSpeedTime3X"), 25 * 60);
}

TEST_F(PlayerDevice, WeekdayAndFreeDrawDependOnTheDevice) {
  player.GameTime = DateTime(2026, 3, 2, 8);  // a Monday
  // Sunday is 7, not 0. Without an offset, Monday 08:00 still counts as Sunday; with nine hours it
  // is Monday.
  EXPECT_EQ(player.WeekDay(), 7);
  engine::Time::PinDeviceClock(kNow, TimeSpan::FromHours(9));
  EXPECT_EQ(player.WeekDay(), 1);

  player.DailyGachaTime = kNow;
  EXPECT_FALSE(player.DailyGachaInit());
  // Only the device clock moves here, GameTime stays, and that is enough to open the draw.
  engine::Time::SkipDeviceClock(TimeSpan::FromHours(3));
  EXPECT_TRUE(player.DailyGachaInit());
}

TEST_F(PlayerDevice, StoredValuesComeBackAndDamagedOnesFallToTheirDefaults) {
  store.Set("Fire", "1.2A");
  store.Set("AdVideoSpeedTime", std::to_string(kNow.AddMinutes(5).Ticks()));
  store.Set("GameSpeed", 1);
  store.Set("DungeonKeyAddCount", 4);
  for (const char* key : {"Wind", "AdVideoGoldTime", "InitializeTime", "GameSpeedTime3X", "FieldBoxtimmer"}) {
    store.Set(key, "?!");
  }
  ASSERT_TRUE(player.Initialize());

  EXPECT_EQ(player.Fire(), 1200);
  EXPECT_EQ(player.GameSpeedTime(), kNow.AddMinutes(5));
  EXPECT_EQ(player.NowSpeedState, GameSpeedState::On);
  EXPECT_EQ(player.Wind(), 0);
  // The defaults differ: this time falls back to the present, the one below to the empty date.
  EXPECT_EQ(player.AdVideoGoldTime(), kNow);
  EXPECT_EQ(player.InitializeTime(), DateTime());
  EXPECT_EQ(player.DungeonKeyAddCount(), 4);

  // An unreadable box timer counts as run out, so the first update shows the box and starts again
  // from 600.
  player.Update();
  EXPECT_TRUE(player.FieldBoxView);
  EXPECT_EQ(player.FieldBoxtimmer, 600);
}

TEST_F(PlayerDevice, LoadedSaveIsAppliedOnceAsFarAsItCanBeRead) {
  for (const char* json : {"{broken", "[1]", R"({"Gold": "1.2A", "RSPRound": 2, "RSPWin": "1", "Tuto": "0"})"}) {
    store.Set("LoadJsonData", json);
    ASSERT_TRUE(player.Initialize());
    // The key must go even when the text cannot be read, or the same save would be tried at every
    // start.
    EXPECT_FALSE(store.Has("LoadJsonData")) << json;
  }
  EXPECT_EQ(player.Gold(), 1200);
  // The round came as a bare number and is not taken, while the quoted values beside it are.
  // RSPWin is stored under a different key.
  EXPECT_FALSE(store.Has("RSPRound"));
  EXPECT_EQ(store.Int("RSPWinCount"), 1);
  EXPECT_EQ(TutorialMgr::Inst().TutorialType, TutorialPhase::Tutorial_End);
}

// The server's answer to a load is stored as it came, and read at the next start.
TEST_F(PlayerDevice, ALoadedSaveIsReadWithinBounds) {
  // Some gold is held first, so that the zero below can only come from the negative amount in the
  // save.
  player.Gold(70);
  store.Set("LoadJsonData", R"({"RSPRound":"0","RSPWin":"2147483647","Gold":"-5"})");
  ASSERT_TRUE(player.Initialize());
  EXPECT_EQ(player.Gold(), 0);
  // The largest int is cut down to 3.
  EXPECT_EQ(store.Int("RSPWinCount"), 3);
  EXPECT_EQ(store.Int("RSPRound"), 0);
}

TEST_F(PlayerDevice, AlarmsRingFiveMinutesLateAndOnlyWithPushOn) {
  const auto delays = [] {
    const auto delay = [](int id) { return engine::Alarms::Find(id).value_or(engine::Alarms::Alarm{}).seconds; };
    return std::array{delay(1), delay(2), delay(3)};
  };
  player.CrashCar_CoolTime = kNow.AddSeconds(100);
  player.RSP_CoolTime = kNow.AddSeconds(-1);
  player.Stage(100);
  player.MaxRebirthStage(400);
  player.IncreaseOfflineRun(1);
  player.PushOnOff(true);
  player.SetAllAlarm();
  // 100 + 300 seconds for the first, none for a time already past. The third is the climb from
  // stage 100 to 400 at 1.2 stages a minute: 250 minutes, or 15000 seconds, plus 300.
  EXPECT_THAT(delays(), ElementsAre(400, 0, 15300));

  player.MaxRebirthStage(4000);
  player.SetAllAlarm();
  // 3900 stages would take 3250 minutes, but the climb is limited to 12 hours: 43200 + 300.
  EXPECT_EQ(delays()[2], 43500);

  player.PushOnOff(false);
  player.SetAllAlarm();
  EXPECT_THAT(delays(), ElementsAre(0, 0, 0));
}

TEST_F(PlayerDevice, OnlyASignInForLoginStoresTheIdentifier) {
  player.GooglePlayInit(false);
  // The sign-in is answered only after some time has run, so its results are read after this.
  RunSeconds(2);
  ASSERT_TRUE(player.IsGoogleLogin());
  EXPECT_EQ(engine::Plain().Int("IsAutoLogin"), 1);
  EXPECT_FALSE(store.Has("GoogleLoginUID"));

  engine::GamesService::Inst().SignOut();
  player.GooglePlayInit(true);
  RunSeconds(2);
  EXPECT_EQ(store.Text("GoogleLoginUID", "none"), player.GetUserGoogleId());
}

TEST_F(PlayerDevice, BackKeyClosesTheNewestAndClearingClosesAll) {
  struct Panel {
    void Close() {
      closed += name;
      // Closing takes the panel out of the list, so the list shrinks while the player is still
      // working through it.
      PlayerMgr::Inst().RemoveBack({this, &Panel::Close});
    }
    std::string& closed;
    char name;
  };
  std::string closed;
  Panel a{closed, 'a'}, b{closed, 'b'}, c{closed, 'c'}, d{closed, 'd'};
  // Adding the first panel again changes nothing: it neither moves to the end nor closes twice.
  for (Panel* panel : {&a, &b, &c, &d, &a}) player.AddBackEvent({panel, &Panel::Close});

  // While one of these flags is set, the key is swallowed and no panel closes.
  for (bool* busy :
       {&player.IsProgressRebirth, &player.IsHeroTransCheck, &player.IsPlayBonusGame, &player.IsPVPCheck}) {
    *busy = true;
    player.EscapeProcces();
    *busy = false;
  }
  player.EscapeProcces();
  EXPECT_EQ(closed, "d");
  player.AllBackClear();
  // The key takes the newest, but clearing runs from the oldest on.
  EXPECT_EQ(closed, "dabc");
  EXPECT_TRUE(player.BackLisk.empty());
}

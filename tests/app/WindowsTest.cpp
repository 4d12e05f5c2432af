/*
 * Checks the queue that spreads steps over frames, and then the windows, the boost and the object
 * pool of a running game. The queue is tested alone, with one ActionMain call for each frame. The
 * other tests share AppSlow, which enters the game and halts the battle; they open windows, act on
 * them with play scripts and read the shown text back through Message.
 */
#include <gmock/gmock.h>

#include "app/CFucActionList.h"
#include "app/CGUI_NetLoadingWin.h"
#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/ObjectPooling.h"
#include "core/Constant.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"

namespace {

// The first step returns true only in frame 1, so it runs in 0 and 1. Frame 2 goes to the change
// of slot, and the second step runs once in 3; the frames up to 7 show that nothing repeats.
TEST(CFucActionList, AStepRepeatsUntilDoneAndItsSlotCostsAFrame) {
  CFucActionList queue;
  std::vector<int> ranIn;
  int frame = 0;
  queue.AddNewFunList([&] { return ranIn.emplace_back(frame) == 1; });
  queue.AddNewFunList([&] { return ranIn.emplace_back(frame) > 0; });
  for (; frame < 8; ++frame) queue.ActionMain();
  EXPECT_THAT(ranIn, testing::ElementsAre(0, 1, 3));
}

TEST(CFucActionList, StepsOfOneSlotShareTheirFramesAndAReleasedQueueTakesNone) {
  CFucActionList queue;
  std::string calls;
  EXPECT_EQ(queue.AddLastFunList([&] { return (calls += 'a', true); }), 0);
  // Shares the slot of the step before. It makes "ab", is not done at length 2, and runs again for
  // "abb"; the finished first step is not repeated with it.
  queue.AddIndetFirstFucList([&] { return (calls += 'b').size() > 2; });
  queue.AddIndexFucList(7, [&] { return (calls += 'c', true); });
  for (int frame = 0; frame < 6; ++frame) queue.ActionMain();
  EXPECT_EQ(calls, "abbc");

  queue.Release();
  queue.AddNewFirstFucList([&] { return (calls += 'd', true); });
  queue.ActionMain();
  EXPECT_EQ(calls, "abbc");
}

class AppSlow : public PlayTest {
 protected:
  AppSlow() {
    Start({.account = "fresh"});
    Play("enter");
    // With the battle halted nothing is sent, so no answer closes a wait window. The game runs at 2.5 times real time.
    StageMgr::Inst().State = StageState::None;
    PlayerMgr& player = PlayerMgr::Inst();
    player.GameSpeedTime3X = player.GameTime.AddHours(1);
    player.RewardTime(Constant::TripleGameSpeed, false);
  }

  // Empty when no box is shown, so comparing with a text also checks that the box is open.
  static std::string Message() {
    const auto box = ShownWindow<CGUI_PublicPoupWin>();
    return box ? box->MemWin->Find<engine::Label>("PublicPoup_Info_Label")->Text() : "";
  }
};

TEST_F(AppSlow, TheMessageBoxIsRefilledInPlaceAndIgnoresItsCancelHandler) {
  int confirmed = 0;
  int cancelled = 0;
  PlayerMgr::Inst().SetPopupAndOpen("dd", "first", nullptr, nullptr, true);
  PlayerMgr::Inst().SetPopupAndOpen(
      "dd", "second", [&] { ++confirmed; }, [&] { ++cancelled; }, false, true, true);
  EXPECT_EQ(Message(), "second");
  EXPECT_EQ(Window<CGUI_PublicPoupWin>()->MemOpen, 1);

  Play("wait 0.5\n audit\n tap PublicPoup_Ok_Btn\n tap PublicPoup_Cancle_Btn\n expect hidden PublicPoup_Win");
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(cancelled, 0);

  // Opened without a text from the caller, the box must not keep "second".
  OpenWindow<CGUI_PublicPoupWin>();
  EXPECT_EQ(Message(), LanguageM::GetTextValue("게임종료 설명"));
}

// The first message comes between 2.2 and 3 s. Its OK button starts another wait, and when that
// runs out the text is a different one and the loading window is gone.
TEST_F(AppSlow, AnUnansweredWaitOffersAResendAndThenAReconnection) {
  CNGUIManager::GetInstance().OpenNetLoading(false);
  Play("wait 2.2\n expect hidden PublicPoup_Win\n wait 0.8");
  EXPECT_EQ(Message(), LanguageM::GetTextValue("연결불안메시지"));

  Play("tap PublicPoup_Ok_Btn\n wait 3");
  EXPECT_EQ(Message(), LanguageM::GetTextValue("네트워크확인"));
  EXPECT_FALSE(ShownWindow<CGUI_NetLoadingWin>());
}

// The spinner must come between 1.3 and 1.7 s. A clock running 2.5 times as fast would show it by
// 0.68 s and fail the first check. No message box comes within 5.7 s, unlike in the plain wait.
TEST_F(AppSlow, TheStageWaitCountsRealTimeAndShowsItsSpinnerLate) {
  CNGUIManager::GetInstance().OpenNetLoading(true);
  Play(
      "wait 1.3\n expect hidden Loadingobj\n wait 0.4\n expect shown Loadingobj\n wait 4\n expect hidden "
      "PublicPoup_Win");
}

TEST_F(AppSlow, APauseStoresTheWholeMinutesOfABoost) {
  PlayerMgr& player = PlayerMgr::Inst();
  // More than a day, so the stored number must be the total of minutes, with the half dropped.
  player.GameSpeedTime3X = player.GameTime.AddMinutes(1530.5);
  engine::Host::Pause(true);
  EXPECT_EQ(engine::Secure().Int("GameSpeedTime3X"), 1530);
  engine::Host::Pause(false);
}

TEST_F(AppSlow, ThePoolGrowsAndHandsOutTheOldestFreeCopy) {
  ObjectPooling& pool = ObjectPooling::Inst();
  pool.RefreshObj("GoldPlusPanel", 1);
  const Ref<engine::Object> first = pool.GetObject("GoldPlusPanel");
  // An active copy counts as taken, so the pool of one has to make a second. That one is not
  // activated here, so later both are free and the older wins.
  first->Active(true);
  EXPECT_FALSE(pool.GetObject("GoldPlusPanel") == first);
  first->Active(false);
  EXPECT_TRUE(pool.GetObject("GoldPlusPanel") == first);
  EXPECT_FALSE(pool.GetObject("no such pool"));
}

}  // namespace

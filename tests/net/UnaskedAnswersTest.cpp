// The game takes an answer only in place of a request of its own that is in flight; the server's notices come unasked.
#include "app/CGUI_NetLoadingWin.h"
#include "app/CNGUIManager.h"
#include "base/Faults.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "net/ClientTest.h"
#include "net/NetUnityService.h"
#include "protocol/Account_generated.h"
#include "protocol/Duel_generated.h"
#include "protocol/Modes_generated.h"
#include "protocol/Stage_generated.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"

using namespace NetCommon;
using testing::IsEmpty;

namespace {

class UnaskedAnswers : public ClientTest {
 protected:
  // Has the peer send the message, whether the client asked for it or not, and returns how often the client logged
  // that it dropped one of its kind.
  template <class Object>
  int TimesDropped(const Object& message) {
    Logger::Verbose(true);
    testing::internal::CaptureStderr();
    Deliver(Frame(message));
    const std::string log = testing::internal::GetCapturedStderr();
    Logger::Verbose(false);
    const std::string line =
        Format("dropped a {0} that was not asked for", EnumNamePacketID(kPacketId<typename Object::TableType>));
    int times = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++times;
    return times;
  }

  // Answers of kinds whose handlers need what only their request sets up.
  void DeliverUnaskedDuelsAndDungeon() {
    EXPECT_EQ(TimesDropped(ResponseClearDungeonT{.StageIndex = 3, .RemainMoney = 500}), 1);
    EXPECT_EQ(TimesDropped(ResponsePvpStartT{}), 1);
    EXPECT_EQ(TimesDropped(ResponsePvpResultT{.RemainJewel = 9, .RemainCourage = 7}), 1);
    EXPECT_THAT(Faults::Take(), IsEmpty());
    EXPECT_EQ(std::tuple(player.Dia(), player.Brave, player.IsPVPCheck), std::tuple(0, 0, false));
  }
};

TEST_F(UnaskedAnswers, AreDroppedWithALineEachInTheTitleAndInTheGame) {
  DeliverUnaskedDuelsAndDungeon();
  EnterGame();
  DeliverUnaskedDuelsAndDungeon();
}

TEST_F(UnaskedAnswers, AreTakenOnceForEachTimeTheirRequestWentOut) {
  EnterGame();
  network.RequestOpenChestBox(1);
  network.RequestOpenChestBox(1);
  const ResponseOpenChestBoxT chest{.Type = MatterType::Coin, .PlusGold = "20"};
  EXPECT_EQ(TimesDropped(chest), 0);
  EXPECT_EQ(TimesDropped(chest), 0);
  EXPECT_EQ(TimesDropped(chest), 1);
  EXPECT_EQ(player.Gold(), 40);

  // Also once the wait has ended without it.
  network.RequestOpenChestBox(1);
  network.RequestPostList();
  EXPECT_TRUE(ShownWindow<CGUI_NetLoadingWin>());
  EXPECT_EQ(TimesDropped(NotifyMsgT{}), 0);
  EXPECT_FALSE(ShownWindow<CGUI_NetLoadingWin>());
  RunSeconds(60);
  EXPECT_EQ(TimesDropped(chest), 0);
  EXPECT_EQ(player.Gold(), 60);
}

// The server of the new connection owes nothing that the lost one was asked; the snapshot brings what came of it.
TEST_F(UnaskedAnswers, IncludeWhatALostConnectionOwedButNotTheNextLogin) {
  EnterGame();
  network.RequestOpenChestBox(1);
  Drop();
  AcceptAttempt();
  EXPECT_EQ(TimesDropped(ResponseOpenChestBoxT{.Type = MatterType::Coin, .PlusGold = "20"}), 1);
  EXPECT_EQ(TimesDropped(ResponseLoginT{}), 0);
  EXPECT_TRUE(network.IsLogin);
}

class UnaskedAnswersSlow : public PlayTest {
 protected:
  // From the start to the game scene, on the game's clock, with the unasked answers sent every `period` seconds from
  // before the login on.
  double SecondsToTheGame(double period) {
    double next = 0;
    const auto pestered = [&](bool (*condition)()) {
      return [&, condition] {
        if (engine::Time::RealNow() >= next) {
          next = engine::Time::RealNow() + period;
          SendUnasked();
        }
        return condition();
      };
    };
    Start();
    const double started = engine::Time::RealNow();
    EXPECT_TRUE(Driver().WaitUntil(pestered([] { return static_cast<bool>(engine::World::Find("LoginWin")); }), 60));
    Driver().WaitUntil(pestered([] { return false; }), 0.3);
    Driver().Tap("Guest_Ok_Btn");
    Driver().Tap("Title_Sprite");
    EXPECT_TRUE(Driver().WaitUntil(pestered([] { return NetworkManager::InGameScene(); }), 120));
    return engine::Time::RealNow() - started;
  }

  static void SendUnasked() {
    const auto service = NetworkManager::Inst().Owner().Get<NetUnityService>();
    if (!service) return;
    for (const std::vector<uint8_t>& frame :
         {Frame(ResponseClearDungeonT{.StageIndex = 3}), Frame(ResponsePvpStartT{}), Frame(ResponsePvpResultT{})}) {
      ReceiveBuffer buffer;
      buffer.DataReceive(frame);
      const Packet packet = buffer.TakePacket();
      Faults::Guard(EnumNamePacketID(packet.ID), [&] { service->AppCallbackOnPacket(packet); });
    }
  }
};

TEST_F(UnaskedAnswersSlow, HoldUpNeitherTheTitleNorTheGame) {
  const double undisturbed = SecondsToTheGame(1e9);
  EXPECT_LE(SecondsToTheGame(2), undisturbed + 1);
  EXPECT_THAT(Faults::Take(), IsEmpty());
  for (int second = 0; second < 10; ++second) {
    SendUnasked();
    Driver().Wait(1);
  }
  EXPECT_THAT(Faults::Take(), IsEmpty());
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
}

}  // namespace

/*
 * Tests what the client does when its connection ends: in the game it connects again, logs in,
 * fetches its data and reports the stage, while in the title or after quitting it stays offline.
 * Each test drops the connection and then plays the server's answers by hand. Expect demands that
 * the next request is of the given kind, so a run of them also proves that nothing else was sent
 * in between.
 */
#include "app/LanguageM.h"
#include "engine/platform/Host.h"
#include "net/ClientTest.h"
#include "net/WaitUntil.h"
#include "protocol/Account_generated.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Snapshot_generated.h"
#include "protocol/Stage_generated.h"

using namespace NetCommon;

namespace {

class Reconnection : public ClientTest {
 protected:
  // Plays the server's part from the login's answer to the end of the reconnection. The order and
  // the pauses matter: the user info is requested only as game time passes, while the collection
  // request follows the user info's answer with no time between. The collection request itself
  // gets no answer here.
  void AnswerLoginAndSnapshot() {
    Answer(ResponseLoginT{});
    RunSeconds(1.1f);
    Expect<RequestUserInfo>();
    Answer(ResponseUserInfoT{});
    Expect<RequestCollection>();
    RunSeconds(1.1f);
  }
};

TEST_F(Reconnection, LogsInAgainWithoutReplayingReportsTheStageAndEndsAnInterruptedRebirth) {
  EnterGame();
  engine::Secure().Set("AccountUID", "guest");
  player.Stage(41);
  player.Gold(1234);
  // Left unanswered, so the rebirth is still in progress when the connection drops.
  network.RequestRebirth(40, false);
  Expect<RequestRevival>();
  Drop();
  // Made without a connection. If it were replayed after the login, one of the requests expected
  // below would not be the next to arrive.
  network.RequestBuyHero(1);

  const RequestLoginT login = AcceptAttempt();
  EXPECT_EQ(std::tie(login.Type, login.SubType, login.Value, login.Version),
            std::tuple(LoginType::General, LoginSubType::Guest, "guest", 20));
  AnswerLoginAndSnapshot();
  EXPECT_FALSE(network.IsReconnectIng);
  EXPECT_FALSE(player.IsProgressRebirth);
  // The stage's report of the time without a connection was lost.
  const NotifyC2SGold_StageT report = Expect<NotifyC2SGold_Stage>();
  EXPECT_EQ(std::tie(report.Stage, report.Gold), std::tuple(41, "1234"));
  Expect<RequestMiniGame4>();
  Expect<RequestPostList>();
  network.CutConnection();
  EXPECT_TRUE(peer.SeesClose());
}

// The server refuses all but a login on a new connection, and the player would be told of an unknown error.
TEST_F(Reconnection, HoldsBackWhatTheGameSendsBetweenTheConnectAndTheLoginsAnswer) {
  EnterGame();
  Drop();
  AcceptReconnection();
  // The connection is up but the login has not been sent. If this went out, the login would not be
  // the first request to arrive.
  network.RequestPaues();
  RunSeconds(1);
  Expect<RequestLogin>();
  // The login is still unanswered. If this went out, the peer would get it in place of the
  // RequestUserInfo that it expects next.
  network.RequestC2SGold_Stage(3, "100");
  AnswerLoginAndSnapshot();
  EXPECT_FALSE(network.IsReconnectIng);
  network.RequestPaues();
  Expect<NotifyC2SGold_Stage>();
  Expect<RequestMiniGame4>();
  Expect<RequestPostList>();
  Expect<RequestPaues>();
}

TEST_F(Reconnection, PrefersTheGamesServiceAndFallsBackOnANewGuest) {
  EnterGame();
  Drop();
  EXPECT_EQ(AcceptAttempt().Type, LoginType::First);

  // With both ids stored, the Google one has to win over the guest's.
  engine::Secure().Set("AccountUID", "guest");
  engine::Secure().Set("GoogleLoginUID", "profile");
  network.ReConnect();
  const RequestLoginT login = AcceptAttempt();
  EXPECT_EQ(std::tie(login.SubType, login.Value), std::tuple(LoginSubType::Google, "profile"));
}

// The field, the heroes and the rest belong to the account that is gone, and no new login could make them right.
TEST_F(Reconnection, AnAccountThatTheServerNoLongerKnowsStartsTheGameAfresh) {
  EnterGame();
  engine::Secure().Set("AccountUID", "gone");
  Drop();
  AcceptAttempt();
  ResponseLoginT refusal;
  refusal.Result = PacketResult::NotFoundAccount;
  Answer(refusal);
  RunSeconds(1);
  EXPECT_THAT(PopupText(), testing::HasSubstr(LanguageM::GetTextValue("재시작필요")));
  EXPECT_FALSE(engine::Secure().Has("AccountUID"));
  // Nobody taps the popup, so the client has to ask for the restart by itself.
  RunSeconds(3);
  EXPECT_EQ(engine::Host::RequestedExit(), engine::Host::Exit::Restart);
}

TEST_F(Reconnection, AsksThePlayerAfterThreeAttemptsThatCannotConnect) {
  EnterGame();
  peer.Listening(false);
  Drop();
  // Refused attempts stay silent for 35 s and have brought up the popup by 38 s. The second round
  // takes just as long, so tapping OK starts a full new series.
  for (int series = 0; series < 2; ++series) {
    RunSeconds(35);
    EXPECT_EQ(PopupText(), "");
    RunSeconds(3);
    EXPECT_EQ(PopupText(), LanguageM::GetTextValue("네트워크확인"));
    TapPopupOk();
  }

  // Lets the socket's work end before the port listens again, so that an attempt already refused
  // is not mistaken for the one accepted below.
  WaitUntil([&] { return !network.AnswersInFlight(); });
  peer.Listening(true);
  AcceptAttempt();
  AnswerLoginAndSnapshot();
  EXPECT_FALSE(network.IsReconnectIng);
}

TEST_F(Reconnection, KeepsTryingAServerThatConnectsButDoesNotAnswer) {
  EnterGame();
  Drop();
  // Four rounds are more than the three failed attempts that bring up the popup in the test above,
  // so attempts that do connect must not add up to it.
  for (int attempt = 0; attempt < 4; ++attempt) {
    AcceptAttempt();
    int frames = 0;
    // Counts frames until the client gives up. AcceptAttempt has already used 1 s of the 30, which
    // leaves 29. The limit of 60 s ends the loop if the client never closes.
    for (; network.IsConnect && frames < 60 / kFrame; ++frames) RunFrames(1);
    EXPECT_NEAR(frames * kFrame, 29, 0.5) << "the rest of 30 s since the connect";
    EXPECT_TRUE(peer.SeesClose());
    EXPECT_EQ(PopupText(), "");
  }
}

TEST_F(Reconnection, IsNotTriedInTheTitleAndQuittingThereKeepsTheBoost) {
  // Must come through the quit below unchanged: no game was entered, so the player holds no boost
  // that could be stored over it.
  engine::Secure().Set("GameSpeedTime3X", 90);
  peer.HangUp();
  PumpUntil(network.NoGame);
  RunSeconds(5);
  EXPECT_FALSE(peer.HasCaller());
  EXPECT_EQ(PopupText(), LanguageM::GetTextValue("네트워크확인"));

  TapPopupOk();
  EXPECT_EQ(engine::Host::RequestedExit(), engine::Host::Exit::Quit);
  EXPECT_EQ(engine::Secure().Int("GameSpeedTime3X"), 90);
}

TEST_F(Reconnection, IsNotTriedAfterQuittingWhichStoresWholeDaysOfABoost) {
  EnterGame();
  player.GameTime = DateTime(2026, 3, 2);
  player.GameSpeedTime3X = player.GameTime.AddHours(25);
  network.QuitGame();
  // The boost is stored in minutes: 25 hours are 25 * 60 = 1500. Taking only the hours beyond a
  // whole day would give 60.
  EXPECT_EQ(engine::Secure().Int("GameSpeedTime3X"), 1500);
  EXPECT_EQ(DateTime::ParseTicks(engine::Secure().Text("LogoutTime")), player.GameTime);

  Expect<NotifyC2SGold_Stage>();
  EXPECT_TRUE(peer.SeesClose());
  WaitUntil([&] { return !network.AnswersInFlight(); });
  // Longer than the 2.1 s after which a dropped client is expected to call again, so a
  // reconnection would have shown by now.
  RunSeconds(5);
  EXPECT_FALSE(network.IsReconnectIng);
}

}  // namespace

/*
 * Plays the title scene up to the moment the game replaces it, and then the ways a server can fail
 * it. The fixture's driver advances the game, so a test looks at the scene only between two calls
 * to it. For the failures, ScriptedServer points the game at a ScriptedPeer owned by the test,
 * which refuses the connection or answers only part of the login. NetworkManager then holds the
 * reason, and a popup tells the player.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "app/TitleSceneMain.h"
#include "core/Util.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "net/ScriptedPeer.h"
#include "net/WaitUntil.h"
#include "protocol/Account_generated.h"
#include "protocol/Messages.h"
#include "support/PlayTest.h"

namespace {

using namespace NetCommon;
using testing::HasSubstr;

class TitleSlow : public PlayTest {};

TEST_F(TitleSlow, AnimatesAndPlaysItsMusicAndItsFadeReachesTheGame) {
  Start();
  Driver().Wait(1);
  const auto street = [] { return engine::World::Find("Title World")->Children().front()->Position().x; };
  const auto step = [](const char* lead) { return engine::World::Find(lead)->Require<engine::Skeleton>()->Elapsed(); };
  const float streetBefore = street();
  const float walkBefore = step("vedan");
  Driver().Wait(0.5);
  // The street runs left at 3.5 units a second, so half a second gives -1.75; the 0.1 leaves room
  // for where the frames fall.
  EXPECT_NEAR(street() - streetBefore, -3.5f * 0.5f, 0.1f);
  EXPECT_NE(step("vedan"), walkBefore);
  EXPECT_EQ(engine::World::Find("jorek")->Require<engine::Skeleton>()->Animation(), "walk");

  const engine::MusicSource& music = SoundMgr::Inst().Music();
  EXPECT_THAT(music.Clip->file, HasSubstr("Title_theme"));
  EXPECT_TRUE(music.IsPlaying() && !music.Muted);
  EXPECT_GT(music.Volume, 0.5f);

  // The next piece starts at the last "End" of the one before, wherever that lies in the piece.
  TitleSceneMain& title = *engine::World::Find("TitleSceneMain")->Require<TitleSceneMain>();
  // Taken before AddFrontObj, since afterwards the last child is the new piece. The End added to
  // it lies off in y as well as in x, so both coordinates count.
  engine::Object& last = *engine::World::Find("Title World")->Children().back();
  engine::Object& farEnd = engine::Object::Create("End", &last);
  farEnd.Position({25, -3, 0});
  title.AddFrontObj();
  EXPECT_LT(Distance(engine::World::Find("Title World")->Children().back()->Position(), farEnd.Position()), 1e-4f);

  // The script logs in as a guest and then taps the title. Once the title's world is gone, the
  // fade sprite has to be there in its place.
  Play("until shown LoginWin\n wait 0.3\n tap Guest_Ok_Btn\n wait 1\n tap Title_Sprite");
  ASSERT_TRUE(Driver().WaitUntil([] { return !engine::World::Find("Title World"); }, 60));
  EXPECT_FALSE(engine::World::Find("UI Root/Title_Sprite"));
  EXPECT_TRUE(engine::World::Find("Intro_FadeSprite"));
}

// The game against a server that the test plays: it takes the connection, and answers only what the test sends.
class ScriptedServer : public playtest::Game {
 public:
  explicit ScriptedServer(int port) : m_Port(port) {}

  // The options are ignored: the peer's port decides. The leading :: is needed because inside this
  // class plain Game names the base, playtest::Game.
  void Start(const playtest::Options&) override { ::Game::Start("127.0.0.1", m_Port); }
  void Stop() override { ::Game::Stop(); }
  void Settle() override {}
  void Enter(playtest::Driver&) override {}
  void ReturnToStage(playtest::Driver&) override {}
  void DropConnection() override {}
  std::optional<BigInteger> Value(std::string_view) override { return std::nullopt; }

 private:
  int m_Port;
};

// Whoever started the game from a terminal learns where it looked for the server, however little the log says.
TEST_F(TitleSlow, SaysWhichServerRefusedTheConnection) {
  ScriptedPeer peer;
  peer.Listening(false);
  // Capture begins before Start, or the refusal could be printed unseen. It ends before the
  // ASSERT, which would otherwise return with stderr still captured.
  testing::internal::CaptureStderr();
  Start({}, std::make_unique<ScriptedServer>(peer.Port()));
  const bool refused = Driver().WaitUntil([] { return NetworkManager::Inst().NoGame; }, 60);
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(refused) << "the title was not told of the refusal";
  const std::string why = Format("cannot reach 127.0.0.1:{0}: connection refused", peer.Port());
  EXPECT_EQ(NetworkManager::Inst().Unreachable(), why);
  EXPECT_THAT(said, HasSubstr(why));
  EXPECT_TRUE(engine::World::Find("PublicPoup_Win"));
}

// The waits for the answers at the title run out as the reconnection's do, with the popup of a lost connection.
TEST_F(TitleSlow, GivesUpOnAServerThatDoesNotAnswerTheLoginOrTheSnapshot) {
  const struct {
    const char* server;
    std::vector<uint8_t> login;  // the answer
    // What the message will name. Anything but "login" also means that the login is answered and a
    // second request must follow.
    const char* unanswered;
  } servers[] = {
      {"silent", {}, "login"},
      {"unreadable", Util::Pack(static_cast<int>(PacketID::ResponseLogin), std::vector<uint8_t>(16, 0x7F)), "login"},
      {"without a snapshot", Frame(ResponseLoginT{}), "request for the player's data"},
  };
  for (const auto& [server, login, unanswered] : servers) {
    SCOPED_TRACE(server);
    ScriptedPeer peer;
    Start({}, std::make_unique<ScriptedServer>(peer.Port()));
    const NetworkManager& network = NetworkManager::Inst();
    const auto asked = [&] { return network.AnswersInFlight(); };
    const auto popup = [] { return engine::World::Find("PublicPoup_Win"); };
    ASSERT_TRUE(Driver().WaitUntil([] { return static_cast<bool>(engine::World::Find("LoginWin")); }, 120));
    Driver().Wait(0.3);
    Driver().Tap("Guest_Ok_Btn");
    ASSERT_TRUE(Driver().WaitUntil(asked, 5)) << "the login was not sent";
    peer.Accept();
    EXPECT_EQ(peer.Receive().ID, PacketID::RequestLogin);
    if (!login.empty()) {
      peer.Send(login);
      // The count has to be seen falling first, or the wait for the snapshot request below could
      // be met by the login still in flight. The unreadable answer lowers it too, yet the login is
      // still what runs out of time.
      WaitUntil([&] { return !asked(); });
    }
    if (std::string_view(unanswered) != "login") {
      ASSERT_TRUE(Driver().WaitUntil(asked, 5)) << "the snapshot was not asked for";
    }

    // Straddles the 30 s limit: nothing may show after 29 s, and the popup must be there after 31.
    Driver().Wait(29);
    EXPECT_FALSE(popup() || network.NoGame);
    Driver().Wait(2);
    ASSERT_TRUE(popup());
    Driver().Shot(Format(VEDAN_SHOTS "/title/{0}.png", server));
    EXPECT_EQ(popup()->Find<engine::Label>("PublicPoup_Info_Label")->Text(), LanguageM::GetTextValue("네트워크확인"));
    EXPECT_TRUE(network.NoGame && ::Game::ServerUnreachable());
    EXPECT_EQ(network.Unreachable(),
              Format("cannot reach 127.0.0.1:{0}: no answer to the {1} within 30 s", peer.Port(), unanswered));
  }
}

}  // namespace

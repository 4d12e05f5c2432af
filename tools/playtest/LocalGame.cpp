/*
 * Runs the real game in this process against a server of its own on the loopback address, and
 * implements what the driver asks of a game. Start opens the server on the account database and
 * connects the game to its port; Stop takes both down in the reverse order. The server reads its
 * time from m_UtcTicks, which Settle renews from the engine's clock only after the answers in
 * flight have come, so that both sides move in step. The helpers above the class judge by the
 * game's singletons and the draw list whether the main screen can be used, and Enter and
 * ReturnToStage steer by them.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "app/Game.h"
#include "base/Format.h"
#include "base/Log.h"
#include "battle/FSMObject.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/HitTest.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "playtest/Agreement.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "protocol/Messages.h"
#include "server/GameServer.h"
#include "server/TcpServer.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;

// Enter applies it twice, first until the login window or the user info comes and then until the
// game is on.
constexpr double kTitleSeconds = 60;
// Long enough for any battle of a game mode to end.
constexpr int kReturnSeconds = 600;
constexpr double kStandstillSeconds = 60;
// With this many reachable buttons or fewer, TryToGetOut takes a tap to be the way out.
constexpr int kFewButtons = 6;

// Reads a name other than "new" as a JSON file in the accounts folder. A missing file throws while
// Start is still building the options, so before the new server exists.
std::string PreparedAccount(const std::string& name) {
  if (name == "new") return {};
  if (auto json = Files::Read(std::filesystem::path(VEDAN_ACCOUNTS) / (name + ".json"))) return *json;
  throw Failure(Format("there is no account \"{0}\" in tests/accounts", name));
}

bool InGame() {
  return NetworkManager::InGameScene() && PlayerMgr::Inst().IsGameStart;
}

// The guide's first-visit hints, which a player past the tutorial has long seen; each would cover the screen. They
// are marked as soon as the server has said so, before the first stage can ask for one.
void MarkHintsSeenByVeterans() {
  constexpr int kTutorialDone = 5;
  const bool veteran =
      NetworkManager::Inst().IsGetUserInfo && TutorialMgr::Inst().Tutorial_Reward_Check == kTutorialDone;
  // "Hero" is the last that the loop below sets, so finding it after a run of the loop means that
  // the other seven are set too. Keep it last in the list.
  if (!veteran || engine::Secure().Has("TalkState_Hero")) return;
  for (const char* hint : {"Rebirth", "StageBoss", "DailyQuest", "Dungeon", "Magic", "Shop", "Item", "Hero"}) {
    engine::Secure().Set(Format("TalkState_{0}", hint), 0);
  }
}

// Closes the frontmost thing that is open over the main screen. False when there is none.
bool CloseSomething(Driver& driver) {
  // One thing goes per call, the popup before whatever BackLisk holds, so Enter calls this again
  // until it returns false.
  if (ShownWindow<CGUI_PublicPoupWin>()) {
    driver.Wait(0.3);
    driver.Tap("PublicPoup_Close_Icon");
  } else if (!PlayerMgr::Inst().BackLisk.empty()) {
    driver.Back();
  } else {
    return false;
  }
  driver.Wait(1);
  return true;
}

// The normal stage is on, the server is there, and nothing keeps the player from the tabs.
bool IsAtEase() {
  const NetworkManager& network = NetworkManager::Inst();
  if (!InGame() || !network.IsGetUserInfo || network.IsReconnectIng) return false;
  if (StageMgr::Inst().State != StageState::Start || !PlayerMgr::Inst().BackLisk.empty()) return false;
  // Being shown is not enough: the hit test at the tab's centre must give the tab itself, so
  // anything that lies over it and takes taps makes this false, even when BackLisk is empty.
  const engine::Object* tab = Sight().Find("Bottom_Win/Hero_Btn");
  return tab && engine::HitTest(engine::ShownBox(*tab)->Centre()).Get() == tab;
}

// Whether somebody on the field moves or is hurt before long.
bool BattleGoesOn(Driver& driver) {
  // Position and state of each unit of the player's team. Null entries are left out, so a unit
  // that disappears shortens the list and counts as a change too.
  const auto look = [] {
    std::vector<std::pair<float, ObjectState>> units;
    for (const auto& unit : PlayerMgr::Inst().PlayerTeamObj) {
      if (unit) units.emplace_back(unit->X(), unit->ObjState);
    }
    return units;
  };
  // `before` is taken once, when the lambda is made, and each later look is compared with it.
  // IsAtEase is asked again because the wait runs frames, in which a window may have opened.
  return driver.WaitUntil([&, before = look()] { return look() != before; }, kStandstillSeconds) && IsAtEase();
}

// Does what a lost player would: the back key where that leads somewhere, and else any button, or waiting.
void TryToGetOut(Driver& driver, Random& chance) {
  const bool canGoBack = InGame() && (ShownWindow<CGUI_PublicPoupWin>() || !PlayerMgr::Inst().BackLisk.empty());
  // Three times in four it is the back key. The fourth falls through to the buttons, so that a
  // window which ignores the key gets tapped as well.
  if (canGoBack && chance.Next(4) > 0) return driver.Back();
  const std::vector<engine::HitArea> buttons = engine::ReachableButtons(engine::CollectDrawList());
  const bool isHemmedIn = !buttons.empty() && Count(buttons) <= kFewButtons;
  // With 6 buttons one is tapped on each call; with 7 only on one call in ten, and otherwise the
  // caller's wait lets the second pass.
  if (isHemmedIn || (!buttons.empty() && chance.Next(10) == 0)) driver.TapAt(chance.Pick(buttons).shown.Centre());
}

class LocalGame : public Game {
 public:
  void Start(const Options& options) override {
    // Before the server is made, since it may ask for the time as soon as it runs.
    TellTime();
    // Server and game get the same seed, options.seed plus the number of earlier starts; the
    // increment therefore stands in the later statement. With seed 1 the first start uses 1 and
    // the next 2, so a restart does not repeat the same chances, yet the whole run can be
    // repeated.
    m_Server.emplace(server::Options{.database = options.dataFolder / "accounts.sqlite",
                                     .utcNow = [this] { return DateTime(m_UtcTicks); },
                                     .seed = options.seed + m_Starts,
                                     .preparedAccount = PreparedAccount(options.account)});
    ::Game::Seed(options.seed + m_Starts++);
    ::Game::Start(server::TcpServer::kLoopback, m_Server->Port());
  }

  void Stop() override {
    ::Game::Stop();
    // Only after the game has stopped, so that it does not lose its server while it still runs.
    m_Server.reset();
  }

  void Settle() override {
    // Real time, since the stepped clock does not move inside this loop.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (NetworkManager::Inst().AnswersInFlight()) {
      if (std::chrono::steady_clock::now() > deadline) throw Failure("the server does not answer");
      std::this_thread::sleep_for(50us);
    }
    // std::exchange stores the new state and returns the old one before the right side reads
    // m_Paused. So this is true only on the change from running to paused; a second Settle within
    // the same pause gives false.
    const bool pausing = !std::exchange(m_Paused, engine::Host::Paused()) && m_Paused;
    if (pausing && NetworkManager::Inst().SendsPause()) AwaitPause();
    // Last, so that the answers and the pause are dealt with at the old time.
    TellTime();
  }

  void Enter(Driver& driver) override {
    if (engine::World::Find("QuitPopup_Win")) driver.Back();
    const auto loginShown = [] { return static_cast<bool>(engine::World::Find("LoginWin")); };
    // The result is not checked: if neither comes, the wait for `arrived` below reports it.
    driver.WaitUntil([&] { return loginShown() || NetworkManager::Inst().IsGetUserInfo; }, kTitleSeconds);
    if (loginShown()) {
      driver.Wait(0.3);
      driver.Tap("Guest_Ok_Btn");
    }
    if (engine::World::Find("Title_Sprite")) driver.Tap("Title_Sprite");
    const auto arrived = [] {
      // Marked from within the condition, so that it is tried each time the wait asks. After the
      // arrival a hint could already be up.
      MarkHintsSeenByVeterans();
      return InGame() && TutorialMgr::Inst().isEndIntroFade;
    };
    if (!driver.WaitUntil(arrived, kTitleSeconds)) {
      throw Failure("the title did not lead into the game");
    }
    // A veteran has long been asked for a review; the question would block some later tap.
    if (PlayerMgr::Inst().RebirthCount() > 0) engine::Secure().Set("MarketReview", 1);
    // Closing one greeting may bring up the next. 21 closings pass and the 22nd throws, which
    // stops a window that keeps coming back.
    for (int greetings = 0; CloseSomething(driver); ++greetings) {
      if (greetings > 20) throw Failure("the greetings do not close");
    }
  }

  void ReturnToStage(Driver& driver) override {
    Random chance;
    for (int second = 0; second < kReturnSeconds; ++second) {
      // Only when the screen looks right is the battle watched, which can add up to
      // kStandstillSeconds to this round. A stage that stands still counts as not reached.
      if (IsAtEase() && BattleGoesOn(driver)) return;
      TryToGetOut(driver, chance);
      driver.Wait(1);
    }
    throw Failure("the stage loop cannot be reached again; the screen shows\n" + Sight().Tree());
  }

  bool BackWouldQuit() override { return !InGame() || IsAtEase(); }

  void DropConnection() override { NetworkManager::Inst().CutConnection(); }

  void LoseNextAnswer() override {
    const auto service = NetworkManager::Inst().Owner().Get<NetUnityService>();
    if (!service) return;
    const auto deliver = service->AppCallbackOnPacket;
    // Passes packets on until the first response, which it drops while it cuts the connection.
    // Whatever follows is dropped too, until the login response of the new connection sets `over`;
    // from then on everything passes again. `mutable` keeps both flags from one packet to the
    // next.
    service->AppCallbackOnPacket = [deliver, lost = false, over = false](const Packet& packet) mutable {
      // Needs `lost` from an earlier packet, so a login response that is itself the first response
      // is lost like any other.
      over |= lost && packet.ID == NetCommon::PacketID::ResponseLogin;
      if (over || (!lost && !NetCommon::IsResponse(packet.ID))) return deliver(packet);
      if (!std::exchange(lost, true)) NetworkManager::Inst().CutConnection();
    };
  }

  std::optional<BigInteger> Value(std::string_view name) override {
    const PlayerMgr& player = PlayerMgr::Inst();
    if (name == "stage") return player.Stage();
    if (name == "gold") return player.Gold();
    if (name == "jewels") return player.Dia();
    if (name == "medals") return player.Medal();
    if (name == "courage") return player.Brave;
    if (name == "water") return player.Water();
    if (name == "wind") return player.Wind();
    if (name == "earth") return player.Land();
    if (name == "fire") return player.Fire();
    if (name == "nature") return player.Nature();
    if (name == "heroes") return player.HeroTeamTotal.size();
    if (name == "items") return player.ItemStorageTotal.size();
    if (name == "rebirths") return player.RebirthCount();
    if (name == "tutorial") return static_cast<int>(TutorialMgr::Inst().TutorialType);
    if (name == "battle") return static_cast<int>(StageMgr::Inst().State);
    // Each reading compares afresh and logs every mismatch as an error, so a script that waits on
    // it repeats them in the log.
    if (name == "mismatches") return CountMismatches();
    return std::nullopt;
  }

 private:
  void TellTime() { m_UtcTicks = engine::Time::DeviceUtcNow().Ticks(); }

  // Nothing answers the message of a pause, and the server has to take it before the clock moves on: the absence is
  // counted from then.
  void AwaitPause() {
    const int pk = PlayerMgr::Inst().GameID();
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (true) {
      bool taken = false;
      // The pause is taken once awaySince equals the server's present time. That comparison needs
      // the server's clock to stand still, which is why Settle calls TellTime only after this.
      m_Server->Inspect(
          [&](server::GameServer& game) { taken = game.Accounts().Load(pk).profile.awaySince == game.Now(); });
      if (taken) return;
      if (std::chrono::steady_clock::now() > deadline) throw Failure("the server does not take the pause");
      std::this_thread::sleep_for(1ms);
    }
  }

  int CountMismatches() {
    const int pk = PlayerMgr::Inst().GameID();
    server::Account account;
    m_Server->Inspect([&](server::GameServer& game) { account = game.Accounts().Load(pk); });
    const std::vector<std::string> mismatches = Mismatches(PlayerMgr::Inst(), account);
    for (const std::string& mismatch : mismatches) Logger::Error(mismatch);
    return Count(mismatches);
  }

  // Atomic because the server may read it from another thread through utcNow. It stands before
  // m_Server so that it is destroyed after it.
  std::atomic<int64_t> m_UtcTicks = 0;
  std::optional<server::TcpServer> m_Server;
  int m_Starts = 0;
  // The state at the last Settle, not the present one.
  bool m_Paused = false;
};

}  // namespace

std::unique_ptr<Game> MakeLocalGame() {
  return std::make_unique<LocalGame>();
}

}  // namespace playtest

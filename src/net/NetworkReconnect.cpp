/*
 * Watches the connection and regains it in the game scene by a chain of tasks: pause, connect, log
 * in, fetch the snapshot, then settle what the loss interrupted. A step that runs out of time goes
 * to ReconnectFunc, which starts the chain again or, after three attempts in a row without a
 * connect, asks the player. In the title scene nothing is retried and a popup ends the start-up.
 * The steps wait on IsConnect, IsLogin and IsGetUserInfo, and share the counter ReconnectTimmer,
 * so only one wait may run at a time.
 */
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Poll.h"
#include "net/NetEventManager.h"
#include "net/NetUnityService.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"

using namespace NetCommon;

namespace {

// ReConnect counts an attempt as it starts, so failures at counts 1 and 2 try again and the one at
// 3 brings the popup.
constexpr int kAttemptsBeforeAsking = 3;
constexpr double kSecondsBeforeAttempt = 2;
constexpr int kSecondsToConnect = 10;
constexpr int kSecondsToBeAnswered = 30;

void RedrawSnapshotLists() {
  if (const auto heroes = Window<CGUI_HeroWin>()) {
    heroes->SettleLostLevelUps();
    heroes->ScrollSetting(SoldierScrollType::Soldier);
  }
  if (const auto detail = Window<CGUI_HeroInfoWin>()) detail->OnReconnected();
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->Reset();
  PlayerMgr::Inst().CheckCardAutoIndex(false);
  if (const auto items = Window<CGUI_ItemWin>(); items && items->MemInit) items->ScrollSetting();
}

void ResumeDuel() {
  const auto league = ShownWindow<CGUI_PVPWin>();
  if (!league || league->IsFighting()) {
    StageMgr::Inst().State = StageState::PVP;
  } else {
    league->CancelSearch();
  }
}

// Ends what waits for an answer that was lost with the connection, and asks again for what the snapshot lacks.
void SettleInterruptions(NetworkManager& network) {
  // The reports of the time without a connection were lost, and the server's checks (a rebirth, the stage's box) must
  // see the stage that the player sees.
  network.ReportStageAndGold();
  PlayerMgr& player = PlayerMgr::Inst();
  if (const auto rebirth = Window<CGUI_RebirthWin>()) rebirth->IsChange = false;
  if (player.IsProgressRebirth) {
    if (const auto rebirth = Window<CGUI_RebirthWin>()) rebirth->FailRebirth();
    player.IsProgressRebirth = false;
  }
  if (player.IsDungeonCheck) player.RewardDayDungeon(false);
  network.RequestMiniGame4();
  if (const auto challenge = Window<CGUI_ChallengeDungeonWin>(); challenge && player.IsChallangeCheck) {
    challenge->RewardBattle(false, false, 0);
  }
  network.RequestPostList();
  network.SendpaketList();
}

}  // namespace

// During a reconnection a further loss is ignored here, because the running task notices it when
// its wait runs out.
void NetworkManager::OnStatusChanged(NETWORK_EVENT status) {
  if (status == NETWORK_EVENT::Connected) {
    IsConnect = true;
    ReconnectCount = 0;
  } else if (!IsReconnectIng && !IsQuit) {
    if (!InGameScene()) {
      NoGame = true;
      const std::string& failure = m_GameServer->Failure();
      // Must come before ReconnectFunc, whose popup sets m_ToldWhyBlocked; after that CannotReach
      // would record nothing.
      CannotReach(failure.empty() ? "the server closed the connection" : Text::ToLower(failure));
    } else if (ReconnectCount >= kAttemptsBeforeAsking) {
      PlayerMgr::Inst().ClosePopup();
    }
    ReconnectFunc();
  }
}

// Without this the waits of the next attempt would take the old session's flags for new answers.
void NetworkManager::ForgetSession() {
  ReconnectTimmer = 0;
  IsConnect = IsLogin = IsGetUserInfo = false;
}

// The connection is lost, or an attempt to regain it has failed.
void NetworkManager::ReconnectFunc() {
  ForgetSession();
  const std::string text = LanguageM::GetTextValue("네트워크확인");
  if (!InGameScene()) return OpenIntroPopup(text);
  if (ReconnectCount < kAttemptsBeforeAsking) return ReConnect();

  // Starting from 0 gives the player's retry three attempts again.
  ReconnectCount = 0;
  const Action retry(this, &NetworkManager::ReConnect);
  PlayerMgr::Inst().SetPopupAndOpen("알림", text, retry, retry, true);
  CNGUIManager::GetInstance().CloseNetLoading(false);
}

void NetworkManager::ReConnect() {
  // Set before the cut, so that OnStatusChanged ignores a loss reported while the old connection
  // goes down.
  IsReconnectIng = true;
  ForgetSession();
  ++ReconnectCount;
  CutConnection();
  PlayerMgr::Inst().ClosePopup();
  // A failed attempt arrives here from inside the very task that is stopped, so its steps end with
  // the call to ReconnectFunc and do nothing after it.
  m_Reconnection.Stop();
  m_Reconnection = StartTask(ServerLogin());
}

// The games-service identifier wins when both are stored, since the loop returns after the first
// one found.
bool NetworkManager::LoginWithStoredIdentity() {
  for (const auto& [key, subtype] :
       {std::pair{"GoogleLoginUID", LoginSubType::Google}, {"AccountUID", LoginSubType::Guest}}) {
    if (!engine::Secure().Has(key)) continue;
    engine::Analytics::Retention("RequestLogin");
    RequestLogin(LoginType::General, subtype, engine::Secure().Text(key));
    return true;
  }
  return false;
}

// The flag is taken by reference to see it change during the wait, so it must outlive the task.
// The caller resets ReconnectTimmer; with a limit of 10 from 0, the eleventh poll that finds the
// flag unset gives up.
engine::Task NetworkManager::AwaitFlag(const bool& flag, int limit) {
  return engine::PollUntil([this, &flag, limit] { return flag || ++ReconnectTimmer > limit; },
                           engine::Wait::For::RealTime);
}

engine::Task NetworkManager::AwaitStartUpAnswer(const bool& answered, std::string_view question) {
  ReconnectTimmer = 0;
  co_await AwaitFlag(answered, kSecondsToBeAnswered);
  if (answered) co_return;
  CannotReach(Format("no answer to the {0} within {1} s", question, kSecondsToBeAnswered));
  AbandonStartUp();
}

// Said on standard error however little the log shows, unless the player has been told another reason why the game
// cannot start.
void NetworkManager::CannotReach(std::string_view reason) {
  if (m_ToldWhyBlocked || !m_Unreachable.empty()) return;
  m_Unreachable = Format("cannot reach {0}:{1}: {2}", m_Host, m_Port, reason);
  Logger::Error(m_Unreachable);
}

engine::Task NetworkManager::ServerLogin() {
  co_await engine::RealSeconds(kSecondsBeforeAttempt);
  Connect();
  ReconnectTimmer = 0;
  co_await AwaitFlag(IsConnect, kSecondsToConnect);
  if (!IsConnect) co_return ReconnectFunc();

  if (!LoginWithStoredIdentity()) {
    engine::Analytics::Retention("RequestLogin");
    RequestLogin(LoginType::First, LoginSubType::Guest, "");
  }
  // The count runs on from the wait for the connection: after 4 polls spent there, 26 remain.
  co_await AwaitFlag(IsLogin, kSecondsToBeAnswered);
  if (!IsLogin) co_return ReconnectFunc();

  co_await engine::EndOfFrame();
  co_await ServerGetuserInfo();
}

engine::Task NetworkManager::ServerGetuserInfo() {
  ReconnectTimmer = 0;
  RequestUserInfo();
  co_await AwaitFlag(IsGetUserInfo, kSecondsToBeAnswered);
  if (!IsGetUserInfo) co_return ReconnectFunc();

  RedrawSnapshotLists();
  if (PlayerMgr::Inst().IsPVPCheck) ResumeDuel();
  IsReconnectIng = false;
  // Closed before SettleInterruptions, whose own requests cover the screen again.
  CNGUIManager::GetInstance().CloseNetLoading(false);
  co_await engine::EndOfFrame();
  SettleInterruptions(*this);
}

// The start-up behind the title. It is spread over many frames so that the title keeps moving.
#include "app/LanguageM.h"
#include "app/ResourcesMgr.h"
#include "app/TitleSceneMain.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/FDBMgr.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Poll.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"

using engine::EndOfFrame;
using engine::Plain;
using engine::PollUntil;
using engine::Seconds;
using engine::Secure;
using engine::Task;

namespace {

// Until a first login has succeeded, the stored "ClientTestversion" is no more than this.
constexpr int kLastTestVersion = 100;
constexpr int kSignInSeconds = 600;

// "IsGuestOnly" is stored when the request is made, before its outcome is known.
void RequestFirstLogin(NetCommon::LoginSubType subtype, const std::string& id) {
  Secure().Set("IsGuestOnly", subtype == NetCommon::LoginSubType::Guest ? "true" : "false");
  NetworkManager::Inst().RequestLogin(NetCommon::LoginType::First, subtype, id);
  engine::Analytics::FirstTime("FirstRequestLogin");
}

}  // namespace

// Each stage is awaited, so they run strictly in turn: the databases, a reachable network, then
// resources, login and the player's data.
Task TitleSceneMain::AwakCoroutine() {
  co_await EndOfFrame();
  co_await LoadEnd();
  co_await EndOfFrame();
  co_await CheckNetwork();
  co_await LoadEndTwo();
}

Task TitleSceneMain::LoadEnd() {
  co_await EndOfFrame();
  if (!DBMgr::Inst().Initialize()) Log::Error("DBMgr Initialize Fail ..");
  if (!FDBMgr::Inst().Initialize()) Log::Error("FDBMgr Initialize Fail ..");
  co_await EndOfFrame();
  // Loads one step at a time and gives two frames back after each. A failed step is logged and the
  // next one still runs.
  for (int step = 0; step < DBMgr::LoadStepCount; ++step) {
    if (!DBMgr::Inst().LoadDataBaseStep(step)) Log::Error("DBMgr LoadDataBase Fail ..");
    co_await EndOfFrame();
    co_await EndOfFrame();
  }
  co_await EndOfFrame();
}

Task TitleSceneMain::CheckNetwork() {
  // Has no limit: while the device is offline, the popup is asked for again every second and the
  // start-up goes no further.
  while (!engine::Device::IsReachable()) {
    NetworkManager::Inst().OpenIntroPopup(LanguageM::GetTextValue("네트워크확인"), false, false, true);
    co_await Seconds(1);
  }
  NetworkManager::Inst().GetHost();
  co_await engine::NextFrame();
}

Task TitleSceneMain::LoadEndTwo() {
  co_await ResourcesMgr::Inst().AsycLoad();
  co_await ServerLogin();
  co_await ServerLoginEnd();
  // Without a login IsLoadGame stays false, so a tap shows Loading but never leads to the fade.
  if (!NetworkManager::Inst().IsLogin) co_return;
  co_await ServerGetuserInfo();
  // Nothing is awaited between setting this flag and testing IsClick, so a tap is handled before
  // both or after both, and just one side calls FadeSoon.
  IsLoadGame = true;
  if (IsClick) FadeSoon();
}

Task TitleSceneMain::ServerLogin() {
  NetworkManager& network = NetworkManager::Inst();
  co_await PollUntil([&network] { return network.IsConnect; });
  // Must come before LoginWithStoredIdentity, which would otherwise work from the store as it was
  // before the wipe.
  if (Plain().Int("ClientTestversion") <= kLastTestVersion) PlayerMgr::Inst().WipeStore();
  if (!network.LoginWithStoredIdentity()) co_await FirstLogin();
  co_await EndOfFrame();
}

Task TitleSceneMain::FirstLogin() {
  using NetCommon::LoginSubType;
  // Clears an earlier choice, which would end the wait below at once.
  LoginClickReset();
  LoginWin->Active(true);
  co_await PollUntil([this] { return IsBtnClick; });
  if (IsClickGuest) {
    Plain().Set("IsAutoLogin", 0);
    co_return RequestFirstLogin(LoginSubType::Guest, "");
  }

  const PlayerMgr& player = PlayerMgr::Inst();
  // The count starts at 1, so this waits at most 599 times one second before it gives up on the
  // sign-in.
  for (int checks = 1; !player.IsGoogleLogin() && checks < kSignInSeconds; ++checks) co_await engine::RealSeconds(1);
  if (!player.IsGoogleLogin()) Plain().Set("IsAutoLogin", 0);
  // Being signed in is not enough: without a stored "GoogleLoginUID" the request goes out as a
  // guest's. That one carries the stored "AccountUID", while the guest button sends an empty id.
  if (player.IsGoogleLogin() && Secure().Has("GoogleLoginUID")) {
    RequestFirstLogin(LoginSubType::Google, Secure().Text("GoogleLoginUID"));
  } else {
    RequestFirstLogin(LoginSubType::Guest, Secure().Text("AccountUID"));
  }
}

Task TitleSceneMain::ServerLoginEnd() {
  NetworkManager& network = NetworkManager::Inst();
  co_await network.AwaitStartUpAnswer(network.IsLogin, "login");
  co_await EndOfFrame();
}

Task TitleSceneMain::ServerGetuserInfo() {
  NetworkManager& network = NetworkManager::Inst();
  network.RequestUserInfo();
  co_await network.AwaitStartUpAnswer(network.IsGetUserInfo, "request for the player's data");
  co_await EndOfFrame();
}

/*
 * Connects the player's state to the platform's games service for sign-in, the leaderboard and
 * achievements. Sign-in answers through a callback: GooglePlayInit starts it, and
 * FinishGoogleLogin opens a view that was waiting and stores the outcome. IsRankingClick,
 * IsAchieveClick and IsUsingGoogleLogin carry the reason for the sign-in across that gap. Scores
 * and achievements go out only while signed in; otherwise they are dropped, not queued.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/Settings.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_MenuWin.h"

namespace {

using enum GooglePlayeGameAchiveType;

constexpr std::string_view LeaderboardID = "Leaderboard.Stage";

struct ServiceAchievement {
  GooglePlayeGameAchiveType type;
  std::string_view id;
  std::array<int, 10> thresholds;  // each is worth 10 percent
};

constexpr ServiceAchievement AchievementArr[] = {
    {Stage, "Achievement.Stage", {50, 100, 200, 500, 1000, 1500, 2000, 3000, 4000, 5000}},
    {rebirth, "Achievement.Rebirths", {1, 5, 10, 20, 50, 100, 150, 200, 250, 300}},
    {itemcount, "Achievement.Items", {1, 5, 10, 20, 30, 40, 50, 60, 70, 800}},
    {evolve, "Achievement.Evolutions", {1, 5, 10, 20, 30, 50, 100, 150, 200, 250}},
    {Herocount, "Achievement.Heroes", {5, 10, 15, 20, 25, 30, 35, 40, 45, 50}},
    {Medal, "Achievement.Medals", {100, 1000, 10000, 50000, 100000, 500000, 1000000, 5000000, 10000000, 20000000}},
};

engine::GamesService& Service() {
  return engine::GamesService::Inst();
}

}  // namespace

bool PlayerMgr::IsGoogleLogin() const {
  return Service().IsSignedIn();
}

std::string PlayerMgr::GetUserGoogleId() const {
  return Service().PlayerId();
}

void PlayerMgr::GooglePlayInit(bool isusinglogin) {
  // With a session already open nothing starts, and IsUsingGoogleLogin keeps the value of the
  // sign-in that set it.
  if (IsGoogleLogin()) return;
  IsUsingGoogleLogin = isusinglogin;
  GoogleLogin();
}

void PlayerMgr::GoogleLogin() {
  Service().SignIn([](bool success) { Inst().FinishGoogleLogin(success); });
}

void PlayerMgr::FinishGoogleLogin(bool success) {
  if (success) {
    // ShowGoogleRanking asks for the sign-in state again, so it clears the flag once the view can
    // open.
    if (IsRankingClick) ShowGoogleRanking();
    if (IsAchieveClick) ShowGoogleAchevement();
    // The two views pass false to GooglePlayInit, so a sign-in made just to open one stores no id.
    if (IsUsingGoogleLogin) engine::Secure().Set("GoogleLoginUID", GetUserGoogleId());
  }
  engine::Plain().Set("IsAutoLogin", success);
  CheckAndSetGoogleBtnlabel();
}

void PlayerMgr::GoogleLogout() {
  if (!IsGoogleLogin()) return;
  Service().SignOut();
  CheckAndSetGoogleBtnlabel();
  AppReLoad();
}

void PlayerMgr::CheckAndSetGoogleBtnlabel() {
  if (const auto menu = ShownWindow<CGUI_MenuWin>()) menu->SetGoogleBtnLabel();
}

// A view that is asked for while signed out opens once the sign-in has succeeded.
void PlayerMgr::ShowGoogleRanking() {
  IsRankingClick = !IsGoogleLogin();
  if (IsRankingClick) {
    GooglePlayInit(false);
  } else {
    Service().ShowLeaderboards();
  }
}

void PlayerMgr::ShowGoogleAchevement() {
  IsAchieveClick = !IsGoogleLogin();
  if (IsAchieveClick) {
    GooglePlayInit(false);
  } else {
    Service().ShowAchievements();
  }
}

void PlayerMgr::SendGoogleStageRanking() {
  if (IsGoogleLogin()) Service().ReportScore(LeaderboardID, m_Max_Rebirth_Stage);
}

void PlayerMgr::SendGoogleAchievement(GooglePlayeGameAchiveType type, int value) {
  const auto achievement = std::ranges::find(AchievementArr, type, &ServiceAchievement::type);
  if (!IsGoogleLogin() || achievement == std::end(AchievementArr)) return;
  int percent = 0;
  for (int threshold : achievement->thresholds) {
    // The thresholds ascend, and every step up to the value is sent again on each call: 250 stages
    // pass 50, 100 and 200 and send 10, 20 and 30 percent. A value below the first threshold sends
    // nothing.
    if (value >= threshold) Service().ReportProgress(achievement->id, percent += 10);
  }
}

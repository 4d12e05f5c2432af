/*
 * Wires the menu's buttons to windows, popups and links, and carries out the logout. Buttons that
 * need nothing from the window call the free functions above; the rest are methods. A logout runs
 * across frames: OnClickGoogleLink asks, LogOutReload only raises IsclickLogout, and Update then
 * calls StepLogout until IsSignOutStarted is set. The achievement badge follows a flag in
 * PlayerMgr that the main display reads too.
 */
#include "ui/lobby/CGUI_MenuWin.h"

#include <algorithm>

#include "app/BuildSettings.h"
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/lobby/CGUI_AccountInfoWin.h"
#include "ui/lobby/CGUI_AccountSaveLoadWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/CGUI_MyInfoWin.h"
#include "ui/modes/CGUI_RankWin.h"
#include "ui/rewards/CGUI_AchieveWin.h"

namespace {

constexpr int kRankingStage = 1000;

bool IsLinked() {
  // Being linked means that an identifier is stored. It is a separate matter from IsGoogleLogin,
  // which tells whether the player is signed in now.
  return engine::Secure().Has("GoogleLoginUID");
}

void ShowComingSoon() {
  PlayerMgr::Inst().ShowNotice("Notice", "Coming soon");
}

// The title is passed on as it is, while the question is looked up by key. Declining closes the
// popup; the yes action has to see to that itself, as in AskToLinkAccount.
void Confirm(const std::string& title, std::string_view questionKey, Action yes) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen(title, LanguageM::GetTextValue(questionKey), yes, {&player, &PlayerMgr::ClosePopup}, false);
}

// The board is written in Korean only.
void OpenNoticeBoard() {
  // Goes by the language of the device, not by engine::Language(), which the main display uses for
  // its button skin.
  const bool korean = engine::Device::Language() == engine::SystemLanguage::Korean;
  if (!korean || BuildSettings::BoardLink().empty()) return ShowComingSoon();
  engine::Device::OpenLink(BuildSettings::BoardLink());
}

void OpenSaveLoad(bool save) {
  // One window serves both saving and loading, so the flag is set before it opens.
  PlayerMgr::Inst().isClickSave = save;
  OpenWindow<CGUI_AccountSaveLoadWin>();
}

void OpenRanking() {
  PlayerMgr& player = PlayerMgr::Inst();
  // The better of the two stages counts, so ranking stays open after a rebirth: a best of 1200
  // with a current stage of 5 still passes. Exactly 1000 is enough.
  if (std::max(player.MaxRebirthStage(), player.Stage()) >= kRankingStage) {
    OpenWindow<CGUI_RankWin>();
  } else {
    player.ShowNotice("dd", LanguageM::Format("1000스테이지개방", kRankingStage));
  }
}

void AskToLinkAccount() {
  Confirm("연동", "구글연동메시지", [] {
    PlayerMgr::Inst().ClosePopup();
    NetworkManager::Inst().AccountLink();
  });
}

void AskForReview() {
  Confirm("리뷰", "리뷰를 남겨주세요", {&PlayerMgr::Inst(), &PlayerMgr::OpenMarketReviewLink});
}

void RequestDeveloperGrant() {
  NetworkManager::Inst().RequestDevMoney();
  NetworkManager::Inst().RequestDevSendPost();
}

std::string SupportQuery() {
  const std::pair<std::string, std::string> fields[] = {
      {"gameCode", "vedan"},
      {"consultCn", ToText(PlayerMgr::Inst().GameID())},
      {"consultUserPinId", PlayerMgr::Inst().Nickname()},
      {"device", engine::Device::Model()},
      {"osType", "Android"},
      {"osVersion", engine::Device::SystemVersion()},
      {"gameVersion", std::string(BuildSettings::Version())},
  };
  std::vector<std::string> pairs;
  // Values are encoded because a nickname or device name may hold characters that split a query:
  // "A&B" becomes "A%26B". The keys are plain letters and go in unchanged.
  for (const auto& [key, value] : fields) pairs.push_back(key + "=" + engine::Device::PercentEncode(value));
  return Text::Join(pairs, "&");
}

}  // namespace

void CGUI_MenuWin::Init() {
  INGUIWin::Init();
  BindButtons();
  BindPanels();
  RegisterWindow<CGUI_RankWin>();
  RegisterWindow<CGUI_MyInfoWin>();
  RegisterWindow<CGUI_AccountSaveLoadWin>();
  RegisterWindow<CGUI_AccountInfoWin>();
}

void CGUI_MenuWin::BindButtons() {
  PlayerMgr* player = &PlayerMgr::Inst();
  OnClick("MenuWin_Quit_Btn", &CGUI_MenuWin::Close);
  OnClick("Menu_Block", &CGUI_MenuWin::Close);

  OnClick("Menu_Notice_Btn", [] { OpenNoticeBoard(); });
  OnClick("Menu_Achievement_Btn", &CGUI_MenuWin::OnClickAchievement);
  OnClick("Menu_Ranking_Btn", [] { OpenRanking(); });
  OnClick("Menu_GoogleAchievement_Btn", {player, &PlayerMgr::ShowGoogleAchevement});
  OnClick("Menu_GoogleRanking_Btn", {player, &PlayerMgr::ShowGoogleRanking});

  OnClick("Menu_MyInfo_Btn", [] { OpenWindow<CGUI_MyInfoWin>(); });
  OnClick("Menu_Acount_Btn", [] { OpenWindow<CGUI_AccountInfoWin>(); });
  OnClick("Menu_GoogleLink_Btn", &CGUI_MenuWin::OnClickGoogleLink);
  OnClick("Menu_SaveCode_Btn", [] { OpenSaveLoad(true); });
  OnClick("Menu_Load_Btn", [] { OpenSaveLoad(false); });
  OnClick("Menu_Save_Btn", [] { AskToLinkAccount(); });

  OnClick("Menu_Help_Btn", [] { ShowComingSoon(); });
  OnClick("Menu_ContactUs_Btn", &CGUI_MenuWin::OnClickMail);
  OnClick("Menu_Community_Btn", [] { ShowComingSoon(); });
  OnClick("Menu_ReView_Btn", [] { AskForReview(); });

  // A tester may add this one to the layout.
  if (MemWin->TryFind("Menu_Money_Btn")) OnClick("Menu_Money_Btn", [] { RequestDeveloperGrant(); });
}

void CGUI_MenuWin::Open() {
  INGUIWin::Open();
  // The badge and the sign-in state may have changed while the menu was closed, so both are read
  // anew on each opening.
  CheckNewIconActivity();
  SetGoogleBtnLabel();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_MenuWin::Close});
}

void CGUI_MenuWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_MenuWin::Close});
  // The badge on the menu button is brought up to date as the player returns to the main display.
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->CheckMenuNew();
  INGUIWin::Close();
}

void CGUI_MenuWin::Update() {
  // One step for each update once the player has agreed, and none after the final sign-out or
  // restart has begun.
  if (IsclickLogout && !IsSignOutStarted) StepLogout();
}

void CGUI_MenuWin::CheckNewIconActivity() {
  SetActiveAchieveNewIcon(PlayerMgr::Inst().isActiveAchieveNewIcon);
}

void CGUI_MenuWin::SetActiveAchieveNewIcon(bool active) {
  Show("Menu_Achievement_New", active);
}

void CGUI_MenuWin::OnClickAchievement() {
  // Hides the badge only; the flag in PlayerMgr is untouched, so the badge returns at the next
  // opening if the flag is still set.
  SetActiveAchieveNewIcon(false);
  OpenWindow<CGUI_AchieveWin>();
}

void CGUI_MenuWin::OnClickMail() {
  if (BuildSettings::SupportSite().empty()) return ShowComingSoon();
  engine::Device::OpenLink(Format("{0}/tarnwick/consult?{1}", BuildSettings::SupportSite(), SupportQuery()));
}

void CGUI_MenuWin::SetGoogleBtnLabel() {
  SetKey("Menu_GoogleLink_Label", PlayerMgr::Inst().IsGoogleLogin() ? "로그아웃" : "로그인");
  // The offer to link depends on the stored identifier, not on the sign-in, so a signed-in player
  // without a link still sees it.
  Show("Menu_Save_Btn", !IsLinked());
}

void CGUI_MenuWin::OnClickGoogleLink() {
  // Once a logout is confirmed, further clicks must not sign in again or ask a second time.
  if (IsclickLogout) return;
  PlayerMgr& player = PlayerMgr::Inst();
  if (!player.IsGoogleLogin()) return player.GooglePlayInit(false);

  std::string question = LanguageM::GetTextValue("재시작");
  // A player without a linked account gets an extra line in the question.
  if (!IsLinked()) question += "\n" + LanguageM::GetTextValue("게스트날림");
  player.SetPopupAndOpen("알림", question, {this, &CGUI_MenuWin::LogOutReload}, {this, &CGUI_MenuWin::LogOutBtnCancle},
                         false);
}

void CGUI_MenuWin::LogOutReload() {
  IsclickLogout = true;
  PlayerMgr::Inst().ClosePopup();
}

void CGUI_MenuWin::LogOutBtnCancle() {
  PlayerMgr::Inst().ClosePopup();
}

// Forgets one means of logging in each frame, and restarts once none is left.
void CGUI_MenuWin::StepLogout() {
  CNGUIManager::GetInstance().OpenNetLoading(false);
  // A missing setting counts as 1, so it is written as 0 before anything is deleted. Each return
  // ends the work of this frame: with both identifiers stored, frame one clears this setting, two
  // and three delete the identifiers, and frame four signs out.
  if (engine::Plain().Int("IsAutoLogin", 1) != 0) return engine::Plain().Set("IsAutoLogin", 0);
  for (const char* identifier : {"GoogleLoginUID", "AccountUID"}) {
    // An identifier that is absent is passed over without costing a frame.
    if (engine::Secure().Has(identifier)) return engine::Secure().Delete(identifier);
  }

  // Set before the calls below, so that Update does not start them again while they are under way.
  IsSignOutStarted = true;
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.IsGoogleLogin()) {
    player.GoogleLogout();
  } else {
    player.AppReLoad();
  }
}

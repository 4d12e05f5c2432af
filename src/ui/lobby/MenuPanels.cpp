// The panels that open over the menu: options, language, coupon, stage jump and the two notices.
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Text.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/lobby/CGUI_MenuWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"

namespace {

// A setting and its pair of toggles.
struct Option {
  std::string_view on;
  std::string_view off;
  // Getter and setter have the same name in PlayerMgr; the types of these two fields pick the
  // right overload in kOptions.
  bool (PlayerMgr::*get)() const;
  void (PlayerMgr::*set)(bool);
  SoundType pressSound;
};

constexpr Option kOptions[] = {
    {"EfxSound_On", "EfxSound_Off", &PlayerMgr::EfxSound, &PlayerMgr::EfxSound, SoundType::btn_Equip},
    {"BGM_On", "BGM_Off", &PlayerMgr::BGMSound, &PlayerMgr::BGMSound, SoundType::btn_Equip},
    {"Quality_High", "Quality_Low", &PlayerMgr::Quality, &PlayerMgr::Quality, SoundType::btn_Click},
    {"Frame_High", "Frame_Low", &PlayerMgr::Frame, &PlayerMgr::Frame, SoundType::btn_Click},
    {"Push_On", "Push_Off", &PlayerMgr::PushOnOff, &PlayerMgr::PushOnOff, SoundType::btn_Click},
};

// By the number of their toggle.
constexpr std::string_view kLanguages[] = {"ko",    "en",    "ja",    "zh-CHS", "zh-CHT", "fr", "de-DE",
                                           "ru-RU", "th-TH", "vi-VN", "it-IT",  "pt-PT",  "es", "id-ID"};
// The position of "en" in kLanguages, which has to change if the list is reordered.
constexpr int kEnglish = 1;

std::string OptionToggle(std::string_view choice) {
  // "BGM_On" gives "Menu_OptionPopup_BGM_On_Btn", so the names in kOptions must match the layout.
  return Format("Menu_OptionPopup_{0}_Btn", choice);
}

std::string LanguageToggle(int number) {
  // Numbers start at 0 and are positions in kLanguages: 2 is the toggle for "ja".
  return Format("Menu_Language_Btn_{0}", number);
}

int NumberOfLanguage(std::string_view code) {
  const auto language = std::ranges::find(kLanguages, code == "zh-CN" ? "zh-CHT" : code);
  // A language that is not offered selects the English toggle.
  return language == std::end(kLanguages) ? kEnglish : static_cast<int>(language - kLanguages);
}

void RedrawRebirthButton() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetRebirthBtnLanguage();
}

void ChooseLanguage(std::string_view code) {
  // Set before the redraws below, so that they run with the new language. The windows are
  // optional, and one that does not exist is skipped.
  engine::SetLanguage(code);
  engine::Secure().Set("LanguageCode", code);
  RedrawRebirthButton();
  if (const auto rebirth = Window<CGUI_RebirthWin>()) rebirth->ChangeIconInitialSkin();
}

// The stage counts as just reached by a win, so that it unlocks and reports all that a win would.
void JumpToStage(int number) {
  // Taken as it is; the caller makes sure that it is at least 1, and no upper limit is checked
  // here.
  PlayerMgr::Inst().Stage(number);
  StageMgr& stage = StageMgr::Inst();
  stage.Win = WinType::Win;
  // This also stops the automatic casts, as CalcuAutoMagicTime does nothing in this state.
  stage.State = StageState::None;
  const auto start = [] {
    StageMgr::Inst().NextStage(false, false);
    StageMgr::Inst().StageStart();
  };
  // The stage change is handed to the fade as a callback, with NextStage before StageStart.
  stage.FadeAction(start, false);
}

}  // namespace

// Every panel must be bound here before its button can open it, since Open and Close work on the
// root that Bind stores.
void CGUI_MenuWin::BindPanels() {
  BindOptions();

  Menu_Language_Popup.Bind(Find("Menu_Language_Popup"), {"Menu_Language_Quit_Btn", "Bg_Two"});
  OnClick("Menu_Language_Btn", &CGUI_MenuWin::OpenLanguagePopup);
  for (int number = 0; number < std::ssize(kLanguages); ++number) {
    // Captures the number by value, because the loop variable is gone by the time of a press.
    OnClick(LanguageToggle(number), [number] { ChooseLanguage(kLanguages[number]); });
  }

  Menu_Coupon_PopUp.Bind(Find("Menu_Coupon_PopUp"), {"Menu_Coupon_Cancle_Btn", "Menu_Coupon_Block"});
  OnClick("Menu_Coupon_Btn", &CGUI_MenuWin::OpenCouponPopup);
  OnClick("Menu_Coupon_Ok_Btn", &CGUI_MenuWin::OnClickCouponOk);

  Menu_StageJump_PopUp.Bind(Find("Menu_StageJump_PopUp"), {"Menu_StageJump_Cancle_Btn"});
  // Every way of closing this panel, by its cancel button, the back key or a successful jump,
  // closes the whole menu too. The check keeps Close from being called on a window that is no
  // longer shown.
  Menu_StageJump_PopUp.OnClosed = [this] {
    if (IsShown()) Close();
  };
  OnClick("Menu_StageJump_Ok_Btn", &CGUI_MenuWin::OnClickStageJumpOk);

  // Both notices have a "Cover"; Bind looks it up below the panel's own root, so the names do not
  // clash.
  Menu_ManageUserinfo_Popup.Bind(Find("Menu_ManageUserinfo_Popup"), {"Menu_ManageUserinfo_Popup_Quit_Btn", "Cover"});
  // Nothing has to be prepared for the notices, so their buttons open the panel directly.
  OnClick("Menu_ManageUserinfo_Btn", {&Menu_ManageUserinfo_Popup, &InnerPanel::Open});
  Menu_Policy_Popup.Bind(Find("Menu_Policy_Popup"), {"Menu_Policy_Popup_Quit_Btn", "Cover"});
  OnClick("Menu_Policy_Btn", {&Menu_Policy_Popup, &InnerPanel::Open});
}

void CGUI_MenuWin::BindOptions() {
  Menu_OptionPopup.Bind(Find("Menu_OptionPopup"), {"Menu_OptionPopup_Quit_Btn", "Menu_OptionPopup_Block"});
  OnClick("Menu_Option_Btn", &CGUI_MenuWin::OpenOptionPopup);
  for (const Option& option : kOptions) {
    // The reference stays valid after the loop, as it refers to an element of kOptions, which
    // lives as long as the program.
    OnClick(
        OptionToggle(option.on), [&option] { (PlayerMgr::Inst().*option.set)(true); }, option.pressSound);
    OnClick(
        OptionToggle(option.off), [&option] { (PlayerMgr::Inst().*option.set)(false); }, option.pressSound);
  }
}

void CGUI_MenuWin::OpenOptionPopup() {
  Menu_OptionPopup.Open();
  for (const Option& option : kOptions) {
    // Read from PlayerMgr at each opening, so the toggles show the settings in force. Only the
    // chosen toggle of a pair is turned on; nothing here turns its partner off.
    Find<engine::Toggle>(OptionToggle((PlayerMgr::Inst().*option.get)() ? option.on : option.off))->On(true);
  }
}

void CGUI_MenuWin::OpenLanguagePopup() {
  Menu_Language_Popup.Open();
  Find<engine::Toggle>(LanguageToggle(NumberOfLanguage(engine::Language())))->On(true);
  RedrawRebirthButton();
}

void CGUI_MenuWin::OpenCouponPopup() {
  Menu_Coupon_PopUp.Open();
}

void CGUI_MenuWin::OnClickCouponOk() {
  const std::string& code = Find<engine::TextInput>("Menu_Coupon_Code_Input")->Value();
  // Without a code there is only a notice: no request is sent and the panel stays open for another
  // try.
  if (code.empty()) return PlayerMgr::Inst().ShowNotice("쿠폰사용", LanguageM::GetTextValue("쿠폰_오류코드"));
  // The panel stays open after sending as well, and nothing here waits for the answer.
  NetworkManager::Inst().RequestCouponUsing(code);
}

void CGUI_MenuWin::OpenStageJumpPopup() {
  Menu_StageJump_PopUp.Open();
  // Cleared so that a number from an earlier visit cannot be confirmed by accident.
  Find<engine::TextInput>("Menu_StageJump_Code_Input")->Value("");
}

void CGUI_MenuWin::OnClickStageJumpOk() {
  const std::string& text = Find<engine::TextInput>("Menu_StageJump_Code_Input")->Value();
  if (text.empty()) return PlayerMgr::Inst().ShowNotice("dd", LanguageM::GetTextValue("값 입력 필요"));
  // Text that is not a number counts as 0, so "abc", "0" and "-3" all end at the next check,
  // without a notice and with the panel still open, while "250" goes on.
  const int stage = Text::ParseInt(text).value_or(0);
  if (stage < 1) return;
  JumpToStage(stage);
  // Comes after the jump, because closing this panel also closes the menu through OnClosed.
  Menu_StageJump_PopUp.Close();
}

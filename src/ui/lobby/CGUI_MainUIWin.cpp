/*
 * Runs the stage, profile and button part of the display and drives its other sections. Init wires
 * the buttons and prepares the skills, speed control, ticker and counters, which Update then
 * advances. SetStage and SetMainUIActiveFalse switch between the look of a normal stage and that
 * of a mode battle. Most of what is drawn is read from PlayerMgr, so the refresh methods must be
 * called again after a change there.
 */
#include "ui/lobby/CGUI_MainUIWin.h"

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "ui/heroes/CGUI_HeroCollectionWin.h"
#include "ui/items/CGUI_ItemCollectionWin.h"
#include "ui/items/CGUI_ItemWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"
#include "ui/lobby/CGUI_MenuWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"
#include "ui/rewards/CGUI_MailWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/shop/CGUI_EventShopWin.h"

namespace {

constexpr int kRebirthStage = 30;

bool InModeBattle() {
  const PlayerMgr& player = PlayerMgr::Inst();
  return player.IsDungeonCheck || player.IsPVPCheck || player.IsChallangeCheck;
}

bool CanBeReborn() {
  // Stage 30 itself is enough; at 29 OnClickRebirth shows the notice instead.
  return PlayerMgr::Inst().Stage() >= kRebirthStage;
}

std::string_view ProfilePicture(ElementalType element) {
  switch (element) {
    case ElementalType::Wind:
      return "chan_icon_wind";
    case ElementalType::Land:
      return "chan_icon_land";
    case ElementalType::Fire:
      return "chan_icon_fire";
    // Water shares this case with any value not listed, so there is a picture for every input.
    default:
      return "chan_icon_water";
  }
}

template <class T>
void OpenOutsideModeBattle() {
  if (!InModeBattle()) OpenWindow<T>();
}

void OpenRebirthWindow(RebirthWinType type) {
  // The type is set before opening, so the window already knows which of its forms to show.
  if (const auto window = Window<CGUI_RebirthWin>()) window->IsRebirth = type;
  OpenWindow<CGUI_RebirthWin>();
}

void OnClickProfile() {
  if (!InModeBattle()) OpenRebirthWindow(RebirthWinType::Info);
}

void OnClickRebirth() {
  if (CanBeReborn()) return OpenRebirthWindow(RebirthWinType::Rebirth);
  PlayerMgr::Inst().ShowNotice("환생", LanguageM::Format("환생안내팝업", kRebirthStage));
}

// The first match wins, so a mode window that is shown takes precedence over the help of the
// current tab. During a PVP battle the button does nothing.
void OnClickHelp() {
  if (PlayerMgr::Inst().IsPVPCheck) return;
  if (ShownWindow<CGUI_PVPWin>()) return ShowHelp(HelpPageType::PVP);
  if (ShownWindow<CGUI_DungeonWin>()) return ShowHelp(HelpPageType::Dungeon);
  if (ShownWindow<CGUI_ItemWin>()) return ShowHelp(HelpPageType::Item);
  if (const auto tabs = Window<CGUI_BottomWin>()) return tabs->ShowTabHelp();
  OpenWindow<CGUI_HelpWin>();
}

}  // namespace

void CGUI_MainUIWin::Init() {
  INGUIWin::Init();
  RegisterWindow<CGUI_ItemCollectionWin>();
  RegisterWindow<CGUI_HeroCollectionWin>();
  // Event_Sprite here and EventShop_Btn in BindButtons must be found before Open or Update runs,
  // because both are used there without a check.
  Event_Sprite = Find("Event_Sprite");
  BindButtons();
  SetSkillObj();
  InitSpeedControl();
  SetRebirthBtnLanguage();
  SetProfileData();
  ShowZoom();
  InitDisplay();
  InitCounters();
  RestoreBadges();
}

void CGUI_MainUIWin::BindButtons() {
  OnClick("HelpPageBtn", OnClickHelp);
  OnClick("Rebirth_Btn", OnClickRebirth);
  OnClick("ProfileSprite", OnClickProfile);
  OnClick("Mail_Btn", OpenOutsideModeBattle<CGUI_MailWin>);
  OnClick("Menu_Btn", OpenOutsideModeBattle<CGUI_MenuWin>);
  OnClick("Camera_Off", &CGUI_MainUIWin::OnClickCamera);
  OnClick("Camera_On", &CGUI_MainUIWin::OnClickCamera);
  EventShop_Btn = OnClick("EventShop_Btn", OpenWindow<CGUI_EventShopWin>);
}

void CGUI_MainUIWin::RestoreBadges() {
  // Any stored text other than "True" counts as no new mail. Writing the result back leaves one of
  // the two known texts in the settings.
  const bool isNewMail = engine::Secure().Text("isNewMail") == "True";
  engine::Secure().Set("isNewMail", std::string(isNewMail ? "True" : "False"));
  SetMailNewImgActive(isNewMail);
  CheckMenuNew();
}

void CGUI_MainUIWin::Open() {
  INGUIWin::Open();
  ShowRunningEvent();
}

void CGUI_MainUIWin::Update() {
  UpdateSkills();
  XTimeUpdate();
  DisplayUpdate();
  CalcuAutoMagicTime();
  // Repeated on each update, so showing the button elsewhere lasts only until the next one.
  EventShop_Btn->Active(false);
  // Keeps the cooldown of the bonus game going while its window exists but is hidden.
  if (const auto games = Window<CGUI_BonusGameWin>(); games && !games->IsShown()) games->CalcuCooltime();
  HideEndedEvent();
}

void CGUI_MainUIWin::SetStage(const std::string& stagecount) {
  ShowStageParts(true);
  // SetMainUIActiveFalse turned the event icon off, so it is brought back here, but only if the
  // event is active.
  ShowRunningEvent();
  SetText("Stage Count Label", stagecount);
}

void CGUI_MainUIWin::SetMainUIActiveFalse() {
  ShowStageParts(false);
  SettingEventIcon(false);
}

void CGUI_MainUIWin::ShowStageParts(bool shown) {
  for (const auto* part : {"MultiplySpeed_Camera_Group", "Stage_Label", "Stage Count Label", "Rebirth_Btn"}) {
    Show(part, shown);
  }
}

void CGUI_MainUIWin::SetProfileData() {
  const PlayerMgr& player = PlayerMgr::Inst();
  SetSprite("ProfileSprite", ProfilePicture(player.RebirthElemental));
  SetText("ProfileLevelCount", ToText(player.RebirthLevel()));
  // The group stays hidden until the first rebirth level, though its picture and number are set
  // anyway.
  Show("ProfileGroup", player.RebirthLevel() != 0);
}

void CGUI_MainUIWin::RefreshRebirthBtnAni() {
  // Only the look changes: the button can still be clicked when "off" and then explains the stage
  // needed. It uses the same test as OnClickRebirth, so the two agree.
  Find<engine::Skeleton>("Rebirth_Btn")->Animation(CanBeReborn() ? "on" : "off");
}

void CGUI_MainUIWin::SetRebirthBtnLanguage() {
  // Every language but Korean uses the English skin.
  Find<engine::Skeleton>("Rebirth_Btn")->Skin(engine::Language() == "ko" ? "kor" : "eng");
}

void CGUI_MainUIWin::SettingEventIcon(bool active) {
  Event_Sprite->Active(active);
}

// Only ever turns the icon on; HideEndedEvent is its counterpart and only turns it off.
void CGUI_MainUIWin::ShowRunningEvent() {
  if (EventManager::Inst().CheckActivateEvent(EventManager::RebirthMedal)) SettingEventIcon(true);
}

void CGUI_MainUIWin::HideEndedEvent() {
  const EventManager::strEvent* event = EventManager::Inst().Find(EventManager::RebirthMedal);
  // The end is exclusive: the icon goes off when GameTime reaches endPeriod. Without an entry for
  // the event the icon is left as it is.
  if (event && event->endPeriod <= PlayerMgr::Inst().GameTime) SettingEventIcon(false);
}

void CGUI_MainUIWin::SetMailNewImgActive(bool active) {
  Show("Mail_Btn_New", active);
}

void CGUI_MainUIWin::SetMenuNewImgActive(bool active) {
  Show("Menu_Btn_New", active);
}

void CGUI_MainUIWin::CheckMenuNew() {
  SetMenuNewImgActive(PlayerMgr::Inst().isActiveAchieveNewIcon);
}

void CGUI_MainUIWin::ShowZoom() {
  const bool zoomed = PlayerMgr::Inst().NowZoomState == CameraZoomState::On;
  // Exactly one of the two buttons is shown, and both lead to OnClickCamera, so a click always
  // means the other state.
  Show("Camera_Off", !zoomed);
  Show("Camera_On", zoomed);
}

void CGUI_MainUIWin::OnClickCamera() {
  // A reference, so the flip is stored in PlayerMgr before ShowZoom reads it back.
  CameraZoomState& state = PlayerMgr::Inst().NowZoomState;
  state = state == CameraZoomState::On ? CameraZoomState::Off : CameraZoomState::On;
  ShowZoom();
  CameraMgr::Inst().SetZoom(state == CameraZoomState::On);
}

/*
 * Wires the adventure window's buttons and moves it between three phases: choosing a party, a run
 * under way, and a finished run waiting to be acknowledged. The phase lives in AdventureManager as
 * Adventure_State and isCompleteAdv, and SettingWndByAdvState redraws the window from these two,
 * so it has to follow a change of either. The start button leads through a check of the party to a
 * network request, and StartAdventure switches the window to the run.
 */
#include "ui/modes/CGUI_AdventureWin.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "core/Constant.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/common/Shortage.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"

// 3725 seconds give 1:02:05 and 125 seconds give 00:02:05: hours are padded only when they are
// zero.
std::string AdventureClockText(int seconds) {
  const int hours = seconds / 3600;
  return Format("{0}:{1}:{2}", hours > 0 ? ToText(hours) : "00", ToPadded(seconds / 60 % 60, 2),
                ToPadded(seconds % 60, 2));
}

void CGUI_AdventureWin::Init() {
  INGUIWin::Init();
  Remain_Time = Find<engine::Label>("Remain_Time");
  SetText("Booster_Buy_Popup/Dia_Label", ToText(Constant::AdventureBoosterPrice));

  constexpr SoundType kPress = SoundType::btn_adventure;
  OnClick("MainFrame/Close_Btn", &CGUI_AdventureWin::Close);
  OnClick(
      "Help_Btn", [] { ShowHelp(HelpPageType::Adventure); }, kPress);
  OnClick("Adventure_Start_Btn", &CGUI_AdventureWin::OnClickAdventureStartBtn, SoundType::btn_adventure_start);
  OnClick("Booster_Btn", &CGUI_AdventureWin::OnClickBoosterBtn, kPress);
  OnClick("Booster_Buy_Popup/Buy_Btn", &CGUI_AdventureWin::OnClickBoosterBuy, kPress);
  OnClick("Booster_Buy_Popup/Cancel_Btn", &CGUI_AdventureWin::CloseBoosterBuyPopUp, kPress);
  OnClick("Complete_Check_Btn", &CGUI_AdventureWin::OnClickCompletePopUpBtn, kPress);
  // Fills the slots from AdventureManager and looks the heroes up in PlayerMgr, so both need their
  // data before Init.
  BindParty();
}

void CGUI_AdventureWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_AdventureWin::Close});
  ShowParty();
  SettingWndByAdvState();
  // A finished run leaves the clock blank, and RefreshBooster would write a run's length into it.
  if (!AdventureManager::Inst().isCompleteAdv) RefreshBooster();

  // The game's set-up opens the window once, only to prepare it.
  if (!std::exchange(isFirstOpen, true)) return Close();
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->AdventureNewOnOff(false);
}

void CGUI_AdventureWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AdventureWin::Close});
  INGUIWin::Close();
}

void CGUI_AdventureWin::SetLocalizing() {
  // A hidden window can be skipped, because Open draws the same texts again.
  if (!IsShown()) return;
  SettingStatus();
  SettingWndByAdvState();
}

void CGUI_AdventureWin::SettingWndByAdvState() {
  AdventureManager& adventure = AdventureManager::Inst();
  Show("Complete_Label", adventure.isCompleteAdv);
  // Checked before the state, so a finished run wins whatever the state says. The log and figure
  // groups are left as they are, which keeps the log readable after the run.
  if (adventure.isCompleteAdv) {
    ShowPhase("모험 잔여 시간", "모험다음준비");
    Remain_Time->Text("");
    // The boosters do not carry over to the next run.
    adventure.Adventure_Booster_Cnt = 0;
    return;
  }

  const bool running = adventure.Adventure_State == AdventureState::Running;
  Show("Log_Group", running);
  Show("Stat_Group", !running);
  if (running) {
    ShowPhase("모험 잔여 시간", "진행중");
    SettingLogScroll();
  } else {
    ShowPhase("모험예정시간", "");
    RefreshBooster();
  }
}

// Without a `readyKey` the button starts a run.
void CGUI_AdventureWin::ShowPhase(std::string_view timeKey, std::string readyKey) {
  SetText("Remain_Time_Tltle", Format("***{0}***", LanguageM::GetTextValue(timeKey)));
  SetText("Adventure_Start_Btn_Label", readyKey.empty() ? "START" : "");
  // Gray marks the running phase, in which a click on the button is ignored.
  SetSprite("Adventure_Start_Btn", readyKey == "진행중" ? "btn_gray" : "btn_yellow");
  SetText("Adventure_Start_Btn_Ready_Label", LanguageM::GetTextValue(readyKey));
}

// The button's effect depends on the phase. After a finished run the first click merely returns to
// choosing a party, and a second one is needed to start.
void CGUI_AdventureWin::OnClickAdventureStartBtn() {
  AdventureManager& adventure = AdventureManager::Inst();
  if (adventure.Adventure_State == AdventureState::Running) return;
  if (adventure.isCompleteAdv) {
    adventure.Adventure_State = AdventureState::Idle;
    adventure.isCompleteAdv = false;
    adventure.Adventure_Booster_Cnt = 0;
    return SettingWndByAdvState();
  }

  PlayerMgr& player = PlayerMgr::Inst();
  const int members = Count(PartyUids());
  if (members == 0) {
    player.ShowNotice("모험", LanguageM::GetTextValue("모험영웅최소선택"));
  } else if (members < AdventureRun::kPartySize) {
    // A party with empty slots may go, but the player has to confirm it.
    player.SetPopupAndOpen("모험", LanguageM::Format("모험출발메시지", members),
                           {this, &CGUI_AdventureWin::OnClickSelectHeroCntCheckOk}, {&player, &PlayerMgr::ClosePopup},
                           false);
  } else {
    OnClickSelectHeroCntCheckOk();
  }
}

// Sends the party with the total that SettingStatus last worked out. The state stays unchanged
// here; StartAdventure sets it.
void CGUI_AdventureWin::OnClickSelectHeroCntCheckOk() {
  PlayerMgr::Inst().ClosePopup();
  NetworkManager::Inst().RequestStartAdventure(PartyUids(), Stat_Total_Value);
}

void CGUI_AdventureWin::StartAdventure() {
  if (!MemInit) return;
  // Moves the heroes up over empty slots, so the walkers and the later reward view use the
  // closed-up order.
  SetParty(PartyUids());
  CreateCharSpineAni();
  // The count and the state both have to be set before SettingWndByAdvState: the log keeps the
  // higher count, so an old one would show events too early, and the state decides whether the log
  // appears at all.
  Log_Count = 0;
  AdventureManager::Inst().Adventure_State = AdventureState::Running;
  Show("Booster_Cover");
  SettingWndByAdvState();
}

void CGUI_AdventureWin::RefreshBooster() {
  if (!MemInit) return;
  const AdventureManager& adventure = AdventureManager::Inst();
  SetText("Booster_Count", Format("({0}/{1})", adventure.Adventure_Booster_Cnt, Constant::AdventureMaxBooster));
  // The length a run has with the present boosters, not the time left; during a run, Update writes
  // the time left over it.
  Remain_Time->Text(AdventureClockText(AdventureRun::Seconds(adventure.Adventure_Booster_Cnt)));
  Show("Booster_Cover", adventure.Adventure_State == AdventureState::Running);
}

void CGUI_AdventureWin::OnClickBoosterBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  // The limit is checked before the price, so a player at the limit is not told to get jewels.
  if (AdventureManager::Inst().Adventure_Booster_Cnt >= Constant::AdventureMaxBooster) {
    player.ShowNotice("모험부스터", LanguageM::GetTextValue("모험부스터구매실패"));
  } else if (player.Dia() < Constant::AdventureBoosterPrice) {
    ShowJewelShortage("모험부스터");
  } else {
    Show("Booster_Buy_Popup");
    player.AddBackEvent({this, &CGUI_AdventureWin::CloseBoosterBuyPopUp});
  }
}

void CGUI_AdventureWin::OnClickBoosterBuy() {
  // The booster count is not raised here; this just asks the server for the purchase.
  NetworkManager::Inst().RequestBoosterAdventure();
  CloseBoosterBuyPopUp();
}

void CGUI_AdventureWin::CloseBoosterBuyPopUp() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_AdventureWin::CloseBoosterBuyPopUp});
  Hide("Booster_Buy_Popup");
}

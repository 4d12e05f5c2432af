/*
 * Draws the rebirth offer or the record, and carries a rebirth from the question to the server's
 * answer. A confirmed rebirth raises PlayerMgr's IsProgressRebirth, rings the bell and sends the
 * request when the ring is over; the answer arrives at RebirthBellComplete, a failure at
 * FailRebirth. While the flag is up, the quit buttons and further requests are ignored. Update
 * also redraws the offer when the medal event starts or runs out.
 */
#include "ui/rewards/CGUI_RebirthWin.h"

#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "battle/Field.h"
#include "core/Util.h"
#include "data/RebirthRules.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/common/Countdown.h"
#include "ui/common/Shortage.h"

namespace {

constexpr float kRingingSeconds = 1.5f;
constexpr Color kAffordable = Color::Hex(0xffeb04);
constexpr Color kTooDear = Color::Hex(0xff3b3b);

// The x of the reward's figures, for one, two and three of them side by side.
constexpr float kFigureX[3][3] = {{0}, {-28.7f, 63.3f}, {-92, 0, 109.5f}};

}  // namespace

void CGUI_RebirthWin::Init() {
  INGUIWin::Init();
  for (const char* closer : {"Rebirth_Win_Quit_Btn", "Rebirth_Alpha_Bg", "Rebirth_NowInfoGroup_QuitBtn",
                             "Rebirth_NowInfoGroupPopup_Alpha"}) {
    OnClick(closer, &CGUI_RebirthWin::OnClickQuitBtn);
  }
  OnClick("Rebirth_Btn", &CGUI_RebirthWin::OnClickRebirth);
  OnClick("Rebirth_Double_Btn", &CGUI_RebirthWin::OnClickRebirthDouble);
  OnClick("Rebirth_NowInfoGroup_ChangeElemental_Btn", &CGUI_RebirthWin::OnClickChangeElementalBtn);
  SetText("Rebirth_Double_Dia_Label", ToText(Rules::kDoubleRebirthJewels));
  SetText("Element_Price", ToText(Rules::kElementChangeJewels));
  ChangeIconInitialSkin();
  PlayBell("idle", true);
}

void CGUI_RebirthWin::SetLocalizing() {
  ChangeIconInitialSkin();
}

void CGUI_RebirthWin::ChangeIconInitialSkin() {
  // Every language other than Korean gets the English skin.
  Find<engine::Skeleton>("Rebirth_Icon")->Skin(engine::Language() == "ko" ? "kor" : "eng");
}

void CGUI_RebirthWin::PlayBell(std::string_view animation, bool loop) {
  const auto bell = Find<engine::Skeleton>("Rebirth_Icon");
  bell->Restart(animation, loop);
  // The handler does not look at the event's name, so each event of whichever animation is playing
  // makes the sound.
  bell->OnEvent([](const std::string&) { SoundMgr::Inst().PlayOneShot(SoundType::rebirth_bell); });
}

void CGUI_RebirthWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_RebirthWin::Close});
  IsChange = false;
  SettingWnd();
}

void CGUI_RebirthWin::Close() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.RemoveBack({this, &CGUI_RebirthWin::Close});
  IsChange = false;
  m_RevealTime.reset();
  // A reference, so the assignment below changes the stage itself. A battle resting at None is set
  // going again, unless a dungeon, PVP or challenge is on; other states stay untouched.
  StageState& battle = StageMgr::Inst().State;
  const bool inMode = player.IsDungeonCheck || player.IsPVPCheck || player.IsChallangeCheck;
  if (battle == StageState::None && !inMode) battle = StageState::Start;
  INGUIWin::Close();
}

void CGUI_RebirthWin::OnClickQuitBtn() {
  if (!PlayerMgr::Inst().IsProgressRebirth) Close();
}

void CGUI_RebirthWin::Update() {
  if (m_RevealTime) UpdateReveal();
  if (EventManager::Inst().CheckActivateEvent(EventManager::RebirthMedal)) UpdateEvent();
}

void CGUI_RebirthWin::UpdateEvent() {
  // A hidden event group means that the offer was drawn before the event began. The redraw shows
  // the group, which keeps this from repeating on each frame.
  if (IsRebirth == RebirthWinType::Rebirth && !Find("Rebirth_PopupGroup_Event")->Active()) SettingWnd();

  EventManager& events = EventManager::Inst();
  const EventManager::strEvent* event = events.Find(EventManager::RebirthMedal);
  if (!event) return;
  const TimeSpan left = event->endPeriod - PlayerMgr::Inst().GameTime;
  if (left.Ticks() > 0) return SetText("Event_Time", CountdownText(left));

  events.EndEvent(EventManager::RebirthMedal);
  events.dictEvent.erase(EventManager::RebirthMedal);
  // Comes after the event is removed, because ShowReward asks EventManager again and must no
  // longer find it.
  SettingWnd();
}

void CGUI_RebirthWin::SettingWnd() {
  const bool offer = IsRebirth == RebirthWinType::Rebirth;
  Show("Rebirth_PopupGroup", offer);
  Show("Rebirth_NowInfoGroup", !offer);
  // kAllLines is the count of the lines before it, so the record shows real values at once,
  // without the reveal.
  offer ? ShowOffer() : ShowRecord(kAllLines);
}

void CGUI_RebirthWin::ShowOffer() {
  field::Freeze();
  const PlayerMgr& player = PlayerMgr::Inst();

  ShowReward();
  const int level = Rules::RebirthLevelAfter(player.RebirthLevel(), player.Stage());
  SetText("Rebirth_GroupLevel_Label", LanguageM::Format("환생시그룹레벨", level));
  // The colour is only a hint; AskForRebirth tests the jewels again when the button is pressed.
  Find<engine::Label>("Rebirth_Double_Dia_Label")->Tint =
      player.Dia() >= Rules::kDoubleRebirthJewels ? kAffordable : kTooDear;
}

void CGUI_RebirthWin::ShowReward() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const EventManager& events = EventManager::Inst();
  const BigInteger honor = player.RevivalHonor();
  const BigInteger bonus =
      Rules::RebirthBonusMedals(honor, player.RebirthLevel(), player.IncreaseMedal(), player.Item_Increase_Medalbuff);
  const EventManager::strEvent* event =
      events.CheckActivateEvent(EventManager::RebirthMedal) ? events.Find(EventManager::RebirthMedal) : nullptr;

  // Honor is always in the list, so it holds one to three figures and size() - 1 is a valid row of
  // kFigureX.
  std::vector<std::pair<std::string_view, std::string>> figures = {
      {"Rebirth_PopupGroup_Reword_Label", Util::ParseString(honor)}};
  if (bonus > 0) figures.emplace_back("Rebirth_PopupGroup_Reword_Plus_Label", "+ " + Util::ParseString(bonus));
  if (event) {
    // The event works on honor and bonus together: 100 and 20 medals go in as 120.
    const BigInteger extra = Rules::RebirthEventMedals(honor + bonus, event->eventValue);
    figures.emplace_back("Event_Medal_Value", "+" + Util::ParseString(extra));
  }

  Show("Rebirth_PopupGroup_Event", event != nullptr);
  // Blanked first, because the loop writes only the figures in the list and a previous drawing may
  // have left a bonus here.
  SetText("Rebirth_PopupGroup_Reword_Plus_Label", "");
  for (size_t place = 0; const auto& [label, text] : figures) {
    SetText(label, text);
    // Places follow the figures present. The event's value stands at 63.3 when there is no bonus,
    // and at 109.5 when there is one.
    Find(label)->LocalPosition({kFigureX[figures.size() - 1][place++], 0, 0});
  }
}

void CGUI_RebirthWin::OnClickRebirth() {
  AskForRebirth(false);
}

void CGUI_RebirthWin::OnClickRebirthDouble() {
  AskForRebirth(true);
}

void CGUI_RebirthWin::AskForRebirth(bool doubled) {
  PlayerMgr& player = PlayerMgr::Inst();
  // A rebirth already under way wins over everything else, so a second press brings up neither the
  // question nor the shortage notice.
  if (player.IsProgressRebirth) return;
  const std::string title = LanguageM::GetTextValue("환생");
  if (doubled && player.Dia() < Rules::kDoubleRebirthJewels) return ShowJewelShortage(title);
  player.SetPopupAndOpen(
      title, LanguageM::GetTextValue("환생하시겠습니까?"), [this, doubled] { Rebirth(doubled); },
      {&player, &PlayerMgr::ClosePopup}, false);
}

// The bell rings before the request goes out, and from here on the window takes no more taps.
void CGUI_RebirthWin::Rebirth(bool doubled) {
  // Raised before the ring starts, so that presses during the ring are turned away too.
  PlayerMgr::Inst().IsProgressRebirth = true;
  PlayerMgr::Inst().ClosePopup();
  PlayBell("action", false);
  const auto send = [this, doubled] {
    NetworkManager& network = NetworkManager::Inst();
    // Tested after the ring, since the connection may drop while it lasts. FailRebirth then lowers
    // the flag, without which the quit buttons would stay dead.
    if (!network.IsConnect || network.IsReconnectIng) return FailRebirth();
    network.RequestRebirth(PlayerMgr::Inst().Stage(), doubled);
  };
  // The tween is kept so that FailRebirth can cancel a request that has not gone out yet.
  m_Ringing = engine::Tween::Delay(MemWin, kRingingSeconds, send).RealTime();
}

// Hands the answer on to PlayerMgr and, unlike FailRebirth, does not touch IsProgressRebirth
// itself.
void CGUI_RebirthWin::RebirthBellComplete(const NetCommon::ResponseRevival& answer) {
  PlayBell("idle", true);
  PlayerMgr::Inst().ReBirth(answer);
}

void CGUI_RebirthWin::FailRebirth() {
  m_Ringing.Cancel();
  PlayerMgr::Inst().IsProgressRebirth = false;
  PlayBell("idle", true);
}

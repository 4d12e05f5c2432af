/*
 * Shows one typed hint line, spoken by one of two figures, in a window that runs on real time.
 * NowState must be set before Open: it picks the figure to animate, and SetText then picks the
 * line, the name and the frame from it. Both figures report finished animations to OnComplete,
 * which either starts the title character's talk again or, after a recognised talk, starts the
 * timer that closes the window. The quit area, the back event and that timer all end in Close,
 * which resets the state for the next hint.
 */
#include "tutorial/CGUI_VedanTextPopupWin.h"

#include <algorithm>
#include <array>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"

namespace {

// The two names are keys for LanguageM::GetTextValue, not shown text, so translating them here
// would change the lookup.
constexpr std::string_view kTitleCharacter = "베단";
constexpr std::string_view kGuardian = "바람의 수호자";
constexpr std::string_view kTitleTalk = "talk";
// Has to stay one of the names in IsTalkEnd, or the end of the guardian's talk would no longer
// start the close timer.
constexpr std::string_view kGuardianTalk = "normal_talk";
// Shown as it stands: a state without a hint of its own.
constexpr std::string_view kNoHint = "정보 없음";

// The text keys of the title character's hints, from TalkState::Rebirth to TalkState::Hero.
constexpr std::array<std::string_view, 8> kHintKeys = {
    "TalkState Rebirth", "TalkState StageBoss", "TalkState DailyQuest", "TalkState Dungeon",
    "TalkState Magic",   "TalkState Shop",      "TalkState Item",       "TalkState UpgradeHero"};

bool IsGuardian(TalkState state) {
  return state == TalkState::Stage10 || state == TalkState::Stage50;
}

// Compares whole names: "normal_talk" counts as an end, while the title character's "talk" does
// not and is played again instead.
bool IsTalkEnd(const std::string& animation) {
  constexpr std::array<std::string_view, 4> kTalks = {"angry_talk", "happy_talk", "normal_talk", "sad_talk"};
  return std::ranges::find(kTalks, animation) != kTalks.end();
}

}  // namespace

void CGUI_VedanTextPopupWin::Init() {
  INGUIWin::Init();
  VedanTextPopup_Quit_Area = OnClick("VedanTextPopup_Quit_Area", &CGUI_VedanTextPopupWin::OnClickQuitBtn);
  engine::Listener::Of(VedanTextPopup_Quit_Area).OnPress = SoundMgr::PlayClickSoundForBtn;

  Vedan_Figure = Find<engine::Skeleton>("Vedan_Figure");
  Vedan_Figure->Restart();
  Vedan_Figure->RealTime = true;
  Vedan_Figure->Owner().Active(false);

  VedanTextPopup_Name_Label = Find<engine::Label>("TextGroup/VedanTextPopup_Name_Label");
  VedanTextPopup_Text_Label = Find<engine::Label>("TextGroup/VedanTextPopup_Text_Label");
  VedanTextPopup_TextEffect = VedanTextPopup_Text_Label->Owner().Require<engine::Typewriter>();
  // Multiplies whatever speed the widget came with, so Init must run once for each widget: 20
  // characters a second become 40, and a second run would make them 80.
  VedanTextPopup_TextEffect->CharactersPerSecond *= 2;
  VedanTextPopup_Text_Left_Frame = Find("TextGroup/VedanTextPopup_Text_Frame");
  VedanTextPopup_Text_Right_Frame = Find("TextGroup/VedanTextPopup_Text_Right_Frame");
  VedanTextPopup_Text_Left_Frame->Active(false);
  VedanTextPopup_Text_Right_Frame->Active(false);

  const Ref<engine::Skeleton> cursor =
      Find<engine::Skeleton>("VedanTextPopup_Cursor_Group/VedanTextPopup_Skill_Cursor");
  cursor->RealTime = true;
  VedanTextPopup_Skill_Cursor = &cursor->Owner();

  GodOfWind_Figure = Find<engine::Skeleton>("GodOfWind_Figure");
  GodOfWind_Figure->Restart("normal_idle", true);
  // Set after Restart, because restarting a skeleton drops its mirroring.
  GodOfWind_Figure->FlipX = true;
  GodOfWind_Figure->RealTime = true;
}

void CGUI_VedanTextPopupWin::Open() {
  // A hint asked for during a lesson is lost: it has been stored as shown already.
  if (NowState == TalkState::None || CNGUIManager::GetInstance().IsCheckAtOpen(CGUI_TutorialWin::kName)) return;
  Vedan_Figure->Owner().Active(true);
  INGUIWin::Open();
  if (IsGuardian(NowState)) {
    GodOfWind_Figure->Animation(kGuardianTalk);
  } else {
    Vedan_Figure->Animation(kTitleTalk);
  }
  SetText();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_VedanTextPopupWin::Close});
  // Old handlers go first, so that a finished animation never reaches OnComplete twice. One
  // handler serves both figures, which is why it goes by the animation's name.
  for (const Ref<engine::Skeleton>& figure : {GodOfWind_Figure, Vedan_Figure}) {
    Detach(figure);
    figure->OnComplete([this](const std::string& animation) { OnComplete(animation); });
  }
}

void CGUI_VedanTextPopupWin::SetText() {
  // Close leaves the cursor as it is, so each hint starts by hiding it; the Stage10 branch alone
  // shows it again.
  VedanTextPopup_Skill_Cursor->Active(false);
  // Turns the state into an index: Rebirth gives 0 and "TalkState Rebirth", and the state 7 places
  // later gives "TalkState UpgradeHero". The eight states must stay consecutive and in the order
  // of kHintKeys, with the guardian's states outside that range, since this index is tested first.
  const int hint = static_cast<int>(NowState) - static_cast<int>(TalkState::Rebirth);
  if (HasIndex(kHintKeys, hint)) {
    ShowTitleCharacter(std::string(kHintKeys[hint]));
  } else if (NowState == TalkState::Stage10) {
    ShowGuardian("TalkState 10stage");
    VedanTextPopup_Skill_Cursor->Active(true);
    VedanTextPopup_Name_Label->Text(LanguageM::GetTextValue(kGuardian));
  } else if (NowState == TalkState::Stage50) {
    // The guardian goes on under the name that the last hint gave.
    ShowGuardian("TalkState 50stage");
  } else {
    VedanTextPopup_Text_Label->Text(std::string(kNoHint));
  }
  if (HasIndex(kHintKeys, hint) || IsGuardian(NowState)) {
    VedanTextPopup_Text_Right_Frame->Active(true);
    VedanTextPopup_Text_Left_Frame->Active(false);
  }
  VedanTextPopup_TextEffect->Restart();
}

void CGUI_VedanTextPopupWin::ShowTitleCharacter(const std::string& textKey) {
  Vedan_Figure->Owner().Active(true);
  VedanTextPopup_Text_Label->Text(LanguageM::GetTextValue(textKey));
  VedanTextPopup_Name_Label->Text(LanguageM::GetTextValue(kTitleCharacter));
}

void CGUI_VedanTextPopupWin::ShowGuardian(const std::string& textKey) {
  GodOfWind_Figure->Owner().Active(true);
  VedanTextPopup_Text_Label->Text(LanguageM::GetTextValue(textKey));
}

void CGUI_VedanTextPopupWin::OnClickQuitBtn() {
  if (VedanTextPopup_TextEffect->IsTyping()) {
    VedanTextPopup_TextEffect->Finish();
  } else {
    Close();
  }
}

void CGUI_VedanTextPopupWin::OnComplete(const std::string& animation) {
  // One timer per hint: without this check a further finished talk would start a second timer and
  // overwrite the handle that Close cancels.
  if (IsTalk) return;
  if (IsTalkEnd(animation)) {
    IsTalk = true;
    const float stay = IsGuardian(NowState) ? kMilestoneStay : kHintStay;
    // Real time keeps the stay at its full 8 or 3 seconds whatever the game's speed. The timer is
    // not tied to MemWin, so Close has to cancel it by its handle.
    m_CloseTimer = engine::Tween::Delay(stay, {this, &CGUI_VedanTextPopupWin::Close}).RealTime();
  } else {
    Vedan_Figure->Animation(kTitleTalk);
  }
}

void CGUI_VedanTextPopupWin::Close() {
  engine::Tween::CancelOn(MemWin);
  // A guardian's timer that outlived its hint would otherwise close the next one early.
  m_CloseTimer.Cancel();
  NowState = TalkState::None;
  IsTalk = false;
  VedanTextPopup_TextEffect->Restart();
  // A completion arriving after the reset above would set IsTalk again and start a timer for a
  // hint that is gone, so both figures lose their handlers here.
  Detach(Vedan_Figure);
  Vedan_Figure->Owner().Active(false);
  Detach(GodOfWind_Figure);
  GodOfWind_Figure->Owner().Active(false);
  // Names the same object and method that Open registered; change the two together.
  PlayerMgr::Inst().RemoveBack({this, &CGUI_VedanTextPopupWin::Close});
  StageMgr::Inst().RebirthTutorialCheck();
  INGUIWin::Close();
}

void CGUI_VedanTextPopupWin::Detach(const Ref<engine::Skeleton>& figure) {
  figure->ClearHandlers();
}

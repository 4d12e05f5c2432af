/*
 * Runs the tutorial window: its speech popup, its pointer buttons and masks, the fade into the
 * first stage, and the skip button. Init binds the scene objects by name and sorts the table's
 * lines by phase. A tap on the text goes through OnClickTextCheckBtn to ProgressTutorial, which
 * picks the handler for the current phase, and PlayNextTextPopUp shows a line and moves on. The
 * phase lives in TutorialMgr and the position within it in TutorialTextFlow, so whatever changes
 * the phase also has to set the position for it.
 */
#include "tutorial/CGUI_TutorialWin.h"

#include <cmath>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

using enum TutorialPhase;

// The table's line that no lesson shows.
constexpr int kUnusedLine = 38;
// Where the pages lie, between the field and the tab bar; the door never shows outside them.
constexpr Rect kPages{{-360, -520}, {360, 40}};

// Speakers of the text rows, as the table names them.
constexpr std::string_view kTitleCharacter = "베단";
constexpr std::string_view kSecondLead = "조렉";
// Rows under this name are spoken by the second lead's figure too.
constexpr std::string_view kWindGuardian = "바람의 수호자";
// The second lead speaks under his full name, whoever the row says.
constexpr std::string_view kSecondLeadFullName = "조렉 풀네임";

// Ties a button's object to its label, its handler and the member that keeps it. The field may be
// null for a button that nobody needs to reach later.
struct LessonButton {
  std::string_view name;
  std::string_view label;
  void (CGUI_TutorialWin::*click)();
  Ref<engine::Object> CGUI_TutorialWin::*field;
};

// Which phase's lines a phase shows: the evolve demonstration goes on with the medal lesson's.
TutorialPhase LinesOf(TutorialPhase phase) {
  return phase == Tutorial_EvolveDone ? Tutorial_Medal : phase;
}

// Both resets come before SetStage, which needs a cleared field. Unlike StageMgr::NextStage, this
// also starts the battle at once.
void StartStage(int stage) {
  PlayerMgr::Inst().Reset();
  CameraMgr::Inst().Reset();
  StageMgr::Inst().SetStage(stage, false);
  StageMgr::Inst().StageStart();
}

void StartTicker() {
  // The window may not exist yet, so this helper and the ones below do nothing without it.
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SettingDisplayLabel();
}

void ShowHud() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->MemWin->Active(true);
}

void RefillJobs() {
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->ScrollSetting();
}

// The opening covers the tab bar for the lessons and unlights its tabs; a skipped opening has no lesson to give them
// back, so the hero page that it left showing gets its tab again.
void UncoverTabs() {
  if (const auto tabs = Window<CGUI_BottomWin>()) {
    tabs->SettingTutorialCover(false);
    tabs->ChangeWindowPotion(CGUI_BottomWin::kHeroTab);
  }
}

}  // namespace

void CGUI_TutorialWin::Init() {
  INGUIWin::Init();
  // Children are recognised by name, so renaming one in the scene leaves its members unbound, and
  // the code after this loop already uses some of them.
  for (engine::Object* child : MemWin->Children()) {
    const std::string& name = child->Name;
    if (name == "Text_Pop_Up_Group") {
      BindTextPopup(*child);
    } else if (name == "Button_Group") {
      BindButtons(*child);
    } else if (name == "Cartoon_Group") {
      InitCartoon(*child);
    } else if (name == "Tutorial_Fade") {
      Tutorial_Cartoon_Fade = child->GetBelow<engine::Sprite>(engine::Search::All);
    } else if (name == "Tutorial_Skip_Btn") {
      m_Tutorial_Skip_Btn = child;
      Tutorial_Skip_Btn_Label = child->Find("Tutorial_Skip_Btn_Label");
      BindClick(m_Tutorial_Skip_Btn, {this, &CGUI_TutorialWin::OnClickSkipBtn});
      // Hidden until SettingTutorialSkipBtnOnOff shows it.
      child->Active(false);
    } else if (name == "Evolve_Popup") {
      BindEvolvePopup(*child);
    } else if (name == "Mask_Group") {
      BindMasks(*child);
    } else if (name == "Tutorial_Door_Panel") {
      m_Tutorial_Door = child->Child("Tutorial_Door");
      child->Require<engine::Panel>()->Clip = kPages;
    }
  }
  m_dictAnim.clear();
  FillScripts();
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  if (m_Cartoon_Group && phase != Tutorial_Intro) m_Cartoon_Group->Active(false);
  // The backdrop stands in for the pages only while the opening plays.
  if (phase != Tutorial_Intro && phase != Tutorial_Opening) TextPopUpBG->Active(false);
}

void CGUI_TutorialWin::BindTextPopup(engine::Object& group) {
  m_TextFrameGroup = group.Find("TextFrameGroup");
  m_Right_Text_Frame = group.Find("Right_Text_Frame");
  m_Left_Text_Frame = group.Find("Left_Text_Frame");
  m_Name_Label = group.Find("Name_Label");
  m_Text_Label = group.Find("Text_Label");
  m_Text_Check_Btn = group.Find("Text_Check_Btn");
  m_TextPopup_Quit_Area = group.Find("TextPopup_Quit_Area");
  TextPopUpBG = group.Find("Text_PopUp_BG");
  TextPopUpAlpha = group.Find("Text_PopUp_Alpha");
  m_Tutorial_Fade = group.Find<engine::Sprite>("Tutorial_Fade");
  // This multiplies the label's own speed, so binding the same label twice would make it four
  // times as fast.
  m_Text_Label->Require<engine::Typewriter>()->CharactersPerSecond *= 2;

  const Ref<engine::Object> figures = group.Find("Text_PopUp_Animation");
  m_Vedan_Ani = figures->Find<engine::Skeleton>("Vedan_Figure");
  m_Jorek_Ani = figures->Find<engine::Skeleton>("Jorek_Figure");
  m_Friend_Ani = figures->Find<engine::Skeleton>("Friend_Figure");
  m_Enemy_Ani = figures->Find<engine::Skeleton>("Enemy_Figure");
  m_Brawler_Ani = figures->Find<engine::Skeleton>("Brawler_Figure");
  m_GodofWind_Ani = figures->Find<engine::Skeleton>("GodofWind_Figure");
  for (const Ref<engine::Skeleton>& figure : {m_Vedan_Ani, m_Jorek_Ani}) {
    figure->Restart("idle", true);
    figure->RealTime = true;
  }
  m_GodofWind_Ani->Speed = 1 / PlayerMgr::Inst().NowTimeScale;
  m_GodofWind_Ani->RealTime = true;
  // Only the positions of these two markers are kept; ShowSpeaker moves the speaking figure to one
  // of them.
  m_Text_PopUp_Animation_LeftPos = group.Find("Text_PopUp_Animation_LeftPos")->LocalPosition();
  m_Text_PopUp_Animation_RightPos = group.Find("Text_PopUp_Animation_RightPos")->LocalPosition();

  // The button and the wide area around the popup share one handler, so a tap on either finishes
  // or advances the text.
  for (const Ref<engine::Object>& button : {m_Text_Check_Btn, m_TextPopup_Quit_Area}) {
    BindClick(button, {this, &CGUI_TutorialWin::OnClickTextCheckBtn});
    BindPressSound(button, SoundType::btn_Click);
  }
}

void CGUI_TutorialWin::BindButtons(engine::Object& group) {
  static constexpr LessonButton kButtons[] = {
      {"Quest_Tap_Btn", "Quest_Tap_Label", &CGUI_TutorialWin::OnClickQuestTapBtn, &CGUI_TutorialWin::QuestTapBtn},
      {"Quest_Btn", "Quest_Btn_Label", &CGUI_TutorialWin::OnClickQuestBtn, &CGUI_TutorialWin::QuestBtn},
      {"Quest_Start_Btn", "Quest_Start_Btn_Label", &CGUI_TutorialWin::OnClickQuestStartBtn,
       &CGUI_TutorialWin::QuestStartBtn},
      {"Hero_Tap_Btn", "Hero_Tap_Label", &CGUI_TutorialWin::OnClickHeroTapBtn, &CGUI_TutorialWin::HeroTapBtn},
      {"Hero_Upgrade_Btn", "Hero_Upgrade_Label", &CGUI_TutorialWin::OnClickHeroUpgradeBtn,
       &CGUI_TutorialWin::HeroUpgradeBtn},
      {"HeroInfo_Open_Btn", "HeroInfo_Open_Label", &CGUI_TutorialWin::OnClickHeroInfoOpenBtn,
       &CGUI_TutorialWin::HeroInfoOpenBtn},
      {"Medal_Btn", "Medal_Label", &CGUI_TutorialWin::OnClickMedalBtn, &CGUI_TutorialWin::MedalBtn},
      {"Evolve_Tab_Btn", "Evolve_Tab_Label", &CGUI_TutorialWin::OnClickEvolveTabBtn, nullptr},
      {"Skill_Btn", "Skill_Tab_Cursor", &CGUI_TutorialWin::OnClickSkilBtn, &CGUI_TutorialWin::SkillBtn},
  };
  for (const LessonButton& button : kButtons) {
    const Ref<engine::Object> object = group.Find(button.name);
    object->Find(button.label);
    BindClick(object, Action(this, button.click));
    if (button.field) this->*button.field = object;
  }
  // The loop above has to run first, because it fills QuestBtn and SkillBtn.
  engine::Listener::Of(QuestBtn).Argument = 0;
  m_Skill_Tab_Cursor = SkillBtn->Find("Skill_Tab_Cursor");
  SkillBtn->Active(false);
}

void CGUI_TutorialWin::BindMasks(engine::Object& group) {
  Tutorial_Mask_Group = &group;
  Tutorial_Mask_Upgrade = group.Find("Tutorial_Mask_Upgrade");
  Tutorial_Mask_Upgrade_Touch = Tutorial_Mask_Upgrade->Find("Touch_Upgrade");
  Tutorial_Mask_Quest = group.Find("Tutorial_Mask_Quest");
  Tutorial_Mask_Quest_Touch = Tutorial_Mask_Quest->Find("Touch_QuestTab");
  Tutorial_Mask_Tab = group.Find("Tutorial_Mask_Tab");
  // All masks start hidden, and OpenTutorialMask shows the one a lesson needs.
  for (const Ref<engine::Object>& mask : {Tutorial_Mask_Upgrade, Tutorial_Mask_Quest, Tutorial_Mask_Tab}) {
    mask->Active(false);
  }
  BindClick(Tutorial_Mask_Upgrade_Touch, {this, &CGUI_TutorialWin::OnClickUpgradeMaskTouchArea});
  BindClick(Tutorial_Mask_Quest_Touch, {this, &CGUI_TutorialWin::OnClickQuestMaskTouchArea});
}

void CGUI_TutorialWin::FillScripts() {
  m_dictScript.clear();
  const DBMgr& tables = DBMgr::Inst();
  const int count = tables.GetAll<DBTutorial>().Count();
  // Going by index keeps the lines of each phase in table order, which is the order
  // TutorialTextFlow walks through. The indices are expected to run from 1 to the row count; a gap
  // is skipped, but a row numbered above the count is not reached.
  for (int index = 1; index <= count; ++index) {
    const DBTutorial* row = tables.Get<DBTutorial>(index);
    if (!row || row->Index == kUnusedLine) continue;
    // Only a pointer is stored, so the table's rows must outlive this window's scripts.
    m_dictScript[row->TutorialPhase].push_back(row);
  }
}

void CGUI_TutorialWin::Open() {
  INGUIWin::Open();
  // The texts are set on each opening, so a language changed while the window was closed takes
  // effect.
  SetLocalizing();
}

void CGUI_TutorialWin::Close() {
  INGUIWin::Close();
}

void CGUI_TutorialWin::SetLocalizing() {
  // Before Init the labels are not bound yet.
  if (!MemInit) return;
  static constexpr std::pair<std::string_view, std::string_view> kLabels[] = {
      {"Quest_Btn_Label", "퀘스트 오픈!"}, {"Quest_Tap_Label", "퀘스트"},          {"Quest_Start_Btn_Label", "시작!"},
      {"Hero_Tap_Label", "영웅"},          {"Hero_Upgrade_Label", "영웅 레벨업!"}, {"HeroInfo_Open_Label", "열기!"},
      {"Medal_Label", "메달강화!"},        {"Tutorial_Skip_Btn_Label", "SKIP"},
  };
  for (const auto& [label, key] : kLabels) SetKey(label, std::string(key));
  if (m_Evolve_Popup) {
    for (const char* label : {"Evolve_Btn_label", "Evolve_Tab_Group_Label"}) {
      if (const auto found = m_Evolve_Popup->TryFind(label)) found->Require<engine::Label>()->Key("진화");
    }
  }
  // Set as finished text and not by key, because the exclamation mark is added to the translated
  // word.
  SetText("Evolve_Tab_Label", LanguageM::GetTextValue("진화") + "!");
}

// Clears the stage for the next line: without it the figure of the previous speaker would stay
// beside the new one.
void CGUI_TutorialWin::OffAllAni() {
  m_TextFrameGroup->Active(false);
  TextPopUpAlpha->Active(false);
  for (const Ref<engine::Skeleton>& figure :
       {m_Vedan_Ani, m_Jorek_Ani, m_Friend_Ani, m_Enemy_Ani, m_Brawler_Ani, m_GodofWind_Ani}) {
    figure->Owner().Active(false);
  }
}

// There are just two places: the title character stands on the right, and any other name puts the
// second lead on the left. m_Current_Animation is left pointing at the figure shown, so that the
// caller can start its movement.
void CGUI_TutorialWin::ShowSpeaker(std::string_view speaker) {
  const bool left = speaker != kTitleCharacter;
  m_Current_Animation = left ? m_Jorek_Ani : m_Vedan_Ani;
  m_Current_Animation->Owner().LocalPosition(left ? m_Text_PopUp_Animation_LeftPos : m_Text_PopUp_Animation_RightPos);
  m_Current_Animation->Owner().Active(true);
  m_Left_Text_Frame->Active(left);
  m_Right_Text_Frame->Active(!left);
  // The name sits on the plate of the frame that is showing.
  Vec3 plate = m_Name_Label->LocalPosition();
  // Taking the absolute value first makes repeated calls harmless: an x of 200 becomes -200 on the
  // left, stays -200 there, and returns to 200 on the right.
  plate.x = std::abs(plate.x) * (left ? -1 : 1);
  m_Name_Label->LocalPosition(plate);
}

void CGUI_TutorialWin::ShowText(const std::string& key) {
  m_Text_Label->Require<engine::Label>()->Text(LanguageM::GetTextValue(key));
  // The restart follows the new text, so that the line is typed from its first character.
  m_Text_Label->Require<engine::Typewriter>()->Restart();
}

void CGUI_TutorialWin::TextPopUpOpen(const DBTutorial& row) {
  OffAllAni();
  TextPopUpAlpha->Active(true);
  m_TextFrameGroup->Active(true);
  if (row.Name == kTitleCharacter) {
    ShowSpeaker(kTitleCharacter);
    m_Current_Animation->Animation("talk");
    m_Name_Label->Require<engine::Label>()->Text(LanguageM::GetTextValue(row.Name));
  } else if (row.Name == kSecondLead || row.Name == kWindGuardian) {
    // Passing the second lead's name for both speakers selects the same figure and side.
    ShowSpeaker(kSecondLead);
    m_Current_Animation->Animation("talk");
    m_Name_Label->Require<engine::Label>()->Text(LanguageM::GetTextValue(std::string(kSecondLeadFullName)));
  } else {
    // A narrated line: the title character acts it out where he stands, under the last speaker's name.
    m_Current_Animation = m_Vedan_Ani;
    m_Vedan_Ani->Owner().Active(true);
    // A row without an animation name leaves the figure in whatever movement it already had.
    if (!row.AnimationName.empty()) m_Vedan_Ani->Animation(row.AnimationName);
  }
  ShowText(row.Text);
}

// Shows a line given by its keys and not by a table row, and leaves TutorialTextFlow alone, so the
// scripted lines continue where they were. The name key is the one displayed, which is why the
// second lead is matched by his full name here and by his short one in TextPopUpOpen.
void CGUI_TutorialWin::ReinforceTutorialTextPopup(const std::string& nameKey, const std::string& textKey) {
  PlayerMgr::Inst().ClosePopup();
  OffAllAni();
  TextPopUpAlpha->Active(true);
  m_TextFrameGroup->Active(true);
  if (nameKey == kTitleCharacter) {
    ShowSpeaker(kTitleCharacter);
  } else if (nameKey == kSecondLeadFullName || nameKey == kWindGuardian) {
    ShowSpeaker(kSecondLead);
  } else {
    m_Current_Animation = m_Vedan_Ani;
    m_Vedan_Ani->Owner().Active(true);
  }
  m_Current_Animation->Animation("talk");
  m_Name_Label->Require<engine::Label>()->Text(LanguageM::GetTextValue(nameKey));
  ShowText(textKey);
}

void CGUI_TutorialWin::PlayNextTextPopUp() {
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  // After the end there are no lines to show, and returning here also leaves an open popup of the
  // game untouched.
  if (phase == Tutorial_End) return;
  PlayerMgr::Inst().ClosePopup();
  if (!m_Text_Check_Btn->Active()) m_Text_Check_Btn->Active(true);
  // A lesson may ask for more lines than its phase has: it shows none and goes on, so that it can still end.
  const auto lines = m_dictScript.find(LinesOf(phase));
  if (lines != m_dictScript.end() && TutorialTextFlow >= 0 &&
      TutorialTextFlow < static_cast<int>(lines->second.size())) {
    TextPopUpOpen(*lines->second[TutorialTextFlow]);
  } else {
    Debug::LogWarning(Format("no tutorial line {0} in phase {1}", TutorialTextFlow, static_cast<int>(phase)));
  }
  // Counts up even when no line was found. In a phase of three lines, a fourth call finds position
  // 3 out of range, logs it and moves on to 4.
  ++TutorialTextFlow;
}

void CGUI_TutorialWin::OnClickTextCheckBtn() {
  // The wide tap area uses this handler too, so while a pointer step hides the button, a tap there
  // must not advance the lesson.
  if (!m_Text_Check_Btn->ActiveInTree()) return;
  const Ref<engine::Typewriter> typewriter = m_Text_Label->Require<engine::Typewriter>();
  // The first tap on a line still being typed only completes it; the next one goes on.
  if (typewriter->IsTyping()) {
    typewriter->Finish();
    return;
  }
  ProgressTutorial();
}

// The phase is read afresh on each call, so a handler that changes it sends the next tap to the
// new lesson.
void CGUI_TutorialWin::ProgressTutorial() {
  switch (TutorialMgr::Inst().TutorialType) {
    case Tutorial_Intro:
      ProgressIntro();
      break;
    case Tutorial_Opening:
      ProgressOpening();
      break;
    case Tutorial_Quest:
      ProgressQuest();
      break;
    case Tutorial_Reward:
      ProgressReward();
      break;
    case Tutorial_ReinforceHero:
      ProgressReinforceHero();
      break;
    case Tutorial_Medal:
    case Tutorial_EvolveDone:
      ProgressMedal();
      break;
    case Tutorial_Rebirth:
      ProgressRebirth();
      break;
    case Tutorial_Skill:
      ProgressSkill();
      break;
    default:  // the end, the give-hero lesson (which the battle starts) and anything beyond
      break;
  }
}

// The next button sits in the text frame: a pointer step hides the frame, and the key then keeps its usual meaning.
bool CGUI_TutorialWin::ProgressTutorialForBackBtn() {
  // The window is tested before the button, because the button is bound only by Init. A result of
  // true tells the caller that the key has been used; false leaves it to the caller.
  if (!MemInit || !MemWin || !MemWin->Active() || !m_Text_Check_Btn->ActiveInTree()) return false;
  ProgressTutorial();
  return true;
}

void CGUI_TutorialWin::SettingTextCheckBtnOnOff(bool on) {
  m_Text_Check_Btn->Active(on);
}

void CGUI_TutorialWin::OpenTutorialMask(int index) {
  Tutorial_Mask_Group->Active(true);
  // 0 shows the quest mask and 1 the upgrade mask, each hiding the other. With another index only
  // the group is switched on and the masks stay as they were.
  if (index == 0) {
    Tutorial_Mask_Quest->Active(true);
    Tutorial_Mask_Upgrade->Active(false);
  } else if (index == 1) {
    Tutorial_Mask_Upgrade->Active(true);
    Tutorial_Mask_Quest->Active(false);
  }
}

void CGUI_TutorialWin::ActivateFade(float time) {
  SoundMgr::Inst().PlayOneShot(SoundType::rebirth_start);
  // Hidden for the transition, so that a skip cannot start a stage of its own in the middle of
  // this one.
  SettingTutorialSkipBtnOnOff(false);
  const float half = time * 0.5f * engine::Time::kFixedStep;
  m_Tutorial_Fade->Alpha(0);
  // The stage is swapped when the sprite is fully opaque, so the player does not see the field
  // being rebuilt or the backdrop vanish.
  engine::Tween::Alpha(m_Tutorial_Fade, 1, half).RealTime().Then([this] {
    ShowHud();
    ::StartStage(1);
    StartTicker();
    TextPopUpBG->Active(false);
  });
  engine::Tween::Delay(m_Tutorial_Fade->Owner(), time * 0.5f, [fade = m_Tutorial_Fade, half] {
    engine::Tween::Alpha(fade, 0, half).RealTime();
  }).RealTime();
}

void CGUI_TutorialWin::SettingTutorialSkipBtnOnOff(bool on) {
  m_Tutorial_Skip_Btn->Active(on);
}

// The skip waits for every fade, so that it never cuts one in half.
bool CGUI_TutorialWin::IsFadeClear() const {
  return m_Tutorial_Fade->Alpha() == 0;
}

void CGUI_TutorialWin::OnClickSkipBtn() {
  // IsFadeClear looks only at this window's fade sprite; isEndIntroFade covers the intro's own.
  if (!IsFadeClear() || !TutorialMgr::Inst().isEndIntroFade) return;
  std::string question;
  switch (TutorialMgr::Inst().TutorialType) {
    case Tutorial_Intro:
    case Tutorial_Opening:
    case Tutorial_Quest:
    case Tutorial_Medal:
      question = "튜토리얼종료1";
      break;
    case Tutorial_Rebirth:
    case Tutorial_EvolveDone:
      question = "튜토리얼종료2";
      break;
    default:
      // The remaining phases have no question, so the button does nothing in them.
      return;
  }
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen("안내", LanguageM::GetTextValue(question), {this, &CGUI_TutorialWin::OnClickSkipPopupOk},
                         {&player, &PlayerMgr::ClosePopup}, false);
}

void CGUI_TutorialWin::OnClickSkipPopupOk() {
  // Tested again because a fade may have begun while the question was open.
  if (!IsFadeClear()) return;
  if (Tutorial_Cartoon_Fade) Tutorial_Cartoon_Fade->Alpha(0);
  // Once skipped, the button must not come back with a later lesson.
  SettingTutorialSkipBtnOnOff(false);
  TutorialMgr& tutorial = TutorialMgr::Inst();
  NetworkManager& network = NetworkManager::Inst();
  switch (tutorial.TutorialType) {
    case Tutorial_Intro:
      network.RequestTutorialDone(TutorialStep::Skipped);
      // Stops the tweens still running, so that none of their follow-up steps acts on the stage
      // started below.
      engine::Tween::CancelAll();
      if (const Ref<engine::Object> fade = engine::World::Find("Intro_FadeSprite")) fade->Destroy();
      TutorialTextFlow = 0;
      engine::Analytics::FirstTime("TutorialIntro");
      if (m_Cartoon_Group) m_Cartoon_Group->Active(false);
      MemWin->Active(false);
      // Skipping ends the early lessons but leaves the rebirth lesson due, and
      // StageMgr::RebirthTutorialCheck opens it later. The phase changes before the stage is
      // built, because placing the units depends on it.
      tutorial.TutorialType = Tutorial_Rebirth;
      ::StartStage(PlayerMgr::Inst().Stage());
      StartTicker();
      RefillJobs();
      break;
    case Tutorial_Opening:
      network.RequestTutorialDone(TutorialStep::Skipped);
      engine::Tween::CancelAll();
      tutorial.TutorialType = Tutorial_Rebirth;
      engine::Analytics::FirstTime("TutorialOpening");
      if (m_Cartoon_Group) m_Cartoon_Group->Active(false);
      // A pointer step may have hidden the button, and a later lesson needs it to show its text.
      m_Text_Check_Btn->Active(true);
      TutorialTextFlow = 0;
      MemWin->Active(false);
      StartTicker();
      ShowHud();
      ::StartStage(1);
      TextPopUpBG->Active(false);
      // The opening's actors are removed one by one, passing over entries whose actor is already
      // gone.
      for (const auto& [key, actor] : m_dictAnim) {
        if (actor) actor->Owner().Destroy();
      }
      UncoverTabs();
      RefillJobs();
      break;
    case Tutorial_Quest:
      network.RequestTutorialDone(TutorialStep::Skipped);
      TutorialTextFlow = 0;
      // The battle already running goes on, so unlike the two cases above no stage is started.
      tutorial.TutorialType = Tutorial_Rebirth;
      engine::Analytics::FirstTime("TutorialQuest");
      if (m_Cartoon_Group) m_Cartoon_Group->Active(false);
      MemWin->Active(false);
      RefillJobs();
      break;
    case Tutorial_Rebirth:
      TutorialTextFlow = 0;
      // Nothing is left to teach: from here on PlayNextTextPopUp returns at once and
      // ProgressTutorial does nothing.
      tutorial.TutorialType = Tutorial_End;
      MemWin->Active(false);
      break;
    default:
      break;
  }
  // Runs after the switch for each phase, since the question popup is still open until here.
  PlayerMgr::Inst().ClosePopup();
}

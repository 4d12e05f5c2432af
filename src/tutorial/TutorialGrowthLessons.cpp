// The lessons told in the text popup: rebirth at stage 30, and medals once reborn, which ends the tutorial. Also the
// evolve demonstration, which no phase of the game enters.
#include <algorithm>
#include <memory>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/HeroGrowth.h"
#include "data/HeroRecords.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/LessonTargets.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/heroes/HeroCell.h"
#include "ui/heroes/HeroSheet.h"
#include "ui/lobby/CGUI_BottomWin.h"

namespace {

using enum TutorialPhase;

// Steps of the rebirth lesson: six lines, then the hand-over.
constexpr int kRebirthLines = 6;
// Steps of the medal lesson: five lines, the pointers, the last line and the hand-over.
constexpr int kMedalPointers = 5;
constexpr int kMedalEnd = 6;
// Steps of the evolve demonstration.
constexpr int kEvolveFirstLine = 8;
constexpr int kEvolveLastLine = 11;
constexpr int kEvolveShown = 12;
constexpr int kEvolveClosingLine = 13;
constexpr int kEvolveEnd = 14;

// Steps logged to the server.
constexpr int kRebirthLessonDone = 108;
constexpr int kMedalLessonDone = 109;

// The hero whose evolution is demonstrated, and the tickets that an evolution by tickets takes.
constexpr int kDemonstrationHero = 103;
constexpr int kTicketsToEvolve = 10;
// The stars of a grade sprite are this wide.
constexpr float kStarWidth = 16;

void HandOver(TutorialPhase next, int step) {
  NetworkManager::Inst().RequestTutorialLogging(step);
  TutorialMgr::Inst().TutorialType = next;
}

void SetWidth(const Ref<engine::Object>& sprite, float width) {
  sprite->Require<engine::Sprite>()->Size.x = width;
}

}  // namespace

void CGUI_TutorialWin::ProgressRebirth() {
  const int step = TutorialTextFlow;
  if (step == 0) {
    SettingTextCheckBtnOnOff(true);
    ShowTabCover(false);
    HideLessonMasks();
    PlayNextTextPopUp();
  } else if (step < kRebirthLines) {
    PlayNextTextPopUp();
  } else if (step == kRebirthLines) {
    HandOver(Tutorial_Medal, kRebirthLessonDone);
    MemWin->Active(false);
    TutorialTextFlow = 0;
  }
}

void CGUI_TutorialWin::ProgressMedal() {
  const int step = TutorialTextFlow;
  Debug::Log(Format("m_TutorialTextFlow : {0}", step));
  if (step == 0) {
    SettingTextCheckBtnOnOff(true);
    HideLessonMasks();
    m_Tutorial_Door->Active(false);
    ShowTabCover(false);
    PlayNextTextPopUp();
  } else if (step < kMedalPointers) {
    PlayNextTextPopUp();
  } else if (step == kMedalPointers) {
    OffAllAni();
    SettingTextCheckBtnOnOff(false);
    HeroInfoOpenBtn->Active(true);
  } else if (step == kMedalEnd || step == kEvolveEnd) {
    HandOver(Tutorial_End, kMedalLessonDone);
    MemWin->Active(false);
    TutorialTextFlow = 0;
  } else if (step >= kEvolveFirstLine && step <= kEvolveLastLine) {
    PlayNextTextPopUp();
  } else if (step == kEvolveShown) {
    ShowEvolveDemonstration();
  } else if (step == kEvolveClosingLine) {
    SettingTextCheckBtnOnOff(true);
    PlayNextTextPopUp();
  }
}

void CGUI_TutorialWin::OnClickHeroInfoOpenBtn() {
  if (const Ref<HeroCell> row = FirstHeroRow()) {
    row->OnClickTutorialInfoBtn();
  } else {
    Debug::LogWarning("The medal lesson finds no first hero row");
  }
  if (TutorialTextFlow == kMedalPointers) {
    MedalBtn->Active(true);
  } else if (m_DemonstrationHero) {
    Find("Button_Group/Evolve_Tab_Btn")->Active(true);
    RemoveDemonstrationHero();
  }
  HeroInfoOpenBtn->Active(false);
}

void CGUI_TutorialWin::OnClickMedalBtn() {
  MedalBtn->Active(false);
  SettingTextCheckBtnOnOff(true);
  PlayNextTextPopUp();
}

// Also the opening's backdrop, which a game started in a later phase still shows and which would cover the page.
void CGUI_TutorialWin::HideLessonMasks() {
  TextPopUpBG->Active(false);
  Tutorial_Mask_Quest->Active(false);
  Tutorial_Mask_Upgrade->Active(false);
  Tutorial_Mask_Group->Active(false);
}

// The evolve demonstration lends the deck a hero at its top for as long as it takes to open its details.
void CGUI_TutorialWin::ShowEvolveDemonstration() {
  OffAllAni();
  const DBHero* record = DBMgr::Inst().Get<DBHero>(kDemonstrationHero);
  PlayerMgr& player = PlayerMgr::Inst();
  if (record && !m_DemonstrationHero) {
    m_DemonstrationHero = std::make_shared<HeroCellData>(record, 1, ObjectTeam::Player, false);
    player.Hero().insert(player.Hero().begin(), m_DemonstrationHero);
  }
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->ScrollSettingForTutorial();
  CloseWindow<CGUI_HeroInfoWin>();
  SettingTextCheckBtnOnOff(false);
  HeroInfoOpenBtn->Active(true);
}

void CGUI_TutorialWin::RemoveDemonstrationHero() {
  HeroList& deck = PlayerMgr::Inst().Hero();
  // Only the lent hero goes: whatever else has come to the top stays.
  if (!deck.empty() && deck.front() == m_DemonstrationHero) deck.erase(deck.begin());
  m_DemonstrationHero = nullptr;
}

void CGUI_TutorialWin::OnClickEvolveTabBtn() {
  SettingEvolvePopupAndOpen(kDemonstrationHero);
  Find("Button_Group/Evolve_Tab_Btn")->Active(false);
  m_Evolve_Popup->Find("Evolve_Btn")->Active(true);
}

void CGUI_TutorialWin::OnClickEvolveBtn() {
  if (TutorialMgr::Inst().TutorialType != Tutorial_Medal) return;
  CloseWindow<CGUI_HeroInfoWin>();
  CloseEvolvePopup();
  NetworkManager::Inst().RequestTutorialDone(TutorialStep::Evolve);
}

void CGUI_TutorialWin::BindEvolvePopup(engine::Object& popup) {
  m_Evolve_Popup = &popup;
  BindClick(popup.Find("Evolve_Btn"), {this, &CGUI_TutorialWin::OnClickEvolveBtn});
  for (const char* close : {"HeroInfo_Block", "HeroInfo_Quit_Btn"}) {
    BindClick(popup.Find(close), {this, &CGUI_TutorialWin::CloseEvolvePopup});
  }
  popup.Active(false);
}

void CGUI_TutorialWin::SettingEvolvePopupAndOpen(int index) {
  const DBHero* hero = DBMgr::Inst().Get<DBHero>(index);
  if (!hero) return Debug::LogWarning(Format("No hero {0} to evolve", index));
  const HeroSheet sheet(m_Evolve_Popup);
  sheet.ShowCatalogue(*hero);
  sheet.ShowEvolution(*hero);
  engine::Object& popup = *m_Evolve_Popup;
  SetWidth(popup.Find("Hero_Grade_Sprite"), kStarWidth * static_cast<float>(hero->Rank));
  for (const auto& [stat, value] : {std::pair{"Attack", hero->Attack},
                                    {"Hp", hero->Hp},
                                    {"PhysicalDefense", hero->PhysicalDefense},
                                    {"MasicDefense", hero->MagicDefense}}) {
    popup.Find<engine::Label>(Format("Hero_Info_{0}_Stat_Label", stat))->Text(Util::ParseString(BigInteger(value)));
  }
  const PlayerMgr& player = PlayerMgr::Inst();
  popup.Find<engine::Label>("Hero_Info_Dia_Label")->Text(ToText(player.Dia()));
  popup.Find<engine::Label>("Hero_Info_Medal_Label")->Text(Util::ParseString(player.Medal()));
  popup.Find<engine::Label>("Evolve_Btn_Medal_Count")->Text(ToText(HeroGrowth::EvolveJewels(*hero)));
  popup.Find<engine::Label>("TicketEvolve_Btn_Ticket_Count")
      ->Text(Format("{0}/{1}", player.EvolveTicket, kTicketsToEvolve));
  const int materials = std::min({Count(hero->Material), Count(hero->Mat_Value), HeroSheet::kMaterialSlots});
  for (int i = 0; i < materials; ++i) {
    const int needed = hero->Mat_Value[i];
    popup.Find<engine::Label>(HeroSheet::EvolveMaterial(i).count)->Text(Format("({0}/{1})", needed, needed));
  }
  popup.Find<engine::Toggle>("Hero_Evolve_Tab")->On(true);
  popup.Find("Evolve_Btn")->Active(false);
  popup.Active(true);
}

void CGUI_TutorialWin::CloseEvolvePopup() {
  m_Evolve_Popup->Active(false);
}

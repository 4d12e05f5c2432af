/*
 * Keeps a window on one owned hero and follows that hero through changes. SettingHeroInfomation
 * takes in a record, offers either the evolution or the transcendence tab and fills the sheet.
 * After a change, Redraw looks the hero up again by UID and passes the present record through the
 * same method, so the window does not stay on a replaced one. Close lets go of the hero, ends the
 * time of the rapid upgrade buttons and brings the hero list up to date.
 */
#include "ui/heroes/CGUI_HeroInfoWin.h"

#include <utility>

#include "app/CNGUIManager.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/HeroRecords.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_HelpWin.h"

using engine::Toggle;

namespace {

constexpr std::string_view kSkillTab = "Hero_Skill_Tab";
constexpr std::string_view kDetailTab = "Hero_Detail_Tab";
constexpr std::string_view kEvolveTab = "Hero_Evolve_Tab";
constexpr std::string_view kTransTab = "Hero_Trans_Tab";

// Only the deck's record of a hero knows that it is in the deck.
HeroPtr PresentRecord(int uid) {
  const PlayerMgr& player = PlayerMgr::Inst();
  // The deck is searched first and HeroTeam second; a hero found in neither gives null.
  const HeroPtr inDeck = FindByUid(player.Hero(), uid);
  return inDeck ? inDeck : FindByUid(player.HeroTeam, uid);
}

bool IsLessonRunning() {
  const auto tutorial = Window<CGUI_TutorialWin>();
  // A lesson also counts as running while its window is hidden, once its text flow has reached 1.
  return tutorial && (tutorial->IsShown() || tutorial->TutorialTextFlow >= 1);
}

}  // namespace

void CGUI_HeroInfoWin::Init() {
  INGUIWin::Init();
  HeroInfoMedal(Util::ParseString(PlayerMgr::Inst().Medal()));
  HeroInfoDia(ToText(PlayerMgr::Inst().Dia()));
  OnClick("HeroInfo_Block", &CGUI_HeroInfoWin::Close);
  OnClick("HeroInfo_Quit_Btn", &CGUI_HeroInfoWin::Close);
  OnClick("Help_Btn", &CGUI_HeroInfoWin::OnClickHelpBtn);
  BindTabs();
  BindActions();
  BindEvolution();
}

void CGUI_HeroInfoWin::Open() {
  INGUIWin::Open();
  SelectTab(kSkillTab);
  Sheet().ScrollToTop();
  // During a lesson the back key is not bound here; SettingForTutorial has to be called separately
  // for that.
  if (!IsLessonRunning()) SettingForTutorial();
}

void CGUI_HeroInfoWin::Close() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.RemoveBack({this, &CGUI_HeroInfoWin::Close});
  HideRefundPanel();
  CloseSellPopup();
  HeroData = nullptr;
  EnableSecond = 0;
  SetUpgradeSprite(false);
  // Works from HeroCell_Index, so it can run although HeroData is already cleared.
  UpdateHeroList();
  if (IsShown()) INGUIWin::Close();
}

void CGUI_HeroInfoWin::Update() {
  if (EnableSecond == 0) return;
  // Held at exactly 0 so that the test below is met: 0.01 left and a frame of 0.016 give 0, not
  // -0.006. The buttons are then hidden once, and later frames return at the top.
  EnableSecond = std::max(0.f, EnableSecond - engine::Time::RealDelta());
  if (EnableSecond == 0) SetUpgradeSprite(false);
}

void CGUI_HeroInfoWin::SettingHeroInfomation(HeroPtr CellData) {
  // A record without its table entry counts as no hero, since all that follows reads DB.
  HeroData = CellData && CellData->DB ? std::move(CellData) : nullptr;
  if (!HeroData) return Debug::Log("데이터 널?");

  const bool transcends = HeroData->DB->IsTrans;
  Show(kTransTab, transcends);
  Show(kEvolveTab, !transcends);
  if (transcends) {
    // An evolution can lead to a hero that transcends.
    if (Find<Toggle>(kEvolveTab)->On()) SelectTab(kTransTab);
    SetTrans();
    // Tested again because the sheet below needs a hero, and SetTrans must be allowed to end
    // without one.
    if (!HeroData) return;
  } else {
    SetEvolve();
  }

  Sheet().ShowOwned(*HeroData);
  // A hero in the deck is offered the waiting room, any other the deck.
  SetKey("Barracks_Btn_Label", HeroData->ScrollType == SoldierScrollType::Soldier ? "대기실로 이동" : "영웅덱에 추가");
  // A redraw while the time still runs keeps the upgrade buttons on view.
  SetUpgradeSprite(EnableSecond > 0);
  LevelUpCheckCover();
}

void CGUI_HeroInfoWin::SettingForTutorial() {
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroInfoWin::Close});
}

bool CGUI_HeroInfoWin::Redraw(int uid, int presentUid) {
  // An answer about another hero must not change what is shown.
  if (!HeroData || HeroData->UID != uid) return false;
  // If the record is gone, this leaves HeroData null, and the result is false.
  SettingHeroInfomation(PresentRecord(presentUid));
  return HeroData != nullptr;
}

void CGUI_HeroInfoWin::OnReconnected() {
  EndEvolve();
  // A hero missing from the new records cannot be shown any longer, so the window closes.
  if (HeroData && !Redraw(HeroData->UID)) Close();
}

void CGUI_HeroInfoWin::HeroInfoDia(const std::string& text) {
  SetText("Hero_Info_Dia_Label", text);
}

void CGUI_HeroInfoWin::HeroInfoMedal(const std::string& text) {
  SetText("Hero_Info_Medal_Label", text);
}

void CGUI_HeroInfoWin::BindTabs() {
  for (const std::string_view tab : {kSkillTab, kDetailTab, kEvolveTab, kTransTab}) {
    OnClick(tab, [this, tab] { SelectTab(tab); });
  }
}

void CGUI_HeroInfoWin::SelectTab(std::string_view tab) {
  Find<Toggle>(tab)->On(true);
  SetSprite("BG_Two", tab == kTransTab ? "transcendence_back" : "hero_frame_back_2");
}

void CGUI_HeroInfoWin::OnClickHelpBtn() {
  const bool growing = Find<Toggle>(kEvolveTab)->On() || Find<Toggle>(kTransTab)->On();
  ShowHelp(growing ? HelpPageType::HeroEvolveDetail : HelpPageType::HeroSkillDetail);
}

void CGUI_HeroInfoWin::UpdateHeroList() {
  // Taken and reset in one step, so that a later closing does not remove the same row again, even
  // if this call returns early.
  const int uid = std::exchange(HeroCell_Index, 0);
  const auto list = Window<CGUI_HeroWin>();
  if (!list || ShownWindow<CGUI_TutorialWin>()) return;

  // When the last hero leaves the waiting room the list turns to the deck, where that hero's row must stay.
  const HeroPtr hero = PresentRecord(uid);
  // The row goes if the hero no longer exists, or if it now belongs to another list than the one
  // on view. A UID of 0 means that nothing was moved or sold.
  if (uid != 0 && (!hero || hero->ScrollType != list->NowType)) list->RemoveRow(uid);
  list->RefreshRows();
  if (list->NowType == SoldierScrollType::Soldier || list->NowType == SoldierScrollType::SoldierStorage) {
    list->ScrollSettingOption(list->NowType);
  }
}

// Needs a hero: HeroData is read without a test.
bool CGUI_HeroInfoWin::IsInWaitingRoom() const {
  return HeroData->ScrollType == SoldierScrollType::SoldierStorage;
}

/*
 * Switches the lobby between its tabs. A tap goes through TouchTab, which readies the page, closes
 * what is open, lets ChangeWindowPotion move the pages and start the tab's strip, and then greets
 * the player. rememberTab holds the current tab, and the strip and the help both go by it. The
 * pages are looked up once, in Init, so they have to be available when it runs.
 */
#include "ui/lobby/CGUI_BottomWin.h"

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "data/MagicRules.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/items/CGUI_MagicWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

struct TabInfo {
  std::string_view button;
  std::string_view window;
  HelpPageType help;
};

// The rows follow the tab constants of the class, kLobbyTab first. A row out of order would tie a
// button to another tab's number.
constexpr TabInfo kTabs[] = {{"ClassRoom_Btn", CGUI_ClassRoomWin::kName, HelpPageType::Lobby},
                             {"Quest_Btn", CGUI_QuestWin::kName, HelpPageType::Albeit},
                             {"Hero_Btn", CGUI_HeroWin::kName, HelpPageType::Hero},
                             {"Magic_Btn", CGUI_MagicWin::kName, HelpPageType::Skill},
                             {"Shop_Btn", CGUI_ShopWin::kName, HelpPageType::Shop}};

// Each tab has its own place: tab 0 parks at 900 and tab 4 at 4500, so parked pages never share
// one.
Vec3 ParkedPosition(int tab) {
  return {900.f * static_cast<float>(tab + 1), 0, 0};
}

void ContinueMedalLesson() {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType != TutorialPhase::Tutorial_Medal || PlayerMgr::Inst().RebirthCount() <= 0) return;
  OpenWindow<CGUI_TutorialWin>();
  tutorial.ProgressTutorial(TutorialPhase::Tutorial_Medal);
}

}  // namespace

void CGUI_BottomWin::Init() {
  INGUIWin::Init();
  for (int tab = 0; tab < kTabCount; ++tab) {
    const Ref<engine::Object> button = Find(kTabs[tab].button);
    engine::Listener::Of(button).Argument = tab;
    BindClick(button, [this, button] { TouchTab(button); });
    m_Tabs[tab].toggle = button->Require<engine::Toggle>();
    m_Tabs[tab].highlight = button->Find<engine::Sprite>("On_Sprite");
    m_Tabs[tab].page = CNGUIManager::GetInstance().Get(kTabs[tab].window)->MemWin;
  }
  InitStrip();
}

void CGUI_BottomWin::Open() {
  INGUIWin::Open();
  // No button means the lobby. The first time rememberTab is still -1, so the switch really
  // happens; if the lobby is already current, nothing does.
  TouchTab(nullptr);
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) SettingClassRoomNewIcon(lobby->CheckClassRoomnewIcon());
}

void CGUI_BottomWin::Update() {
  if (rememberTab == kJobTab) CheckadTime();
  FirstCheckHeroAndAlba();
}

void CGUI_BottomWin::TouchTab(Ref<engine::Object> button) {
  const int tab = button ? engine::Listener::Of(button).Argument : kLobbyTab;
  if (tab == rememberTab) return;
  // The page gets its data before it moves onto the screen.
  PreparePage(tab);
  PlayerMgr::Inst().AllBackClear();
  ChangeWindowPotion(tab);
  GreetPage(tab);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetActiveElementalGroup(false);
}

void CGUI_BottomWin::PreparePage(int tab) {
  if (tab == kLobbyTab) {
    if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetBuffLabel();
  } else if (tab == kHeroTab) {
    ContinueMedalLesson();
    SetHeroTabNewIcon(false);
  } else if (const auto magic = Window<CGUI_MagicWin>(); magic && tab == kMagicTab) {
    magic->UpdateAllCellData();
    magic->SettingMagicPage(kAttackPage);
  }
}

void CGUI_BottomWin::GreetPage(int tab) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (tab == kJobTab || tab == kHeroTab) EndFirstUseHint(tab);
  if (tab == kHeroTab) {
    player.ShowVedanText(TalkState::Hero);
  } else if (tab == kMagicTab) {
    player.ShowVedanText(TalkState::Magic);
  } else if (tab == kShopTab) {
    SettingShopNewIcon(false);
    player.ShowVedanText(TalkState::Shop);
  }
}

void CGUI_BottomWin::ChangeWindowPotion(int tab) {
  // Set before PlayNowAni runs, as MemNowAni is below: ChangeAdsBtn reads both and does nothing
  // unless the jobs are current.
  rememberTab = tab;
  if (!HasIndex(m_Tabs, tab)) return;
  SettingAllToggleOff();
  for (int i = 0; i < kTabCount; ++i) {
    m_Tabs[i].page->LocalPosition(i == tab ? Vec3{} : ParkedPosition(i));
    m_Tabs[i].strip->Owner().Active(i == tab);
  }
  m_Tabs[tab].toggle->On(true);
  MemNowAni = m_Tabs[tab].strip;
  PlayNowAni(tab);
}

void CGUI_BottomWin::ShowTabHelp() const {
  // Before the first switch there is no row to read, and the general help opens instead.
  if (HasIndex(m_Tabs, rememberTab)) {
    ShowHelp(kTabs[rememberTab].help);
  } else {
    OpenWindow<CGUI_HelpWin>();
  }
}

void CGUI_BottomWin::SettingTutorialCover(bool active) {
  // The call is ignored until MemInit is set.
  if (MemInit) Show("Cover_Group", active);
}

void CGUI_BottomWin::SettingAllToggleOff() {
  for (const Tab& tab : m_Tabs) tab.toggle->On(false);
}

/*
 * Fills one scroll list with either the dungeon groups or one page of a group's dungeons, and
 * handles the way back from both. ScrollSetting does the drawing and records the mode in
 * Dungeon_Now_Scroll, while the group and page numbers live in PlayerMgr. BackEvent and the arrows
 * work from that state. The page number has to be set in PlayerMgr before an Enter page is drawn,
 * because the arrows and the page label read it there.
 */
#include "ui/modes/CGUI_DungeonWin.h"

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "base/Format.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/modes/DungeonCell.h"

namespace {

using Rows = std::vector<std::shared_ptr<DungeonCellData>>;

Rows GroupRows() {
  Rows rows;
  for (const DBDungeonList& group : DBMgr::Inst().GetAll<DBDungeonList>()) {
    rows.push_back(std::make_shared<DungeonCellData>(group));
  }
  return rows;
}

// The first dungeon of a group is always open, and the others once a hero of the deck has the boss's level in medals.
Rows DungeonRows(int groupIndex) {
  int bestMedalLevel = 0;
  for (const HeroPtr& hero : PlayerMgr::Inst().Hero()) bestMedalLevel = std::max(bestMedalLevel, hero->MedalLevel);

  Rows rows;
  const DBDungeonList* group = DBMgr::Inst().Get<DBDungeonList>(groupIndex);
  if (!group) return rows;
  for (const int index : group->DungeonListIndex) {
    const DBDungeon* dungeon = DBMgr::Inst().Get<DBDungeon>(index);
    if (!dungeon) continue;
    // `rows.empty()` holds until a dungeon has been added, so a missing first record passes the
    // free place on to the next one found. With a best medal level of 5, boss levels of 4, 5 and 8
    // give open, open and closed.
    rows.push_back(std::make_shared<DungeonCellData>(*dungeon, rows.empty() || bestMedalLevel >= dungeon->BossLevel));
  }
  return rows;
}

}  // namespace

void CGUI_DungeonWin::Init() {
  INGUIWin::Init();
  m_List = Find<GUITestScrollView>("Scroll_Group");
  m_TopGroup = Find("Top_Group");
  m_BattleGroup = Find("Dungeon_BattleInfo_Group");
  m_ResultPopup = Find("DungeonReword_Popup");
  OnTap("Dungeon_Back_Btn", &CGUI_DungeonWin::BackEvent);
  OnTap("Dungeon_PageArrow_Back", &CGUI_DungeonWin::OnclickArrowBack);
  OnTap("Dungeon_PageArrow_Next", &CGUI_DungeonWin::OnclickArrowNext);
  BindKeys();
  BindRun();
}

void CGUI_DungeonWin::OnTap(std::string_view path, void (CGUI_DungeonWin::*handler)()) {
  OnClick(path, [this, handler] {
    PlayerMgr::Inst().PlayMidAnimation();
    (this->*handler)();
  });
}

void CGUI_DungeonWin::Open() {
  INGUIWin::Open();
  SetLocalizing();
  Update();
  CheckDungeonEvent();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_DungeonWin::Close});
}

void CGUI_DungeonWin::Close() {
  if (!IsShown()) return;
  // Nothing else would start the stages again.
  if (PlayerMgr::Inst().IsDungeonCheck || m_ResultPopup->Active()) EndRun();
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetActiveElementalGroup(false);
  PlayerMgr::Inst().RemoveBack({this, &CGUI_DungeonWin::BackEvent});
  PlayerMgr::Inst().RemoveBack({this, &CGUI_DungeonWin::Close});
  INGUIWin::Close();
}

void CGUI_DungeonWin::Update() {
  // Keys refill during a run too, while the events below wait until it is over and the stage state
  // is no longer None.
  RefillKey();
  if (PlayerMgr::Inst().IsDungeonCheck || StageMgr::Inst().State == StageState::None) return;
  FollowRewardEvent();
  FollowAllOpenEvent();
}

void CGUI_DungeonWin::SetLocalizing() {
  // EndRun has to come first: ScrollSetting hides the popup, and Close could then no longer tell
  // that a result was still up.
  if (m_ResultPopup->Active()) EndRun();
  CloseEnterPopup();
  setDungeonKeyLabel();
  ScrollSetting(DungeonScrollType::List, 0, 0);
}

void CGUI_DungeonWin::ScrollSetting(DungeonScrollType type, int index, int page) {
  PlayerMgr& player = PlayerMgr::Inst();
  Dungeon_Now_Scroll = type;
  m_TopGroup->Active(true);
  m_BattleGroup->Active(false);
  m_ResultPopup->Active(false);
  m_List->Owner().Active(true);
  m_List->RemoveAll();
  Show("Dungeon_Page_Group", type == DungeonScrollType::Enter);
  Show("Dungeon_levelinfo_label", type != DungeonScrollType::Enter);

  if (type == DungeonScrollType::Enter) {
    // On this page back leads to the list, so BackEvent is registered besides the Close that Open
    // added. The list page takes it off again.
    player.AddBackEvent({this, &CGUI_DungeonWin::BackEvent});
    player.DungeonListIndex = index;
    SetPageBtns();
    for (const auto& row : DungeonRows(index)) {
      // Closed dungeons are listed too, as only the page is compared.
      if (row->Dungeon->Page == page) m_List->Add(row);
    }
  } else if (type == DungeonScrollType::List) {
    player.RemoveBack({this, &CGUI_DungeonWin::BackEvent});
    m_List->Fill(GroupRows());
  }
}

// Open rows on pages 1, 1 and 2 give 2, whatever closed rows lie beyond. An unknown group has no
// rows and gives 0.
int CGUI_DungeonWin::GetOpenDungeonPage(int index) {
  int page = 0;
  for (const auto& row : DungeonRows(index)) {
    if (row->isOpen) page = std::max(page, row->Dungeon->Page);
  }
  return PlayerMgr::Inst().DungeonNowPage = page;
}

void CGUI_DungeonWin::RedrawPage() {
  ScrollSetting(Dungeon_Now_Scroll, PlayerMgr::Inst().DungeonListIndex, PlayerMgr::Inst().DungeonNowPage);
}

void CGUI_DungeonWin::SetPageBtns() {
  const PlayerMgr& player = PlayerMgr::Inst();
  Show("Dungeon_PageArrow_Back", player.DungeonNowPage > 1);
  Show("Dungeon_PageArrow_Next", player.DungeonNowPage < player.DungeonMaxPage);
  SetText("Dungeon_Page_Label", Format("{0}/{1}", player.DungeonNowPage, player.DungeonMaxPage));
}

void CGUI_DungeonWin::OnclickArrowBack() {
  if (PlayerMgr::Inst().DungeonNowPage == 1) return;
  --PlayerMgr::Inst().DungeonNowPage;
  RedrawPage();
}

void CGUI_DungeonWin::OnclickArrowNext() {
  if (PlayerMgr::Inst().DungeonNowPage == PlayerMgr::Inst().DungeonMaxPage) return;
  ++PlayerMgr::Inst().DungeonNowPage;
  RedrawPage();
}

void CGUI_DungeonWin::BackEvent() {
  // Back takes two steps from a group's dungeons: first to the list, then out of the window.
  if (Dungeon_Now_Scroll != DungeonScrollType::Enter) return Close();
  ScrollSetting(DungeonScrollType::List, 0, 0);
}

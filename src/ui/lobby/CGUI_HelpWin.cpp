/*
 * Shows one help page at a time on a board shared by all pages. ShowHelp opens the window and
 * hands the page type to OpenHelpWin, which hides the pages, fills the cells listed in
 * kJoinedTexts and shows the chosen page. StackCells then measures the finished texts, and
 * FitBoard sizes the board from the result, so the texts must be set before the stacking.
 */
#include "ui/lobby/CGUI_HelpWin.h"

#include <algorithm>
#include <span>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"

namespace {

// By HelpPageType.
constexpr std::string_view kPages[] = {"Help_Lobby",   "Help_Alba",      "Help_Hero",       "Help_Skill",
                                       "Help_Shop",    "Help_HeroSkill", "Help_HeroEvolve", "Help_League",
                                       "Help_Dungeon", "Help_Equip",     "Help_Adventure",  "Help_Challenge"};

// A cell that shows a run of numbered keys, one to a line. Every other cell names its key in the layout.
struct JoinedText {
  std::string_view cell;
  std::string_view key;
  int first;
  int last;
};

// OpenHelpWin picks entries by the page name that starts the cell path. "Help_Hero" also starts
// the "Help_HeroSkill" and "Help_HeroEvolve" paths, so opening it fills those hidden cells as
// well.
constexpr JoinedText kJoinedTexts[] = {
    {"Help_HeroSkill/Cell_Status", "영웅상세(스킬/상세)헬프", 3, 12},
    {"Help_HeroSkill/Cell_Btn", "영웅상세(스킬/상세)헬프", 13, 16},
    {"Help_HeroEvolve/Cell_Status", "영웅상세(진화)헬프", 1, 4},
    {"Help_League/Cell_Status", "리그전헬프", 4, 8},
    {"Help_Dungeon/Cell_Status", "던전헬프", 3, 6},
    {"Help_Equip/Cell_Info", "장비헬프", 4, 6},
    {"Help_Adventure/Cell_Info", "모험헬프", 1, 7},
    {"Help_Challenge/Cell_Info", "학원제패헬프", 1, 11},
};

constexpr float kLeastCellHeight = 96;
constexpr float kCellPadding = 18;
constexpr float kCellGap = 8;
constexpr float kMostPageHeight = 940;
// The header above the page and the rim below it.
constexpr float kBoardMargin = 116;

std::string Join(const JoinedText& joined) {
  std::vector<std::string> lines;
  // Both ends count: first 4 and last 8 give five lines.
  for (int n = joined.first; n <= joined.last; ++n)
    lines.push_back(LanguageM::GetTextValue(Format("{0}{1}", joined.key, n)));
  return Text::Join(lines, "\n");
}

// Gives each cell the height of its text in this language, and returns that of the page.
float StackCells(engine::Object& page) {
  float length = 0;
  for (engine::Object* cell : page.Children()) {
    const Ref<engine::Label> info = cell->Find<engine::Label>("Info");
    // A text 40 high needs 76, so the least height of 96 holds; one 100 high gives 136. Stacked in
    // that order, the second cell starts at -104 and the page length is 248, the last gap
    // included.
    const float height = std::max(kLeastCellHeight, info->TextSize().y + 2 * kCellPadding);
    cell->Require<engine::Sprite>()->Size.y = height;
    cell->LocalPosition({0, -length, 0});
    info->Owner().LocalPosition({info->Owner().LocalPosition().x, -height / 2, 0});
    length += height + kCellGap;
  }
  return length;
}

}  // namespace

void CGUI_HelpWin::Init() {
  INGUIWin::Init();
  OnClick("Close_Btn", &CGUI_HelpWin::Close);
  OnClick("AlphaBG", &CGUI_HelpWin::Close);
}

void CGUI_HelpWin::Close() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_HelpWin::Close});
  INGUIWin::Close();
}

void CGUI_HelpWin::OpenHelpWin(HelpPageType type) {
  for (const std::string_view page : kPages) Hide(page);
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HelpWin::Close});
  // An unknown type leaves the window open without a page, but the back handler is already in
  // place.
  if (!HasIndex(std::span(kPages), static_cast<int>(type))) return;

  const std::string_view page = kPages[static_cast<int>(type)];
  for (const JoinedText& joined : kJoinedTexts) {
    if (joined.cell.starts_with(page)) Find(joined.cell)->Find<engine::Label>("Info")->Text(Join(joined));
  }
  Show(page);
  // A longer page stays at 940 and the rest is reached by scrolling.
  FitBoard(std::min(StackCells(*Find(page)), kMostPageHeight));
}

// The board and the scroll view hang from their top edges.
void CGUI_HelpWin::FitBoard(float pageHeight) {
  const float height = pageHeight + kBoardMargin;
  Find<engine::Sprite>("Board")->Size.y = height;
  // Half the height keeps the board centred: a page of 484 makes a board of 600 with its top at
  // 300.
  Find("Board")->LocalPosition({0, height / 2, 0});
  const Ref<engine::ScrollView> scroll = Find<engine::ScrollView>("Scroll View");
  scroll->Size.y = pageHeight;
  // Otherwise a page could open at the scroll position of the one before.
  scroll->ScrollToStart();
}

void ShowHelp(HelpPageType type) {
  OpenWindow<CGUI_HelpWin>();
  if (const auto help = Window<CGUI_HelpWin>()) help->OpenHelpWin(type);
}

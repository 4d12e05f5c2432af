/*
 * Runs one scroll list that shows the deck, the waiting room or the shop, with NowType telling
 * which. The buttons lead to ScrollSetting, which first prepares the bar, labels and order through
 * ScrollSettingOption and then hands the heroes to ListRows. Leaving the deck registers a back
 * event that returns to it, and arriving at the deck withdraws that event. The refresh calls don't
 * list anew but run a named action on the rows. The heroes themselves belong to PlayerMgr, whose
 * lists are read, and in places sorted or pruned, here.
 */
#include "ui/heroes/CGUI_HeroWin.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "data/HeroRecords.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/GoldLevels.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"

using enum SoldierScrollType;

namespace {

constexpr std::array kSquadToggles = {"Hero_One", "Hero_Two", "Hero_Three"};

// The battle and the lobby see this order too.
void SortDeck() {
  // Sorts the player's own list in place. The negated keys put high grades first and, within a
  // grade, high medal levels; what is still equal goes by rising catalogue index. A 5-star at +2
  // thus precedes a 5-star at +0, and both precede a 4-star at +9.
  std::ranges::stable_sort(PlayerMgr::Inst().Hero(), {}, [](const HeroPtr& hero) {
    return std::tuple(-hero->DB->Rank, -hero->MedalLevel, hero->DB->Index);
  });
}

bool IsOffer(const HeroPtr& hero) {
  return hero->Type == GoodsType::Medal || hero->Type == GoodsType::Dia;
}

// The cast is unchecked and holds because this window fills the list with heroes alone.
HeroList ListedHeroes(const GUITestScrollView& list) {
  HeroList heroes;
  for (const auto& cell : list.GetListData()) heroes.push_back(std::static_pointer_cast<HeroCellData>(cell));
  return heroes;
}

}  // namespace

void CGUI_HeroWin::Init() {
  INGUIWin::Init();
  MemScroll = Find<GUITestScrollView>("Scroll");
  // A toggle's place in the array is its squad number, which SetActiveToggle relies on as well.
  for (int squad = 0; squad < Count(kSquadToggles); ++squad) {
    OnClick(kSquadToggles[squad], [this, squad] { ChangeSquad(squad); });
  }
  OnClick("Soldier_Barracks_Btn", &CGUI_HeroWin::OnClickBarracks);
  OnClick("Soldier_Buy_Btn", &CGUI_HeroWin::OnClickHeroShop);
  OnClick("Hero_Deck_Btn", &CGUI_HeroWin::OnClickHeroDeck);
  OnClick("Hero_Sort_Btn", &CGUI_HeroWin::OnClickSorting);
  BindPurchases();
}

void CGUI_HeroWin::Open() {
  INGUIWin::Open();
  SetLocalizing();
}

void CGUI_HeroWin::Update() {
  if (NowType == SoldierBuy) ShowCountdown();
}

void CGUI_HeroWin::SetLocalizing() {
  // Opening the window therefore lands on the deck, whatever was listed last.
  OnClickHeroDeck();
}

void CGUI_HeroWin::ScrollSetting(SoldierScrollType type) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Offers that stand in HeroTeam are dropped before ScrollSettingOption counts it for the labels
  // and the empty notice.
  if (type == SoldierStorage) std::erase_if(player.HeroTeam, IsOffer);
  // Has to come before the rows are listed, since it sorts the deck that they are taken from.
  ScrollSettingOption(type);
  switch (type) {
    case Soldier:
      return ListRows(player.Hero(), type);
    case SoldierStorage:
      return ListRows(SortedWaitingRoom(), type);
    case SoldierBuy:
      ResetDoorPos(true);
      return ListRows(player.SoldierBuy, type);
    case None:
      return MemScroll->RemoveAll();
  }
}

void CGUI_HeroWin::ScrollSettingOption(SoldierScrollType type) {
  PlayerMgr& player = PlayerMgr::Inst();
  NowType = type;
  std::string emptyText;
  if (type == Soldier) {
    ResetDoorPos(false);
    SortDeck();
    // The deck is where back leads, so arriving here by any route withdraws the event that
    // LeaveDeckFor added.
    player.RemoveBack({this, &CGUI_HeroWin::backHero});
    if (player.Hero().empty()) {
      emptyText = "현재 덱에 보유한 영웅이 없습니다.";
    } else if (const auto lobby = Window<CGUI_ClassRoomWin>()) {
      // Comes after SortDeck, so the lobby reads the new order. An empty deck does not reach it.
      lobby->SetHero();
    }
  } else if (type == SoldierStorage) {
    ResetDoorPos(false);
    if (player.HeroTeam.empty()) emptyText = LanguageM::GetTextValue("대기실영웅없음");
  }
  // The text doubles as the flag: the notice shows when one of the cases above has set it.
  Show("Soldier_Empty", !emptyText.empty());
  SetText("Soldier_Empty_Label", emptyText);
  ShowTopGroup(type);
  SetHeroSlotLabel();
  SetBarrackLimitLabel();
}

// NowType, the labels and the back event stay as they were.
void CGUI_HeroWin::ScrollSettingForTutorial() {
  ListRows(PlayerMgr::Inst().Hero(), Soldier);
  ShowTopGroup(Soldier);
}

void CGUI_HeroWin::ListRows(const HeroList& heroes, SoldierScrollType type) {
  // The mark is set on the shared hero record, not on a row, so a record carries the type it was
  // last listed under.
  for (const HeroPtr& hero : heroes) hero->ScrollType = type;
  // Emptying it first takes the list back to its top.
  MemScroll->RemoveAll();
  MemScroll->Fill(heroes);
}

HeroList CGUI_HeroWin::SortedWaitingRoom() const {
  // A copy, so the player's own order survives the sorting. Grades 3, 5, 4 come out as 5, 4, 3
  // when descending, and heroes of one grade keep their order.
  HeroList heroes = PlayerMgr::Inst().HeroTeam;
  std::ranges::stable_sort(heroes, {},
                           [&](const HeroPtr& hero) { return descending ? -hero->DB->Rank : hero->DB->Rank; });
  return heroes;
}

void CGUI_HeroWin::ShowTopGroup(SoldierScrollType type) {
  const bool isDeck = type == Soldier;
  const bool isShop = type == SoldierBuy;
  const bool isWaitingRoom = type == SoldierStorage;
  for (const char* toggle : kSquadToggles) Show(toggle, isDeck);
  SetActiveToggle();
  Show("Soldier_Slot_BG", isDeck);
  Show("Soldier_BarracksSlot_BG", !isDeck);
  Show("Hero_Deck_Btn", !isDeck);

  Show("Soldier_Barracks_Btn", !isWaitingRoom);
  Show("Soldier_Buy_Btn", !isWaitingRoom);
  Show("Soldier_Buy_Title", !isShop);
  Show("Soldier_Change_Title", isShop);
  Show("Soldier_Buy_Time", isShop);
  // In the shop the same button asks for new offers, so its title and colour change with its task.
  SetSprite("Soldier_Buy_Btn", isShop ? "btn_Green" : "btn_blue");

  Show("Hero_Sort_Btn", isWaitingRoom);
  Show("Arrow_Up", descending);
  Show("Arrow_Down", !descending);
  SetKey("Hero_Sort_Btn_Label", descending ? "높은성급순" : "낮은성급순");
}

void CGUI_HeroWin::SetActiveToggle() {
  // NowSquardNum is used as an index and must lie between 0 and 2.
  Find<engine::Toggle>(kSquadToggles[PlayerMgr::Inst().NowSquardNum])->On(true);
}

void CGUI_HeroWin::SetHeroSlotLabel() {
  const PlayerMgr& player = PlayerMgr::Inst();
  SetText("Soldier_Slot_Label", Format("{0}/{1}", Count(player.Hero()), player.SlotDeckCount));
}

void CGUI_HeroWin::SetBarrackLimitLabel() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const std::string count = Format("{0}/{1}", Count(player.HeroTeam), player.SlotTeamCount);
  SetText("Soldier_Barracks_Title", Format("{0}\n({1})", LanguageM::GetTextValue("대기실"), count));
  SetText("Soldier_Barracks_Limit", count);
}

void CGUI_HeroWin::SettingSoldierBarrackNewIcon(bool actvie_) {
  Show("Soldier_Barracks_NewIcon", actvie_);
}

void CGUI_HeroWin::backHero() {
  ScrollSetting(Soldier);
}

void CGUI_HeroWin::OnClickHeroDeck() {
  backHero();
  PlayerMgr::Inst().PlayMidAnimation();
}

void CGUI_HeroWin::LeaveDeckFor(SoldierScrollType type) {
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_HeroWin::backHero});
  ScrollSetting(type);
}

void CGUI_HeroWin::OnClickBarracks() {
  PlayerMgr::Inst().PlayMidAnimation();
  SettingSoldierBarrackNewIcon(false);
  LeaveDeckFor(SoldierStorage);
}

void CGUI_HeroWin::OnClickHeroShop() {
  PlayerMgr::Inst().PlayMidAnimation();
  // A second tap, with the shop already listed, asks for new offers instead.
  if (NowType == SoldierBuy) return AskToReshuffle();
  LeaveDeckFor(SoldierBuy);
}

void CGUI_HeroWin::OnClickSorting() {
  PlayerMgr::Inst().PlayMidAnimation();
  descending = !descending;
  // Listing anew applies the order to the rows and turns the arrow and its label along with it.
  ScrollSetting(SoldierStorage);
}

void CGUI_HeroWin::ChangeSquad(int squad) {
  // The tap has switched the toggle, but only the answer switches the squad.
  SetActiveToggle();
  NetworkManager::Inst().RequestChangeSquad(squad);
}

// Works on the rows shown and leaves the player's lists alone. Unlike ListRows it doesn't empty
// the list first, which would throw the player back to the top.
void CGUI_HeroWin::RemoveRow(int uid) {
  HeroList heroes = ListedHeroes(*MemScroll);
  // Offers have no id.
  if (uid != 0) std::erase_if(heroes, [uid](const HeroPtr& hero) { return hero->UID == uid; });
  MemScroll->Fill(heroes);
}

void CGUI_HeroWin::RefreshRows() {
  // The list is found in Init, so a refresh that comes earlier does nothing.
  if (MemScroll) MemScroll->UpdateCellProgress("Refresh");
}

void CGUI_HeroWin::RefreshUpgrades() {
  if (MemScroll) MemScroll->UpdateCellProgress("RefreshUpgrade");
}

void CGUI_HeroWin::RefreshLevelUpCovers() {
  if (MemScroll) MemScroll->UpdateCellProgress("LevelUpCheckCover");
}

void CGUI_HeroWin::ClearPassiveBtn() {
  PlayerMgr& player = PlayerMgr::Inst();
  for (const HeroPtr& hero : player.HeroTeamTotal) {
    // One hero can have a record in several squads, and each holds its own list of news.
    for (const HeroPtr& record : player.HeroRecords(hero->UID)) record->GetPassiveList.clear();
  }
  ScrollSetting(NowType);
}

bool CGUI_HeroWin::CheckFirstHeroReinforce() const {
  const HeroList heroes = ListedHeroes(*MemScroll);
  // The price is null for an empty list and for a level beyond the table, and both answer false.
  // Gold that equals the price is enough.
  const BigInteger* price = heroes.empty() ? nullptr : GoldLevelPrice(*heroes.front()->DB, heroes.front()->Level);
  return price && PlayerMgr::Inst().Gold() >= *price;
}

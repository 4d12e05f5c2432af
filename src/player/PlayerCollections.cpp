/*
 * Remembers which heroes and items the player has had, which stage cards are gained, and how far
 * those cards make jobs automatic. CacluCardGet rebuilds CardGetList from the stages reached, and
 * CheckCardAutoIndex derives CardAutoIndex from that list. StageCardGetCheck looks only at the
 * list's last entry, so it does nothing until the list has been built.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "player/PlayerMgr.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"
#include "ui/heroes/CGUI_CardGetWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

// A card of this type makes the jobs up to its value automatic.
constexpr int kJobCardType = 1;

// An open info window is closed first, so that it opens afresh with the new card.
void RevealCard(const DBCardGet& card) {
  if (const auto book = ShownWindow<CGUI_CardGetWin>()) book->Close();
  if (const auto window = Window<CGUI_CardGetInfoWin>()) {
    if (window->IsShown()) window->Close();
    window->m_CellData = &card;
    window->IsStage = true;
    OpenWindow<CGUI_CardGetInfoWin>();
  }
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetCardCollectionIcon(true);
}

}  // namespace

void PlayerMgr::InitCollection() {
  CollectHeroCheck.clear();
  CollectItemCheck.clear();
}

bool PlayerMgr::CheckHaveHero(int index) const {
  return std::ranges::find(CollectHeroCheck, index) != CollectHeroCheck.end();
}

bool PlayerMgr::CheckHaveItem(int index) const {
  return std::ranges::find(CollectItemCheck, index) != CollectItemCheck.end();
}

void PlayerMgr::RefreshHaveHero(int index) {
  // The collection icon lights up only the first time an index is seen, and a repeat leaves the
  // list without duplicates.
  if (CheckHaveHero(index)) return;
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetHeroCollectionIcon(true);
  CollectHeroCheck.push_back(index);
}

void PlayerMgr::RefreshHaveItem(int index) {
  if (CheckHaveItem(index)) return;
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetItemCollectionIcon(true);
  CollectItemCheck.push_back(index);
}

void PlayerMgr::CacluCardGet(bool justindex) {
  CardGetList.clear();
  const int reached = std::max(m_Stage, m_Max_Rebirth_Stage);
  // Card numbers have to run from 1 without a gap, because the first missing record ends the loop.
  // The first card not yet gained is still entered, as false: with cards at stages 10, 20 and 30
  // and stage 25 reached, the list is true, true, false.
  for (int number = 1; const auto* card = DBMgr::Inst().Get<DBCardGet>(number); ++number) {
    const bool gained = reached >= card->Stage;
    CardGetList[number] = gained;
    if (!gained) break;
  }
  CheckCardAutoIndex(justindex);
}

void PlayerMgr::CheckCardAutoIndex(bool justindex) {
  CardAutoIndex = 0;
  for (const auto& [number, gained] : CardGetList) {
    const auto* card = DBMgr::Inst().Get<DBCardGet>(number);
    if (!gained || !card) break;
    // Later cards overwrite earlier ones, so the last gained job card decides and the values are
    // not added up.
    if (card->Type == kJobCardType) CardAutoIndex = card->Value;
  }

  const auto jobs = Window<CGUI_QuestWin>();
  // With justindex the call stops at the number and leaves the jobs themselves alone.
  if (justindex || !jobs) return;
  // Each call makes the next job automatic, up to the one that the cards open. An index that names no job ends it,
  // however far below the cards' it is.
  while (m_AutoQuestIndex <= CardAutoIndex && jobs->ServerAutoQuest(CardAutoIndex + 1, true)) {
    jobs->SetAutoQuestCover(GoodsType::Dia);
  }
}

void PlayerMgr::StageCardGetCheck() {
  if (CardGetList.empty()) return;
  // The last entry is the next card to gain, or a gained one when no cards are left. It is copied,
  // because CacluCardGet clears the list before the card is shown.
  const auto [number, gained] = *CardGetList.rbegin();
  const auto* card = DBMgr::Inst().Get<DBCardGet>(number);
  if (gained || !card || m_Stage < card->Stage) return;
  CacluCardGet(false);
  RevealCard(*card);
}

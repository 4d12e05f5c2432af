/*
 * Moves the player's heroes between the current squad's deck and its waiting room, fills the
 * market list, and keeps the hero windows in step. HeroTeamTotal holds the owned heroes and
 * HeroSquadarr the decks; HeroTeam is derived as the total without the current squad, rebuilt by
 * SelectSquad and adjusted by later moves. SoldierChange picks the direction from a record's
 * ScrollType, so that field has to agree with the list the record is in. One UID can have records
 * in several lists, so removals go by UID.
 */
#include <algorithm>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "player/Stored.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"

namespace {

// One text per squad, indexed by squad number, so the count has to match kSquadCount.
constexpr std::array kWaitingRoomFullKeys = {"1번대기실부족", "2번대기실부족", "3번대기실부족"};

// Null for an index outside the catalogue.
HeroPtr MakeHero(SoldierScrollType list, int uid, int index, int goldlevel, int medallevel, int transvalue) {
  const auto* db = DBMgr::Inst().Get<DBHero>(index);
  if (!db) return nullptr;
  auto hero = std::make_shared<HeroCellData>(db, goldlevel, ObjectTeam::Player, false);
  hero->Index = index;
  hero->UID = uid;
  hero->MedalLevel = medallevel;
  hero->TransValue = transvalue;
  hero->ScrollType = list;
  return hero;
}

// Returns false after the notice, so a failed check can tell the player and leave its method in
// one statement.
bool Refuse(const char* reasonKey) {
  PlayerMgr::Inst().ShowNotice("알 림", LanguageM::GetTextValue(reasonKey));
  return false;
}

void RemoveRow(CGUI_HeroWin& window, const HeroPtr& hero, SoldierScrollType list) {
  window.RemoveRow(hero->UID);
  window.ScrollSettingOption(list);
}

// The detail window takes the hero's row out of the list as it closes.
void CloseDetail(int uid) {
  const auto detail = ShownWindow<CGUI_HeroInfoWin>();
  if (!detail) return;
  detail->HeroCell_Index = uid;
  detail->Close();
}

}  // namespace

void PlayerMgr::SoldierChangeTime(DateTime value) {
  Store("SoldierChangeTime", m_SoldierChangeTime, value);
}

// Fills a deck only. The record is not added to HeroTeamTotal, which gets its own through
// SetHeroTeam; an unknown hero or squad number is ignored.
void PlayerMgr::SetHero(int uid, int index, int goldlevel, int medallevel, int transvalue, int squadnum) {
  const HeroPtr hero = MakeHero(SoldierScrollType::Soldier, uid, index, goldlevel, medallevel, transvalue);
  if (hero && HasIndex(HeroSquadarr, squadnum)) HeroSquadarr[squadnum].push_back(hero);
}

HeroPtr PlayerMgr::SetHeroTeam(int uid, int index, int goldlevel, int medallevel, int transvalue) {
  HeroPtr hero = MakeHero(SoldierScrollType::SoldierStorage, uid, index, goldlevel, medallevel, transvalue);
  if (!hero) return nullptr;
  // Both lists share this one record, so a change made through either is seen in the other.
  HeroTeam.push_back(hero);
  HeroTeamTotal.push_back(hero);
  return hero;
}

bool PlayerMgr::SoldierBuyListChange(int heroindex, bool isdia, int marketIndex) {
  // Index 0 is turned down without a log entry, unlike an index that the catalogue lacks.
  if (heroindex == 0) return false;
  const HeroPtr offer = MakeHero(SoldierScrollType::SoldierBuy, 0, heroindex, 1, 0, 0);
  if (!offer) {
    Debug::LogError(Format("DBSoldierGacha in SoldierIndex Error : {0}", heroindex));
    return false;
  }
  offer->MarketIndex_ = marketIndex;
  offer->Type = isdia ? GoodsType::Dia : GoodsType::Medal;
  SoldierBuy.push_back(offer);
  return true;
}

HeroPtr PlayerMgr::GetHeroCellDataByUID(int uid) const {
  return FindByUid(HeroTeamTotal, uid);
}

HeroList PlayerMgr::HeroRecords(int uid) const {
  return RecordsWithUid(uid, HeroTeamTotal, HeroTeam, HeroSquadarr);
}

void PlayerMgr::SelectSquad(int num) {
  if (!HasIndex(HeroSquadarr, num)) return;
  // Hero() resolves through NowSquardNum, so the number has to change before the waiting room is
  // worked out.
  NowSquardNum = num;
  HeroTeam = Without(HeroTeamTotal, Hero());
  // One record can be in this squad's waiting room and in another squad's deck.
  for (const HeroPtr& hero : HeroTeam) hero->ScrollType = SoldierScrollType::SoldierStorage;
  for (const HeroPtr& hero : Hero()) hero->ScrollType = SoldierScrollType::Soldier;
}

void PlayerMgr::MoveSquadSlot(int num) {
  SelectSquad(num);
  if (const auto window = Window<CGUI_HeroWin>()) window->ScrollSetting(SoldierScrollType::Soldier);
}

bool PlayerMgr::SoldierChange(HeroPtr celldata) {
  // Read before the move, which overwrites ScrollType.
  const bool inDeck = celldata->ScrollType == SoldierScrollType::Soldier;
  // Records of other lists, such as market offers, have nowhere to move and count as handled.
  if (!inDeck && celldata->ScrollType != SoldierScrollType::SoldierStorage) return true;
  const bool moved = inDeck ? MoveHeroToWaitingRoom(celldata) : MoveHeroToDeck(celldata);
  CloseDetail(celldata->UID);
  return moved;
}

bool PlayerMgr::MoveHeroToDeck(const HeroPtr& hero) {
  if (Count(Hero()) >= SlotDeckCount) return Refuse("영웅슬롯부족");
  hero->ScrollType = SoldierScrollType::Soldier;
  Hero().push_back(hero);
  RemoveByUid(HeroTeam, hero->UID);

  const auto window = Window<CGUI_HeroWin>();
  // The hero just moved may have been the last one waiting; the window then switches to the deck
  // instead of removing a row.
  if (window && HeroTeam.empty()) {
    window->OnClickHeroDeck();
  } else if (window) {
    RemoveRow(*window, hero, SoldierScrollType::SoldierStorage);
  }
  return true;
}

bool PlayerMgr::MoveHeroToWaitingRoom(const HeroPtr& hero) {
  // The hero to move is still counted here, so fewer than 2 means that the deck would be left
  // empty.
  if (Count(Hero()) < 2) return Refuse("최소한놈");
  if (Count(HeroTeam) >= SlotTeamCount) return Refuse(kWaitingRoomFullKeys[NowSquardNum]);
  hero->ScrollType = SoldierScrollType::SoldierStorage;
  RemoveByUid(Hero(), hero->UID);
  HeroTeam.push_back(hero);

  const auto window = Window<CGUI_HeroWin>();
  // While the detail window is shown the row is left to it, since SoldierChange closes it right
  // after this move.
  if (window && !ShownWindow<CGUI_HeroInfoWin>()) RemoveRow(*window, hero, SoldierScrollType::Soldier);
  return true;
}

void PlayerMgr::HeroSell(int uid) {
  // The records go first, so that the check for an empty waiting room below already sees the state
  // after the sale.
  RemoveHeroTeamEvolve(uid);
  const auto window = Window<CGUI_HeroWin>();
  if (window && window->NowType == SoldierScrollType::SoldierStorage && HeroTeam.empty()) window->OnClickHeroDeck();
  CloseDetail(uid);
}

void PlayerMgr::BuyHero(const HeroCellData& offer) {
  if (CheckRoomForHero()) NetworkManager::Inst().RequestBuyHero(offer.MarketIndex_);
}

bool PlayerMgr::CheckRoomForHero() {
  for (int squad = 0; squad < kSquadCount; ++squad) {
    // A bought hero joins no deck, so it waits in every squad's room. With 12 heroes owned and 5
    // in a squad, 7 are waiting; a SlotTeamCount of 7 refuses the purchase, 8 allows it.
    if (Count(HeroTeamTotal) - Count(HeroSquadarr[squad]) >= SlotTeamCount) return Refuse(kWaitingRoomFullKeys[squad]);
  }
  return true;
}

void PlayerMgr::RemoveHeroTeamEvolve(int uid) {
  for (HeroList& squad : HeroSquadarr) RemoveByUid(squad, uid);
  RemoveByUid(HeroTeamTotal, uid);
  RemoveByUid(HeroTeam, uid);
}

void PlayerMgr::GetMatHeroTeamEvolve(int index, std::vector<int>& list, int myuid) const {
  // Searches the waiting room alone, so heroes of the current squad are not used up. UIDs already
  // in the list are passed over, so repeated calls collect different heroes; a hero with a medal
  // level is spared.
  const auto material = std::ranges::find_if(HeroTeam, [&](const HeroPtr& hero) {
    return hero->DB->Index == index && hero->UID != myuid && hero->MedalLevel <= 0 &&
           std::ranges::find(list, hero->UID) == list.end();
  });
  if (material != HeroTeam.end()) list.push_back((*material)->UID);
}

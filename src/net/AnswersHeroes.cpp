// Answers about one hero: medal levels, refund and sale.
#include "app/CNGUIManager.h"
#include "core/Debug.h"
#include "engine/platform/Analytics.h"
#include "net/Answers.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/RecordLists.h"
#include "protocol/Heroes_generated.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

using namespace NetCommon;

// Lies outside the unnamed namespace, so other sources can call it. Hero rows and job rows are
// redrawn together after a hero changes, and a window that does not exist is skipped.
void RefreshHeroesAndJobs() {
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RefreshRows();
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->RefreshRows();
}

namespace {

// A hero can have separate records for storage and decks, so the level is written to each one
// found. Changing a single record would let the lists disagree.
void SetMedalLevel(int uid, int level) {
  for (const HeroPtr& record : PlayerMgr::Inst().HeroRecords(uid)) record->MedalLevel = level;
}

void OnReinforceHero(const ResponseReinforceHero& answer) {
  const PlayerMgr& player = PlayerMgr::Inst();
  const int uid = answer.HeroUID();
  for (const HeroList* list : {&player.HeroTeamTotal, &player.HeroTeam}) {
    if (FindByUid(*list, uid)) engine::Analytics::Retention("ReinforceHero", "medal");
  }
  // The medal balance is taken over only if the hero is among the player's records.
  if (player.GetHeroCellDataByUID(uid)) TakeMedalBalance(answer.RemainMedal());
  SetMedalLevel(uid, answer.EnchantLevel());

  // The levels are already set, so the window redraws with the new one. The effect plays only if
  // Redraw reports success for this uid.
  if (const auto detail = Window<CGUI_HeroInfoWin>(); detail && detail->Redraw(uid)) detail->ActiveLevelUpEffect();
  RefreshHeroesAndJobs();
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RefreshUpgrades();
  CNGUIManager::GetInstance().RefreshUIMedal();
}

// Jewels and medals are taken before the hero is looked up, so the refund counts even if the hero
// is gone. The refund sets the medal level back to 0 in every record of the hero.
void OnRecoverHero(const ResponseRecoverHero& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  engine::Analytics::Retention("RecoverHero");
  player.SetDia(answer.RemainJewel());
  TakeMedalBalance(answer.RemainMedal());
  if (!player.GetHeroCellDataByUID(answer.HeroPK())) return Debug::Log("없는놈임");

  SetMedalLevel(answer.HeroPK(), 0);
  if (const auto detail = Window<CGUI_HeroInfoWin>(); detail && detail->Redraw(answer.HeroPK())) detail->CloseRefund();
  RefreshHeroesAndJobs();
  CNGUIManager::GetInstance().RefreshUIDia();
  CNGUIManager::GetInstance().RefreshUIMedal();
}

void OnSellHero(const ResponseSellHero& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  engine::Analytics::Retention("SellHero");
  player.Brave = answer.RemainCourage();
  // The adventure icon goes before HeroSell removes the hero, the same order as for heroes used up
  // in an evolution.
  AdventureManager::Inst().RemoveSellHeroIcon(answer.HeroPK());
  player.HeroSell(answer.HeroPK());
  // The detail window would take the row out, but the player may have closed it before the answer.
  if (const auto heroes = Window<CGUI_HeroWin>()) heroes->RemoveRow(answer.HeroPK());
  RefreshHeroesAndJobs();

  // The displays are refreshed last, when the new courage is stored and the hero is out of the
  // lists.
  CNGUIManager& windows = CNGUIManager::GetInstance();
  windows.RefreshUIDia();
  windows.RefreshUIMedal();
  windows.RefreshUIBrave();
}

}  // namespace

// None of the three handlers looks at the result, so they are registered for success alone.
void AddHeroAnswers(AnswerTable& table) {
  table.OnSuccess(OnReinforceHero);
  table.OnSuccess(OnRecoverHero);
  table.OnSuccess(OnSellHero);
}

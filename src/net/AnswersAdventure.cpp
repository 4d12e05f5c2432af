// Answers about adventures, and about the rest that heroes need after one.
#include "app/CNGUIManager.h"
#include "net/Answers.h"
#include "player/AdventureManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Modes_generated.h"
#include "ui/modes/CGUI_AdventureWin.h"

using namespace NetCommon;

namespace {

void OnStartAdventure(const ResponseStartAdventure& answer) {
  AdventureManager& adventure = AdventureManager::Inst();
  adventure.Adventure_EndTime = DateTime(answer.EndTime());
  // The answer brings the whole list, so the events of an earlier adventure must go first. The
  // window is told last, when the end time and the events are in place.
  adventure.ListAdventureEvent.clear();
  for (const auto* event : OrEmpty(answer.AdvEventList()))
    adventure.ListAdventureEvent.push_back(AdventureEvent::From(*event));
  if (const auto window = Window<CGUI_AdventureWin>()) window->StartAdventure();
}

void OnBoosterAdventure(const ResponseBoosterAdventure& answer) {
  AdventureManager::Inst().Adventure_Booster_Cnt = answer.Booster();
  TakeJewelBalance(answer.RemainJewel());
  if (const auto window = Window<CGUI_AdventureWin>()) window->RefreshBooster();
}

void OnRecoveryHero(const ResponseRecoveryHero& answer) {
  // The rest is ended before the window updates its tired heroes, so it draws the new state.
  AdventureManager::Inst().EndFatigue(answer.HeroUID());
  TakeJewelBalance(answer.RemainJewel());
  if (const auto window = Window<CGUI_AdventureWin>()) window->UpdateFatigueHero();
}

// Gold comes as a gain and is added, with a missing or unreadable text counting as 0. The other
// figures are new totals that replace the old: an answer of 30 for Brave leaves 30, whatever was
// held.
void TakeFinds(const ResponseRewardAdventure& answer) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetGold(GoodsType::Gold, SpendType::Plus, ReadAmount(answer.AddedGold()).value_or(0));
  player.Brave = answer.Courage();
  player.EvolveTicket = answer.TransTicket();
  player.Wind(answer.Wind());
  player.Fire(answer.Fire());
  player.Land(answer.Earth());
  player.Water(answer.Water());
  player.Nature(answer.Nature());
  for (const auto* entry : OrEmpty(answer.HeroMedalEnchant())) {
    // One UID can have several records, and each gets the new level; a UID without records is
    // passed over.
    for (const HeroPtr& record : player.HeroRecords(entry->HeroUID())) record->MedalLevel = entry->MedalEnchant();
  }
}

void OnRewardAdventure(const ResponseRewardAdventure& answer) {
  AdventureManager& adventure = AdventureManager::Inst();
  for (const auto* hero : OrEmpty(answer.AdvFatigueHeroList())) {
    // Ends a rest the hero may still have before the new one is listed, so that the two don't
    // stand side by side.
    adventure.EndFatigue(hero->HeroUID());
    adventure.ListFatigueHero.push_back({hero->HeroUID(), hero->EndTimeTick()});
  }
  const auto window = Window<CGUI_AdventureWin>();
  if (!window) return;
  // The popup is filled while the player's figures are still the old ones. TakeFinds then changes
  // them, and the redraws follow last.
  window->SettingCompletePopUpAndOpen(answer);
  TakeFinds(answer);
  CNGUIManager::GetInstance().RefreshUIBrave();
  CNGUIManager::GetInstance().RefreshUIElement();
}

}  // namespace

void AddAdventureAnswers(AnswerTable& table) {
  table.OnSuccess(OnStartAdventure);
  table.OnSuccess(OnBoosterAdventure);
  table.OnSuccess(OnRecoveryHero);
  table.OnSuccess(OnRewardAdventure);
}

/*
 * Looks up and drops heroes' rest entries by UID, copies a message's event into a plain record,
 * and tells the adventure window, if there is one, to remove a hero's icon.
 */
#include "player/AdventureManager.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "protocol/Records_generated.h"
#include "ui/modes/CGUI_AdventureWin.h"

AdventureEvent AdventureEvent::From(const NetCommon::Data_AdventureEvent& data) {
  return {data.TimeIndex(), data.EventType(), data.RewardType(), data.RewardValue()};
}

DateTime AdventureManager::FatigueEnd(int uid) const {
  // Without an entry the end time is tick 0, which counts as long past.
  const auto entry = std::ranges::find(ListFatigueHero, uid, &FatigueHero::HeroUID);
  return DateTime(entry == ListFatigueHero.end() ? 0 : entry->EndTimeTick);
}

void AdventureManager::EndFatigue(int uid) {
  std::erase_if(ListFatigueHero, [uid](const FatigueHero& entry) { return entry.HeroUID == uid; });
}

void AdventureManager::RemoveSellHeroIcon(int uid) {
  if (const auto window = Window<CGUI_AdventureWin>()) window->RemoveSellHeroIcon(uid);
}

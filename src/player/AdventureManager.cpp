#include "player/AdventureManager.h"

#include <algorithm>

#include "app/CNGUIManager.h"
#include "protocol/Records_generated.h"
#include "ui/modes/CGUI_AdventureWin.h"

AdventureEvent AdventureEvent::From(const NetCommon::Data_AdventureEvent& data) {
  return {data.TimeIndex(), data.EventType(), data.RewardType(), data.RewardValue()};
}

bool AdventureManager::CheckFatigueHero(int uid) const {
  return std::ranges::find(ListFatigueHero, uid, &FatigueHero::HeroUID) != ListFatigueHero.end();
}

void AdventureManager::RemoveSellHeroIcon(int uid) {
  if (const auto window = Window<CGUI_AdventureWin>()) window->RemoveSellHeroIcon(uid);
}

// The game's formulas that need no player, so that the client and the server work with the same numbers.
#pragma once

#include <cstdint>

#include "base/BigInteger.h"
#include "data/GameTypes.h"

namespace NetCommon {
enum class MatterType : uint8_t;
}

class DBMgr;
enum class ItemType;
struct DBHero;
struct DBItemUpgradeCost;

namespace Rules {

// The medals of a rebirth at `stage`, before any bonus.
BigInteger RevivalHonor(int stage);
// The two bonuses of a rebirth level, in percent.
int RebirthMedalBuff(int rebirthLevel);
int RebirthAttackBuff(int rebirthLevel);

// The longest absence for which the squad keeps climbing.
inline constexpr int kMaxOfflineMinutes = 720;
float OfflineStagesPerMinute(int offlineRunLevel);
// Where a squad that was left at `stage` stands after `minutes`. It never passes `highestStage`.
int OfflineStage(int stage, int highestStage, int minutes, int offlineRunLevel);

PvpLeagueType LeagueOfScore(int score);
// The lowest score of a league.
int LeagueFloor(PvpLeagueType league);

int GoldLevelCap(const DBHero& hero);
// What an offer of the hero shop costs, in jewels or in medals.
int HeroPrice(const DBHero& hero, bool inJewels);
// The jewels for one more slot.
int DeckSlotPrice(int deckSlots);
inline constexpr int kWaitingSlotPrice = 50;

// What an item's effect of strength `base` is worth at an item level.
int ItemEffectValue(int base, int itemLevel);
// Null when the table prices no such item.
const DBItemUpgradeCost* FindItemUpgradeCost(const DBMgr& tables, ItemType category, int tier);
// The stones of each element that reinforcing from `itemLevel` costs; 0 without a price.
int64_t ItemUpgradePrice(const DBMgr& tables, ItemType category, int tier, int itemLevel);

// Messages order the elements differently, both as a currency and as the rebirth attribute.
ElementalType ElementOfMatter(NetCommon::MatterType matter);
NetCommon::MatterType MatterOfElement(ElementalType element);
// The rebirth attribute counts the elements that a rebirth can favour from 0: water, wind, land and fire.
inline constexpr int kAttributeCount = 4;
ElementalType ElementOfAttribute(int attribute);

}  // namespace Rules

// What the equipment window, its rows and the detail window share in paying for artifacts and moving them.
#pragma once

#include <cstdint>
#include <string>

#include "base/Action.h"
#include "data/ItemRules.h"
#include "engine/scene/Object.h"

namespace engine {
class Sprite;
}

class ItemCellData;

// The values of PlayerMgr::TransWndCheck.
enum class TransWindow : uint8_t { List = 1, Detail = 2 };

// The picture of the first or second element in which the artifact is priced; empty when there is no second.
std::string StoneSprite(const DBItem& item, int position);
bool HasStones(const DBItem& item, int64_t price);

// Fills the <itemgoods> below `popup`. Courage shows only when there is some.
void ShowGoods(Ref<engine::Object> popup, const DBItem& item, Rules::ItemGoods goods);

// Asks for the next step of transcendence, if the artifact has one and the player can pay for it.
void Transcend(const ItemCellData& item, TransWindow asker);
// Whitens for a second and calls `atPeak`. The sprite is then hidden, but takes another second to be clear again.
void PlayTranscendFlash(Ref<engine::Sprite> flash, Action atPeak);

// These tell the player when there is no room, and then return false.
bool EquipItem(const ItemCellData& item);
bool CheckStorageRoom(int loadout);

// The lists and small values in which the player's state is kept. Records are shared between lists.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class AchieveCellData;
class DailyAchevementCellData;
class HeroCellData;
class ItemCellData;
class MagicCellData;
class QuestCellData;

using HeroPtr = std::shared_ptr<HeroCellData>;
using HeroList = std::vector<HeroPtr>;
using ItemPtr = std::shared_ptr<ItemCellData>;
using ItemList = std::vector<ItemPtr>;
using MagicList = std::vector<std::shared_ptr<MagicCellData>>;
using QuestList = std::vector<std::shared_ptr<QuestCellData>>;

enum class SpendType { Plus, Minus };

enum class GameSpeedState { Off, On, ThreeX };

enum class CameraZoomState { Off, On };

enum class ObjectTeam { None = -1, Player, Enemy };

// The list that a hero record sits in: the deck, the waiting room or the market.
enum class SoldierScrollType { None, Soldier, SoldierStorage, SoldierBuy };

// The list that an item record sits in: the current loadout, the storage or the market.
enum class eItemListType { Inventory, Storage, Shop };

// Bits of PlayerMgr::StageMedalReword: the first, free take of these offers is spent.
enum class ShopFirstFreeCheck { Speed = 64, Gold = 128 };

enum class MiniGameType { None, Minigame_CrashCar = 3, Minigame_RSP = 4 };

enum class AlarmType { Car = 1, Rsp, Idle };

enum class GooglePlayeGameAchiveType { Stage = 1, Medal, etc, rebirth, itemcount, evolve, Herocount };

// The hints of the guide character.
enum class TalkState { None, Rebirth, StageBoss, DailyQuest, Dungeon, Magic, Shop, Item, Hero, Stage10, Stage50 };

// A time-limited offer of the event shop.
struct LimitShopOffer {
  int ShopID = 0;
  int64_t EndDate = 0;
  uint8_t Buy = 0;
};

/*
 * Binds the columns of the shop, package and bonus game tables to their records. The shop reader
 * does most of the work: it turns words into enumerators by two kinds of map, by position for
 * English names and by explicit pairs for Korean ones. Packages refer to shop rows by key, and
 * these readers do not check that such a key exists.
 */
#include "data/ShopRecords.h"

#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

bool ReadShop(TableLoader& loader) {
  // Matched to UserShopSkill by position, so the list and the enumeration have to grow together.
  const auto buff =
      Names<UserShopSkill>({"None", "IncreaseMedal", "IncreaseMoveSpeed", "IncreaseMaterial", "TimeScale2X",
                            "TimeScale3X", "IncreaseOfflineRun", "IncreaseCriPer", "IncreaseCriDmg",
                            "DecreaseQuestPrice", "DecreaseQuestTime", "DecreaseQuestOpenGold", "IncreaseQuestGold",
                            "IncreaseGameSpeed", "IncreaseStageJumpPer", "IncreaseDef", "IncreaseHP", "IncreaseAtk"});
  // Position decides here too: the table's "HeroTransTicket2" becomes HeroTrans2Ticket although
  // the spelling differs.
  const auto goods = Names<ShopItemType>({"None", "Buff", "Gold", "Dia", "Cash", "Courage", "Item", "HeroTransTicket",
                                          "HeroTransTicket2", "Hero_5GRandom", "Hero_Random", "Hero_6GRandom", "Hero",
                                          "Hero_4GRandom"});
  const auto tab = Names<ShopCategory>({"Premium", "Buff", "Package", "Event", "Mileage", "TimeLtdShop"});
  // In order, the words mean medal, courage, advertisement, mileage and jewel.
  const auto currency = Words<GoodsType>({{"메달", GoodsType::Medal},
                                          {"용기", GoodsType::Courage},
                                          {"광고", GoodsType::ADV},
                                          {"마일리지", GoodsType::Mileage},
                                          {"보석", GoodsType::Dia}});
  // The words mean always, new, limited and period; "limited" stands for a limited quantity. None
  // and End have no word.
  const auto sale = Words<ShopEventType>({{"상시", ShopEventType::Always},
                                          {"신규", ShopEventType::Newbie},
                                          {"한정", ShopEventType::Quantity},
                                          {"기간", ShopEventType::Period}});
  // Several columns name a fallback for a word that their map lacks: an unknown tab lands under
  // Buff and an unknown currency counts as jewels, not as the record's default of None. The sale
  // type names no such fallback. The two flags are true for any text other than "0". Column 5 is
  // not bound to a field.
  return Table<DBShop>(loader, "Shop.csv", TableLoader::Unescaped)
      .Field(0, &DBShop::Index, Int)
      .Field(1, &DBShop::SortNum, Int)
      .Field(2, &DBShop::Name, String)
      .Field(3, &DBShop::Info, String)
      .Field(4, &DBShop::Icon, String)
      .Field(6, &DBShop::BuffSkill, OrElse(buff, UserShopSkill::None))
      .Field(7, &DBShop::ShopItemType, OrElse(goods, ShopItemType::None))
      .Field(8, &DBShop::ItemValue, Int)
      .Field(9, &DBShop::Category, OrElse(tab, ShopCategory::Buff))
      .Field(10, &DBShop::IsPackage, IsNot("0"))
      .Field(11, &DBShop::PackageIndex, Int)
      .Field(12, &DBShop::ItemTableIndex, Int)
      .Field(13, &DBShop::GoodsType, OrElse(currency, GoodsType::Dia))
      .Field(14, &DBShop::Price, Int)
      .Field(15, &DBShop::IsShow, IsNot("0"))
      .Field(16, &DBShop::ShopEventType, sale)
      .Field(17, &DBShop::MaxQuantity, UnlessEmpty(Int))
      .Read();
}

bool ReadShopPackage(TableLoader& loader) {
  // From column 2 on, the goods come in pairs of key and count, so the pair of the third good is
  // in columns 6 and 7.
  return Table<DBShopPackage>(loader, "ShopPackage.csv", TableLoader::Unescaped)
      .Field(0, &DBShopPackage::Index, Int)
      .Field(1, &DBShopPackage::Name, String)
      .Field(2, &DBShopPackage::ItemOneIndex, Int)
      .Field(3, &DBShopPackage::ItemOneCount, Int)
      .Field(4, &DBShopPackage::ItemTwoIndex, Int)
      .Field(5, &DBShopPackage::ItemTwoCount, Int)
      .Field(6, &DBShopPackage::ItemThreeIndex, Int)
      .Field(7, &DBShopPackage::ItemThreeCount, Int)
      .Field(8, &DBShopPackage::ItemFourIndex, Int)
      .Field(9, &DBShopPackage::ItemFourCount, Int)
      .Read();
}

bool ReadMinigameReward(TableLoader& loader) {
  // RewardType stays text here, unlike the reward of the attendance table, so a misspelt name
  // passes this reader and shows only where the text is turned into a kind of reward.
  return Table<DBMinigameReward>(loader, "MinigameReward.csv", TableLoader::HeaderAsCells)
      .Field(0, &DBMinigameReward::Index, UnlessEmpty(Int))
      .Field(1, &DBMinigameReward::RewardType, String)
      .Field(2, &DBMinigameReward::RewardValue, Int)
      .Read();
}

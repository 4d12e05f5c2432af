// One artifact: owned, on offer in the market, or a duel opponent's.
#pragma once

#include "app/IReuseCellData.h"
#include "player/PlayerTypes.h"

struct DBItem;

class ItemCellData : public IReuseCellData {
 public:
  const DBItem* DB = nullptr;
  int UID = 0;        // 0 unless owned
  int ItemLevel = 0;  // reinforced up to 20, transcended up to 25; see Rules::ItemEffectValue
  eItemListType eListType = eItemListType::Inventory;
};

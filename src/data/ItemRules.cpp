/*
 * Works out what an artifact's levels cost, what has been spent on it so far, and the price of
 * more item slots. Both cost functions find their row by the item's category and rank, and give
 * nothing without one. Levels below MaxItemLevel are paid from ListCost, those from there on from
 * TransCost and BraveCost together.
 */
#include "data/ItemRules.h"

#include <algorithm>
#include <numeric>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/ItemRecords.h"
#include "data/Rules.h"

namespace Rules {
namespace {

int64_t SumOfFirst(const std::vector<int64_t>& costs, int count) {
  // A count past the end adds the whole list, and a negative one adds nothing. The int64_t start
  // value keeps the running sum in 64 bits.
  return std::accumulate(costs.begin(), costs.begin() + std::clamp(count, 0, Count(costs)), int64_t{0});
}

}  // namespace

std::optional<ItemGoods> TranscendCost(const DBMgr& tables, const DBItem& item, int level) {
  const DBItemUpgradeCost* row = FindItemUpgradeCost(tables, item.Category, item.ItemRank);
  if (!row || level < Constant::MaxItemLevel || level >= Constant::MaxItemTransLevel) return std::nullopt;
  const int step = TranscendSteps(level);
  // Either list can be shorter than the level range, since empty cells in the table give no cost.
  if (!HasIndex(row->TransCost, step) || !HasIndex(row->BraveCost, step)) return std::nullopt;
  return ItemGoods{row->TransCost[step], row->BraveCost[step]};
}

std::optional<ItemGoods> GoodsInvested(const DBMgr& tables, const DBItem& item, int level) {
  const DBItemUpgradeCost* row = FindItemUpgradeCost(tables, item.Category, item.ItemRank);
  if (!row) return std::nullopt;
  // With a MaxItemLevel of 20, level 23 splits into 20 and 3: twenty entries of ListCost, then the
  // first three of TransCost and of BraveCost.
  const int reinforced = std::min(level, Constant::MaxItemLevel);
  const int transcended = level - reinforced;
  return ItemGoods{SumOfFirst(row->ListCost, reinforced) + SumOfFirst(row->TransCost, transcended),
                   SumOfFirst(row->BraveCost, transcended)};
}

int ItemSlotPrice(int slots) {
  // The default number of slots reads the first price, and once the list is used up its last price
  // applies to each further purchase.
  const int bought = std::clamp(slots - Constant::DefalutItemSlot, 0, Count(Constant::ItemSlotAddDia) - 1);
  return Constant::ItemSlotAddDia[bought];
}

}  // namespace Rules

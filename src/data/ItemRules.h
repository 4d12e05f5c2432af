// What artifacts cost beyond their reinforcement, for the client and the server alike.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Constant.h"

class DBMgr;
struct DBItem;

namespace Rules {

// In jewels.
inline constexpr int kItemRecoveryPrice = 100;
inline constexpr int kItemRestockPrice = 100;

struct ItemGoods {
  int64_t Stones = 0;  // of each element in which the artifact is priced
  int64_t Courage = 0;
};

// How many steps past its most reinforcement an artifact has been transcended: 0 before that, whatever the level says.
inline int TranscendSteps(int level) {
  return level > Constant::MaxItemLevel ? level - Constant::MaxItemLevel : 0;
}

// The next step from `level`. Nothing when there is no such step, or the table does not price it.
std::optional<ItemGoods> TranscendCost(const DBMgr& tables, const DBItem& item, int level);
// All that was paid to raise the artifact to `level`. Nothing when the table does not price its grade.
std::optional<ItemGoods> GoodsInvested(const DBMgr& tables, const DBItem& item, int level);

// The jewels for one more place in the loadouts.
int ItemSlotPrice(int slots);

}  // namespace Rules

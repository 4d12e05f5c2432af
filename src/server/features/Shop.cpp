#include "base/NotBuilt.h"
#include "protocol/Snapshot_generated.h"
#include "server/features/Features.h"

namespace server {
namespace {

void FillSnapshot(Call& call, ResponseUserInfoT& snapshot) {
  const ShopState& shop = call.account.shop;
  for (const auto& [row, level] : shop.buffLevels) {
    Data_BuffT& buff = Append(snapshot.BuffInfo);
    buff.BuffID = row;
    buff.Level = level;
  }
  for (const auto& [row, count] : shop.purchases) {
    Data_BuyCountInShopT& purchases = Append(snapshot.CountInCashShop);
    purchases.ShopID = row;
    purchases.Count = count;
  }
  snapshot.DailyGachaTime = shop.freeGachaTime.Ticks();
}

}  // namespace

void AddShop(Routes& routes) {
  routes.onSnapshot.push_back(FillSnapshot);

  NotBuilt();
}

}  // namespace server

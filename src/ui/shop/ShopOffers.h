// The rows of the shop table as this player finds them: which are listed, what they cost, and buying one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/IReuseCellData.h"
#include "data/ShopRecords.h"

class ShopCellDta : public IReuseCellData {
 public:
  const DBShop* DB = nullptr;
};

namespace shop {

using Offers = std::vector<std::shared_ptr<ShopCellDta>>;

// The shown rows of a category, in the order of their sort numbers.
Offers ShownOffers(ShopCategory category);

// 0 for a row that is no buff with levels.
int BuffLevel(const DBShop& row);
bool IsMaxed(const DBShop& row);
// Whether it is one of the two rows whose first take is free, and that take is still to be had.
bool IsFirstFree(const DBShop& row);

// "Free", "Max", or the price of the next purchase.
std::string PriceText(const DBShop& row);
std::string_view CurrencyIcon(GoodsType currency);

// Tells the player what stands in the way, or else asks the server or starts the video.
void Buy(const DBShop& row);
// The same for a package, which is sold for jewels or a video only, and never free.
void BuyPackage(const DBShop& row);

}  // namespace shop

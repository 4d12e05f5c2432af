/*
 * Answers what the shop lists and what a row costs, and sends each purchase down the right path.
 * Buy and BuyPackage first ask IsRefused, then choose by currency: jewels go to SpendJewels, which
 * picks the request by the kind of goods, and videos go to WatchVideoFor. BuffLevel is the common
 * source for the cap and for the price of the next level, so the texts and the limits agree. Rows
 * are passed on by reference or pointer and stay owned by the table.
 */
#include "ui/shop/ShopOffers.h"

#include <algorithm>
#include <optional>

#include "app/LanguageM.h"
#include "core/Constant.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/ShopRules.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/Shortage.h"

namespace shop {
namespace {

// Names the flag that records the free take of a row, and nothing for all other rows. Buy also
// sends the flag's number to the server.
std::optional<ShopFirstFreeCheck> FirstFreeFlag(const DBShop& row) {
  if (row.Index == Constant::ShopFreeGoldProductIndex) return ShopFirstFreeCheck::Gold;
  if (row.Index == Constant::ShopFreeSpeedProductIndex) return ShopFirstFreeCheck::Speed;
  return std::nullopt;
}

// A package pays in jewels by the same requests, but is never free.
void SpendJewels(const DBShop& row) {
  PlayerMgr& player = PlayerMgr::Inst();
  NetworkManager& network = NetworkManager::Inst();
  // Having exactly the price is enough.
  if (player.Dia() < row.Price) {
    ShowJewelShortage(LanguageM::GetTextValue("상점"), ShortageWords::Shortage);
  } else if (row.ShopItemType == ShopItemType::Gold) {
    // Granted first, because the request reports the new balance.
    player.CheckPacage(row.Index);
    network.RequestSpendJewel(Rules::kSpendOnGold, player.Gold().ToString());
  } else if (row.ShopItemType != ShopItemType::Buff) {
    // Whatever is neither gold nor a buff is bought by its index alone.
    network.RequestBuyInJewelShop(row.Index);
  } else if (row.BuffSkill == UserShopSkill::TimeScale3X) {
    // Triple speed is a buff in the table, but it has its own request, and it is granted after
    // that request, not before it as gold is.
    network.RequestSpendJewel(Rules::kSpendOnTripleSpeed, player.Gold().ToString());
    player.CheckPacage(row.Index);
  } else {
    network.RequestBuyBuff(row.Index);
  }
}

// Owned equipment and a buff at its cap are refused before anything is asked.
bool IsRefused(const DBShop& row) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Both checks return true when the purchase may go on, the opposite of what their names suggest.
  if (!player.CheckPacageHave(row.Index)) {
    player.ShowNotice("상점", LanguageM::GetTextValue("중복장비"));
    return true;
  }
  if (!player.CheckBuffFull(row.Index)) {
    player.ShowNotice("상점", LanguageM::GetTextValue("스킬레벨맥스"));
    return true;
  }
  return false;
}

void WatchVideoFor(const DBShop& row) {
  PlayerMgr& player = PlayerMgr::Inst();
  // Set before the video starts, because CheckAndShowAD is not told which row it is for.
  player.ShopClickIndex = row.Index;
  player.CheckAndShowAD();
}

}  // namespace

Offers ShownOffers(ShopCategory category) {
  Offers offers;
  for (const DBShop& row : DBMgr::Inst().GetAll<DBShop>()) {
    if (row.IsShow && row.Category == category) offers.emplace_back(std::make_shared<ShopCellDta>())->DB = &row;
  }
  // The index breaks ties, so rows with equal sort numbers keep a fixed order: (1, 7) comes before
  // (1, 9), and both before (2, 3).
  std::ranges::sort(offers, {}, [](const auto& offer) { return std::pair(offer->DB->SortNum, offer->DB->Index); });
  return offers;
}

// A skill that is missing from this list, such as TimeScale3X, counts as level 0. A new buff with
// levels therefore needs an entry here, or its price and its cap would be judged as if it had
// never been bought.
int BuffLevel(const DBShop& row) {
  const PlayerMgr& player = PlayerMgr::Inst();
  using enum UserShopSkill;
  const std::pair<UserShopSkill, int> levels[] = {{IncreaseMedal, player.IncreaseMedal()},
                                                  {IncreaseMoveSpeed, player.IncreaseMoveSpeed()},
                                                  {IncreaseMaterial, player.IncreaseMaterial()},
                                                  {IncreaseOfflineRun, player.IncreaseOfflineRun()},
                                                  {IncreaseCriPer, player.IncreaseCriPer_Shop},
                                                  {IncreaseCriDmg, player.IncreaseCriDmg_Shop},
                                                  {DecreaseQuestPrice, player.DecreaseQuestPrice_Shop},
                                                  {DecreaseQuestTime, player.DecreaseQuestTime_Shop},
                                                  {DecreaseQuestOpenGold, player.DecreaseQuestOpenGold_Shop},
                                                  {IncreaseQuestGold, player.IncreaseQuestGold_Shop},
                                                  {IncreaseGameSpeed, player.IncreaseGameSpeed_Shop},
                                                  {IncreaseStageJumpPer, player.IncreaseStageJumpPer_Shop},
                                                  {IncreaseDef, player.IncreaseDef_Shop},
                                                  {IncreaseHP, player.IncreaseHP_Shop},
                                                  {IncreaseAtk, player.IncreaseAtk_Shop}};
  for (const auto& [skill, level] : levels) {
    if (skill == row.BuffSkill) return level;
  }
  return 0;
}

bool IsMaxed(const DBShop& row) {
  const Rules::ShopBuff* buff = Rules::ShopBuffOf(row);
  // Rows that are no buffs are never maxed. A level above the cap counts as maxed too.
  return buff && BuffLevel(row) >= buff->Cap;
}

bool IsFirstFree(const DBShop& row) {
  const auto flag = FirstFreeFlag(row);
  // A set bit means that the free take has been used.
  return flag && !PlayerMgr::Inst().ContainsBitForShop(*flag);
}

// The order of the tests matters: a free take hides the price, and a buff at its cap has no next
// level to price. Other buffs are priced from their current level, the remaining rows by their
// fixed price.
std::string PriceText(const DBShop& row) {
  if (IsFirstFree(row)) return "Free";
  if (IsMaxed(row)) return "Max";
  if (!Rules::ShopBuffOf(row)) return ToText(row.Price);
  const BigInteger price = Rules::ShopBuffPrice(row, BuffLevel(row));
  // Relies on the order of the enumerators: from IncreaseDef onwards prices go through
  // Util::ParseString, before it they are written out in full.
  return row.BuffSkill >= UserShopSkill::IncreaseDef ? Util::ParseString(price) : price.ToString();
}

std::string_view CurrencyIcon(GoodsType currency) {
  switch (currency) {
    case GoodsType::Medal:
    case GoodsType::Courage:
      return "icon_medal";
    case GoodsType::Mileage:
      return "icon_mileage";
    case GoodsType::ADV:
      return "icon_video";
    default:
      return "icon_dia";
  }
}

void Buy(const DBShop& row) {
  if (IsRefused(row)) return;
  PlayerMgr& player = PlayerMgr::Inst();
  switch (row.GoodsType) {
    case GoodsType::Dia:
      if (!IsFirstFree(row)) return SpendJewels(row);
      // The flag can be dereferenced because IsFirstFree is true only for a row that has one.
      return NetworkManager::Inst().RequestFreeMovie(static_cast<int>(*FirstFreeFlag(row)));
    case GoodsType::Medal:
      // Medals pay for buffs only, and a balance equal to the price is enough.
      if (player.Medal() < row.Price || row.ShopItemType != ShopItemType::Buff) return;
      return NetworkManager::Inst().RequestBuyBuff(row.Index);
    case GoodsType::ADV:
      return WatchVideoFor(row);
    case GoodsType::Mileage:
      if (player.Mileage < row.Price) return player.ShowNotice("안내", LanguageM::GetTextValue("마일리지부족"));
      return NetworkManager::Inst().RequestBuyMilesShop(row.Index);
    // Other currencies, Courage among them, send no request.
    default:
      return;
  }
}

// Does not ask IsFirstFree, so a package in jewels always goes through the balance check in
// SpendJewels.
void BuyPackage(const DBShop& row) {
  if (IsRefused(row)) return;
  if (row.GoodsType == GoodsType::ADV) return WatchVideoFor(row);
  if (row.GoodsType == GoodsType::Dia) return SpendJewels(row);
}

}  // namespace shop

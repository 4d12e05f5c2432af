// Answers of the shops and the gacha.
#include "base/NotBuilt.h"
#include "net/Answers.h"
#include "protocol/Shop_generated.h"

using namespace NetCommon;

namespace {

void OnBuyBuff(const ResponseBuyBuff&) {
  NotBuilt();
}

void OnSpendJewel(const ResponseSpendJewel&) {
  NotBuilt();
}

void OnBuyInCourageShop(const ResponseBuyInCourageShop&) {
  NotBuilt();
}

void OnBuyInJewelShop(const ResponseBuyInJewelShop&) {
  NotBuilt();
}

void OnLimitShopBuy(const NotifyLimitShopBuy&) {
  NotBuilt();
}

void OnBuyMilesShop(const ResponseBuyMilesShop&) {
  NotBuilt();
}

void OnBuyCouragePoint(const ResponseBuyCouragePoint&) {
  NotBuilt();
}

}  // namespace

void AddShopAnswers(AnswerTable& table) {
  table.OnSuccess(OnBuyBuff);
  table.OnSuccess(OnSpendJewel);
  table.OnSuccess(OnBuyInCourageShop);
  table.OnSuccess(OnBuyInJewelShop);
  table.Always(OnLimitShopBuy);
  table.OnSuccess(OnBuyMilesShop);
  table.OnSuccess(OnBuyCouragePoint);
}

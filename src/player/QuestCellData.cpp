/*
 * Works out what a job pays, how long it takes and what its opening and upgrades cost. Each value
 * starts from the table record in DB and is changed by the bonuses of heroes, items and shop
 * buffs, which Percent adds up. The bonuses are read from PlayerMgr at each call, so results can
 * change between two calls.
 */
#include "player/QuestCellData.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/ProgressRecords.h"
#include "player/PlayerMgr.h"

namespace {

float Percent(float fromHeroes, float fromItems, int shopLevel, int perShopLevel) {
  return fromHeroes + fromItems + static_cast<float>(shopLevel * perShopLevel);
}

BigInteger WithPayBonus(const BigInteger& pay) {
  const PlayerMgr& player = PlayerMgr::Inst();
  const float bonus = Percent(player.Increase_QuestGold_Hero, player.Increase_QuestGold_Item,
                              player.IncreaseQuestGold_Shop, Constant::ShopBuffValue_QuestGainGold);
  // Multiplies before dividing, to lose less to whole numbers: 200 with bonuses of 20 and 30 gives
  // 200 + 200 * 50 / 100 = 300.
  return pay + pay * (player.RebirthGoldBuff() + ToInt(bonus)) / 100;
}

// A reduction of 100 percent halves a price, and one of 200 leaves a third.
BigInteger Reduced(const BigInteger& price, float reduction) {
  if (reduction == 0) return price;
  const int tenThousandths = ToInt(1 / (reduction * 0.01f + 1) * 100 * 100);
  // A price of 1 at 100 percent gives 1 * 5000 / 10000 = 0, which is raised to 1 so that a
  // reduction never makes it free.
  return std::max<BigInteger>(price * tenThousandths / 10000, 1);
}

}  // namespace

BigInteger QuestCellData::CalcGetGold() const {
  // Level 1 pays the plain GetGold. With 10 and an AddGold of 3, level 4 pays 10 + 3 * 3 = 19
  // before bonuses.
  return WithPayBonus(DB->GetGold + DB->AddGold * (UpgradeLevel - 1));
}

BigInteger QuestCellData::CalcAddGold() const {
  return WithPayBonus(DB->AddGold);
}

int QuestCellData::CalcEndTime() const {
  const PlayerMgr& player = PlayerMgr::Inst();
  const float reduction = Percent(player.Decrease_QuestTime_Hero, player.Decrease_QuestTime_Item,
                                  player.DecreaseQuestTime_Shop, Constant::ShopBuffValue_QuestTime);
  if (reduction == 0) return DB->Time;
  // 60 seconds at 100 percent become 30, and never less than 1.
  return std::max(ToInt(static_cast<float>(DB->Time) / (reduction * 0.01f + 1)), 1);
}

BigInteger QuestCellData::CalcUpgradeGold() const {
  const PlayerMgr& player = PlayerMgr::Inst();
  return Reduced(DB->UpgradeGold, Percent(player.Decrease_QuestUpgradeGold_Hero, player.Decrease_QuestUpgradeGold_Item,
                                          player.DecreaseQuestPrice_Shop, Constant::ShopBuffValue_QuestUpgradeGold));
}

BigInteger QuestCellData::CalcOpenGold() const {
  const PlayerMgr& player = PlayerMgr::Inst();
  return Reduced(DB->OpenGold, Percent(player.Decrease_QuestOpenGold_Hero, player.Decrease_QuestOpenGold_Item,
                                       player.DecreaseQuestOpenGold_Shop, Constant::ShopBuffValue_QuestOpenGold));
}

BigInteger QuestCellData::GoldPerSecond() const {
  // The lower limit matters when there is no reduction, since CalcEndTime then returns the table's
  // time unchecked. Whole division makes 5 gold in 10 seconds 0.
  return CalcGetGold() / std::max(CalcEndTime(), 1);
}

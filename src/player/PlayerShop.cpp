// The goods that the client grants itself, and the levels of the bought buffs.
#include <algorithm>

#include "app/LanguageM.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ShopRecords.h"
#include "player/PlayerMgr.h"
#include "player/Stored.h"
#include "ui/shop/AdmobManager.h"

namespace {

// One shop row and how often it is granted. GoodsOf drops parts without a row, so its callers may
// use `row` unchecked.
struct Goods {
  const DBShop* row;
  int count;
};

// What buying shop row `index` grants: the row itself, or the first three parts of its package.
std::vector<Goods> GoodsOf(int index) {
  const DBMgr& tables = DBMgr::Inst();
  const auto* row = tables.Get<DBShop>(index);
  if (!row) return {};
  // A plain row is its own single part, which lets the callers treat single goods and packages
  // alike.
  if (!row->IsPackage) return {{row, 1}};

  const auto* package = tables.Get<DBShopPackage>(row->PackageIndex);
  if (!package) return {};
  std::vector<Goods> parts = {{tables.Get<DBShop>(package->ItemOneIndex), package->ItemOneCount},
                              {tables.Get<DBShop>(package->ItemTwoIndex), package->ItemTwoCount},
                              {tables.Get<DBShop>(package->ItemThreeIndex), package->ItemThreeCount}};
  // A package with fewer than three parts, or with an index that names no row, yields a shorter
  // list.
  std::erase_if(parts, [](const Goods& part) { return !part.row; });
  return parts;
}

}  // namespace

void PlayerMgr::IncreaseMedal(int level) {
  Store("IncreaseMedal", m_IncreaseMedal, level);
}

void PlayerMgr::IncreaseMoveSpeed(int level) {
  Store("IncreaseMoveSpeed", m_IncreaseMoveSpeed, level);
}

void PlayerMgr::IncreaseMaterial(int level) {
  Store("IncreaseMaterial", m_IncreaseMaterial, level);
}

void PlayerMgr::IncreaseOfflineRun(int level) {
  Store("IncreaseOfflineRun", m_IncreaseOfflineRun, level);
}

void PlayerMgr::SetBuffLevel(int buffID, int level) {
  // The position in the array is the buff's ID less 89, so the order of the entries must not
  // change. ID 91 gives index 2, DecreaseQuestOpenGold_Shop, and the last entry answers to ID 99.
  constexpr int kFirstPlainBuff = 89;
  const std::array plainBuffs = {&IncreaseCriPer_Shop,    &IncreaseCriDmg_Shop,       &DecreaseQuestOpenGold_Shop,
                                 &DecreaseQuestTime_Shop, &DecreaseQuestPrice_Shop,   &IncreaseQuestGold_Shop,
                                 &IncreaseGameSpeed_Shop, &IncreaseStageJumpPer_Shop, &IncreaseDef_Shop,
                                 &IncreaseHP_Shop,        &IncreaseAtk_Shop};
  switch (buffID) {
    case 1:
      return IncreaseMedal(level);
    case 12:
      return IncreaseMoveSpeed(level);
    case 13:
      return IncreaseMaterial(level);
    case 14:
      return IncreaseOfflineRun(level);
    default:
      // The subtraction is done in 64 bits, so that a very low ID can't overflow before the range
      // check. IDs outside the array are ignored.
      if (HasIndex(plainBuffs, int64_t{buffID} - kFirstPlainBuff)) *plainBuffs[buffID - kFirstPlainBuff] = level;
  }
}

// True while the buff can still rise, that is while its level is below UserSkillMax. Rows that are
// unknown, no buff or a buff without a level here also give true.
bool PlayerMgr::CheckBuffFull(int index) const {
  const auto* row = DBMgr::Inst().Get<DBShop>(index);
  if (!row || row->ShopItemType != ShopItemType::Buff) return true;
  switch (row->BuffSkill) {
    case UserShopSkill::IncreaseMedal:
      return m_IncreaseMedal < Constant::UserSkillMax;
    case UserShopSkill::IncreaseMoveSpeed:
      return m_IncreaseMoveSpeed < Constant::UserSkillMax;
    case UserShopSkill::IncreaseMaterial:
      return m_IncreaseMaterial < Constant::UserSkillMax;
    case UserShopSkill::IncreaseOfflineRun:
      return m_IncreaseOfflineRun < Constant::UserSkillMax;
    default:
      return true;
  }
}

// True when the player owns none of the parts, so one owned item is enough for false. An index
// that yields no goods gives true as well.
bool PlayerMgr::CheckPacageHave(int index) const {
  return std::ranges::none_of(GoodsOf(index), [this](Goods goods) { return IsHaveItem(goods.row->ItemTableIndex); });
}

void PlayerMgr::CheckPacage(int index) {
  for (const auto [row, count] : GoodsOf(index)) {
    // Payments grants one unit a call, so a part with a count of 3 is paid three times, each with
    // its own popup.
    for (int i = 0; i < count; ++i) Payments(row->Index);
  }
}

void PlayerMgr::Payments(int index) {
  const auto* row = DBMgr::Inst().Get<DBShop>(index);
  if (!row) return;

  // Only the item branch can turn this false, when InputItem refuses the item; the popup then
  // shows the error text.
  bool granted = true;
  if (row->ShopItemType == ShopItemType::Buff) {
    if (row->BuffSkill == UserShopSkill::TimeScale3X) RewardTime(Constant::TripleGameSpeed, true);
    if (row->BuffSkill == UserShopSkill::TimeScale2X) RewardTime(Constant::DoubleGameSpeed, true);
  } else if (row->ShopItemType == ShopItemType::Gold) {
    const bool forJewels = row->GoodsType == GoodsType::Dia;
    // Gold bought with jewels or by an ad gets its amount from ADVGold, other gold rows from the
    // fixed ItemValue.
    const bool followsJobs = forJewels || row->GoodsType == GoodsType::ADV;
    SetGold(GoodsType::Gold, SpendType::Plus, followsJobs ? ADVGold(forJewels) : row->ItemValue);
  } else if (row->ShopItemType == ShopItemType::Item) {
    granted = InputItem(row->ItemTableIndex);
  }
  SetPopupAndOpen("상점", LanguageM::GetTextValue(granted ? "지급완료" : "지급오류"), {this, &PlayerMgr::ClosePopup},
                  nullptr, true, true);
}

void PlayerMgr::InitADs() {
  AdmobManager::Inst().Initialize();
}

void PlayerMgr::CheckAndShowAD() {
  if (AdmobManager::Inst().CheckAD()) {
    AdmobManager::Inst().ShowAd();
    return;
  }
  // The clicked offer is forgotten only when no ad is ready; while an ad is shown, ShopClickIndex
  // keeps its value.
  ShopClickIndex = 0;
  ShowNotice("상점", LanguageM::GetTextValue("광고준비"));
}

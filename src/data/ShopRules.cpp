/*
 * Holds the shop's and the gacha's fixed rules in constant tables and answers from the rows,
 * counts and levels the caller passes in. ShopBuffOf and GachaOf hand out a pointer or reference
 * into those tables, which last for the whole program and must not be freed. Nothing here
 * remembers a purchase or a level.
 */
#include "data/ShopRules.h"

#include <algorithm>

#include "core/Constant.h"

namespace Rules {
namespace {

using enum UserShopSkill;
using namespace Constant;

// ShopBuffOf searches by skill, so the order of the entries is free.
constexpr ShopBuff kBuffs[] = {
    {IncreaseMedal, UserSkillMax, UserSkillValue},
    {IncreaseMoveSpeed, UserSkillMaxRun, UserSkillValue},
    {IncreaseMaterial, UserSkillMax, UserSkillValue},
    {IncreaseOfflineRun, UserSkillMax, 0.2f},
    {IncreaseCriPer, UserSkillMax20, ShopBuffValue_CriPer},
    {IncreaseCriDmg, UserSkillMax20, ShopBuffValue_CriDmg},
    {DecreaseQuestPrice, UserSkillMax20, ShopBuffValue_QuestUpgradeGold},
    {DecreaseQuestTime, UserSkillMax20, ShopBuffValue_QuestTime},
    {DecreaseQuestOpenGold, UserSkillMax20, ShopBuffValue_QuestOpenGold},
    {IncreaseQuestGold, UserSkillMax20, ShopBuffValue_QuestGainGold},
    {IncreaseGameSpeed, UserSkillMax20, ShopBuffValue_GameSpeed},
    {IncreaseStageJumpPer, UserSkillMax20, ShopBuffValue_StageJump},
    {IncreaseDef, UserSkillMax20, ShopBuffValue_Def},
    {IncreaseHP, UserSkillMax20, ShopBuffValue_HP},
    {IncreaseAtk, UserSkillMax20, ShopBuffValue_Atk},
};

// The percents of a table add up to 100: here 30 + 50 + 18 + 2.
constexpr GradeChance kHeroOdds[] = {{2, 30}, {3, 50}, {4, 18}, {5, 2}};
constexpr GradeChance kPremiumOdds[] = {{4, 50}, {5, 45}, {6, 5}};

// GachaOf uses the GachaKind value as the index, so the entries must stay in that enum's order.
constexpr std::array<Gacha, kGachaKinds> kGachas = {
    {{ItemGachaPrice, 40, {}}, {HeroGachaPrice, 10, kHeroOdds}, {HeroPremiumGachaPrice, 60, kPremiumOdds}}};

}  // namespace

const ShopBuff* ShopBuffOf(const DBShop& row) {
  const ShopBuff* buff = std::ranges::find(kBuffs, row.BuffSkill, &ShopBuff::Skill);
  return buff == std::end(kBuffs) ? nullptr : buff;
}

BigInteger ShopBuffPrice(const DBShop& row, int level) {
  // From IncreaseDef on, row.Price is ignored and the price triples per level: level 0 gives 3 *
  // 100 = 300, level 2 gives 27 * 100 = 2700.
  if (row.BuffSkill >= IncreaseDef) return BigInteger::Pow(3, std::max(level, 0) + 1) * 100;
  // Levels 0 and 1 both cost the plain Price, level 3 three times as much.
  return BigInteger(row.Price) * std::max(level, 1);
}

bool IsSoldOut(const DBShop& row, int purchases) {
  // A MaxQuantity of 0 means no limit.
  return row.Category != ShopCategory::Buff && row.MaxQuantity != 0 && purchases >= row.MaxQuantity;
}

std::vector<PackagePart> PartsOf(const DBShopPackage& package) {
  std::vector<PackagePart> parts = {{package.ItemOneIndex, package.ItemOneCount},
                                    {package.ItemTwoIndex, package.ItemTwoCount},
                                    {package.ItemThreeIndex, package.ItemThreeCount},
                                    {package.ItemFourIndex, package.ItemFourCount}};
  std::erase_if(parts, [](PackagePart part) { return part.Count == 0; });
  return parts;
}

const Gacha& GachaOf(GachaKind kind) {
  // at() throws std::out_of_range for a kind outside the table.
  return kGachas.at(static_cast<size_t>(kind));
}

int GaugeSize() {
  return static_cast<int>(MaxBraveGachaPoint);
}

}  // namespace Rules

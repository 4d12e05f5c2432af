// The rules of what can be bought: artifacts, magics and the shop's rows.
#include <algorithm>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/ItemRecords.h"
#include "data/ShopRecords.h"
#include "pack/tables/Rules.h"

namespace pack {
namespace {

void CheckItem(const DBItem& item, const Row& row) {
  row.Texts(item.ItemName);
  row.Check(item.Category == ItemType::Artifact, "every item is an artifact");
  row.Check(item.ItemMaxLevel == Constant::MaxItemLevel, "MaxLevel must be 20");
  // The size is tested first, so the first stone is not read from an empty list.
  row.Check(item.ItemSellType.size() == 2 && item.ItemSellType[0] != ElementalType::None,
            "needs two stones, of which the second may be None");
  row.Check(item.ItemSkillType.size() == 2 && item.ItemSkillValue.size() == 2, "needs two effects with their values");
  for (const PassiveSkillType type : item.ItemSkillType) row.Texts(ToString(type));
  row.Refers<DBItemUpgradeCost>(item.ItemRank, "upgrade cost of grade");
  // 0 marks an item that belongs to no set.
  if (item.SetNum != 0) row.Refers<DBSetItem>(item.SetNum, "set");
}

void CheckSet(const DBMgr& tables, const DBSetItem& set, const Row& row) {
  row.Texts(set.SetItemName);
  const size_t tiers = set.SetItemCount.size();
  // The later checks index the lists up to `tiers` and read the last count, so a row of the wrong
  // shape has to stop here. The list of skill types may be longer than the others; its surplus is
  // ignored.
  if (!row.Check(tiers >= 1 && tiers <= 3 && set.SetItemValue.size() == tiers && set.SetItemSkillType.size() >= tiers,
                 "needs one to three whole bonuses")) {
    return;
  }
  for (size_t tier = 0; tier < tiers; ++tier) row.Texts(ToString(set.SetItemSkillType[tier]));
  // The size of a set is not stored in its row but counted from the items that name it.
  const auto pieces = std::ranges::count(tables.GetAll<DBItem>(), set.Index, &DBItem::SetNum);
  // Once the counts are known to be sorted, the last is the largest and the only one to compare:
  // counts of 2 and 4 fail for a set of three pieces.
  row.Check(std::ranges::is_sorted(set.SetItemCount) && set.SetItemCount.back() <= pieces,
            "the bonuses must need rising numbers of pieces, and no more than the set has");
}

// Works in both directions. The five listed magics must have exactly their own buff, and the
// others may have any effect except None and those five. Heal passes for magic 4 and fails for
// magic 5.
bool FitsMagic(int index, ActiveSkillEffectType effect) {
  using enum ActiveSkillEffectType;
  static const std::map<int, ActiveSkillEffectType> teamBuffs = {
      {3, DeffenseUp}, {4, Heal}, {6, ImmunePhysical}, {8, ImmuneMagic}, {12, ImmuneAll}};
  if (teamBuffs.contains(index)) return effect == teamBuffs.at(index);
  return effect != None && std::ranges::none_of(teamBuffs, [&](const auto& buff) { return buff.second == effect; });
}

// The player state finds the levels of these buffs by their rows.
UserShopSkill FixedBuffOf(int index) {
  using enum UserShopSkill;
  static const std::map<int, UserShopSkill> buffs = {
      {1, IncreaseMedal},         {11, TimeScale3X},        {12, IncreaseMoveSpeed}, {13, IncreaseMaterial},
      {14, IncreaseOfflineRun},   {89, IncreaseCriPer},     {90, IncreaseCriDmg},    {91, DecreaseQuestOpenGold},
      {92, DecreaseQuestTime},    {93, DecreaseQuestPrice}, {94, IncreaseQuestGold}, {95, IncreaseGameSpeed},
      {96, IncreaseStageJumpPer}, {97, IncreaseDef},        {98, IncreaseHP},        {99, IncreaseAtk}};
  // None means that the row is not reserved and may sell other goods.
  return buffs.contains(index) ? buffs.at(index) : None;
}

// The windows choose a package's pictures by its number.
bool HasPackagePictures(const DBShop& offer) {
  // The ranges mirror the pictures that exist, so a package with a new number fails here until it
  // is added. Event offers have a range of their own: package 45 fits an event, and package 10
  // does not.
  const int package = offer.PackageIndex;
  if (offer.Category == ShopCategory::Event) return package >= 45 && package <= 52;
  return (package >= 10 && package <= 16) || (package >= 19 && package <= 22) || (package >= 25 && package <= 27);
}

void CheckOffer(const DBShop& offer, const Row& row) {
  row.Texts(offer.Name, offer.Info);
  row.Uses("picture", offer.Icon);
  // Checks one direction only: a reserved row must hold its buff, but a buff in an unreserved row
  // is not refused here.
  if (const UserShopSkill buff = FixedBuffOf(offer.Index); buff != UserShopSkill::None) {
    row.Check(offer.ShopItemType == ShopItemType::Buff && offer.BuffSkill == buff, "this row belongs to another buff");
  }
  if (offer.Index == Constant::ShopFreeGoldProductIndex) {
    row.Check(offer.ShopItemType == ShopItemType::Gold && offer.GoodsType == GoodsType::Dia,
              "row 9 is gold for jewels");
  }
  // The item and package numbers are looked up only for the kind of offer that uses them; in other
  // rows they may hold anything.
  if (offer.ShopItemType == ShopItemType::Item) row.Refers<DBItem>(offer.ItemTableIndex, "item");
  if (offer.IsPackage) row.Refers<DBShopPackage>(offer.PackageIndex, "package");
  // A package may leave its own goods type at None, because its contents come from the package
  // row.
  row.Check(offer.IsPackage || offer.ShopItemType != ShopItemType::None, "unknown goods");
  if (offer.Category == ShopCategory::Event || offer.Category == ShopCategory::TimeLtdShop) {
    row.Check(offer.IsPackage && HasPackagePictures(offer), "this tab has no pictures for that package");
  }
}

void CheckPackage(const DBShopPackage& package, const Row& row) {
  row.Check(package.ItemOneCount > 0 && package.ItemTwoCount > 0, "a package needs two goods or more");
  for (const auto& [index, count] : {std::pair(package.ItemOneIndex, package.ItemOneCount),
                                     {package.ItemTwoIndex, package.ItemTwoCount},
                                     {package.ItemThreeIndex, package.ItemThreeCount},
                                     {package.ItemFourIndex, package.ItemFourCount}}) {
    // A count of 0 marks an unused slot, whose index is then ignored. The check above makes sure
    // that the first two slots are used.
    if (count != 0) row.Refers<DBShop>(index, "shop row");
  }
}

}  // namespace

void CheckItems(const Rules& rules) {
  rules.ForEachNumbered<DBItem>("Item.csv", 50, CheckItem);
  // Wrapped in a lambda because CheckSet also needs the tables, to count the pieces of the set.
  rules.ForEach<DBSetItem>("SetItem.csv",
                           [&](const DBSetItem& set, const Row& row) { CheckSet(rules.Tables, set, row); });
  rules.ForEachNumbered<DBItemUpgradeCost>("ItemUpgradeCost.csv", 1, [](const DBItemUpgradeCost& cost, const Row& row) {
    // Key and tier must agree because CheckItem looks the cost up by the item's rank.
    row.Check(cost.Tier == cost.Index && cost.Category == ItemType::Artifact, "must be the Artifact tier of its key");
    row.Check(
        Count(cost.ListCost) == Constant::MaxItemLevel && Count(cost.TransCost) == 5 && Count(cost.BraveCost) == 5,
        "needs 20 reinforcing and 5 transcending steps");
  });
  rules.ForEachNumbered<DBMagic>("Magic.csv", 12, [](const DBMagic& magic, const Row& row) {
    row.Texts(magic.MagicName, magic.MagicInfo);
    row.Uses("picture", magic.MagicSpriteName);
    row.Check(magic.Index <= 12, "there are twelve magics");
    row.Check(FitsMagic(magic.Index, magic.MagicEffectType), "the effect does not fit the magic of this number");
    row.Check(magic.UpgradeValue.size() >= 4 && magic.UpgradePrice.size() >= 4, "needs four upgrade values and prices");
  });
}

void CheckShop(const Rules& rules) {
  rules.ForEachNumbered<DBShop>("Shop.csv", 99, CheckOffer);
  int goldVideos = 0;
  int speedVideos = 0;
  for (const DBShop& offer : rules.Tables.GetAll<DBShop>()) {
    // The conditional picks the counter itself, and the increment acts on that one. A video row
    // that does not give gold counts as a speed row, whatever it sells.
    if (offer.GoodsType == GoodsType::ADV) ++(offer.ShopItemType == ShopItemType::Gold ? goldVideos : speedVideos);
  }
  // Reported for the file, since a missing or surplus video is not the fault of one row.
  rules.File("Shop.csv").Check(goldVideos == 1 && speedVideos == 1, "needs one video row for gold and one for speed");

  rules.ForEach<DBShopPackage>("ShopPackage.csv", CheckPackage);
  rules.ForEachNumbered<DBMinigameReward>("MinigameReward.csv", 30, [](const DBMinigameReward& reward, const Row& row) {
    // The words are compared as written, so a different capital letter is refused.
    row.Check(reward.RewardType == "Jewel" || reward.RewardType == "Hero", "the reel shows only Jewel and Hero");
  });
}

}  // namespace pack

/*
 * Reads the item, upgrade cost, set and magic tables, each as a list of columns with a rule for
 * its cells. Repeated columns become vectors whose positions carry meaning, such as a level or the
 * number of a bonus, and other code indexes them by it. The helpers at the top cover cells that
 * need rounding, trimming or two members filled at once.
 */
#include "data/ItemRecords.h"

#include "base/Numbers.h"
#include "core/Util.h"
#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

namespace {

// Read in single precision and rounded half up.
template <class Integer>
std::optional<Integer> RoundedFloat(std::string_view cell) {
  // Adding a half before the conversion turns 2.5 into 3. A cost above 16,777,216 comes out as a
  // nearby number that a float can hold.
  return ToInt<Integer>(*Float(cell) + 0.5f);
}

std::optional<int> TruncatedDouble(std::string_view cell) {
  return ToInt(*Double(cell));
}

std::optional<PassiveSkillType> ItemEffect(std::string_view cell) {
  // The trim comes first so that a cell of blanks counts as empty. Otherwise it would go on to
  // Member, which refuses what is neither a name nor a number.
  return UnlessEmpty(Member(PassiveName))(Text::Trim(cell));
}

void ReadSellPrice(DBItem& item, std::string_view cell) {
  if (cell.empty()) return;
  // The number is parsed before the text is stored: a cell that BigSuffixed refuses changes
  // neither member, so the two agree.
  item.M_ItemSellPrice = *BigSuffixed(cell);
  item.S_ItemSellPrice = cell;
}

std::optional<ActiveSkillEffectType> MagicEffect(std::string_view cell) {
  using enum ActiveSkillEffectType;
  // Built once and reused for each cell. The words are paired with members by name, so the
  // numbering of the enumeration does not matter here. A word outside the list gives nothing.
  static const auto words = Words<ActiveSkillEffectType>({
      {"Attack", Attack},
      {"DeffenseUp", DeffenseUp},
      {"Heal", Heal},
      {"Blow", Blow},
      {"Explosion", Explosion},
      {"ImmunePhysical", ImmunePhysical},
      {"ImmuneMagic", ImmuneMagic},
      {"Sturn", Sturn},
      {"ImmuneAll", ImmuneAll},
      {"Freeze", Freeze},
      {"Stone", Stone},
      {"Mouse", Mouse},
  });
  return words(cell);
}

}  // namespace

int64_t DBItem::ItemSellPrice() const {
  return Util::ParseBigIntegerToLong(M_ItemSellPrice);
}

bool ReadItem(TableLoader& loader) {
  // The three words of Category stand for None, Artifact and Equip by position, and an unknown
  // word also becomes None. Effects are in columns 12, 14 and 16, each with its value in the
  // column after it.
  return Table<DBItem>(loader, "Item.csv", TableLoader::Unescaped)
      .Field(0, &DBItem::Index, Int)
      .Field(1, &DBItem::ItemName, UnlessEmpty(String))
      .Field(2, &DBItem::IconName, UnlessEmpty(String))
      .Field(3, &DBItem::Category, OrElse(Names<ItemType>({"", "유물", "장비"}), ItemType::None))
      .Field(4, &DBItem::SetNum, Int)
      .Field(5, &DBItem::ItemRank, Int)
      .Field(6, &DBItem::ItemMaxLevel, Int)
      .List({8, 2}, &DBItem::ItemSellType, Element)
      .Column(10, ReadSellPrice)
      .Field(11, &DBItem::ItemProperty, Element)
      .List({12, 3, 2}, &DBItem::ItemSkillType, ItemEffect)
      .List({13, 3, 2}, &DBItem::ItemSkillValue, TruncatedDouble)
      .Read();
}

bool ReadItemUpgradeCost(TableLoader& loader) {
  // Category has other words here than in Item.csv, may also be a number, and is refused if it is
  // neither. Columns 3 to 22 hold the costs for levels 0 to 19. From 23 on, TransCost and
  // BraveCost alternate, so level 20 reads columns 23 and 24.
  return Table<DBItemUpgradeCost>(loader, "ItemUpgradeCost.csv")
      .Field(0, &DBItemUpgradeCost::Index, Int)
      .Field(1, &DBItemUpgradeCost::Category, Member(Names<ItemType>({"None", "Artifact", "Equip"})))
      .Field(2, &DBItemUpgradeCost::Tier, Int)
      .List({3, 20}, &DBItemUpgradeCost::ListCost, RoundedFloat<int64_t>)
      .List({23, 5, 2}, &DBItemUpgradeCost::TransCost, UnlessEmpty(RoundedFloat<int64_t>))
      .List({24, 5, 2}, &DBItemUpgradeCost::BraveCost, UnlessEmpty(RoundedFloat<int64_t>))
      .Read();
}

bool ReadSetItem(TableLoader& loader) {
  // A count of "0" gives no value, but its effect cell still names a member. Counts of 2, 4, 0 and
  // 0 thus leave two entries in SetItemCount beside four effects, and used bonuses have to come
  // before unused ones.
  return Table<DBSetItem>(loader, "SetItem.csv", TableLoader::Unescaped)
      .Field(0, &DBSetItem::Index, Int)
      .Field(1, &DBSetItem::SetItemName, String)
      .List({2, 4, 3}, &DBSetItem::SetItemCount, Unless("0", Int))
      .List({3, 4, 3}, &DBSetItem::SetItemSkillType, Member(PassiveName))
      .List({4, 4, 3}, &DBSetItem::SetItemValue, Unless("0", RoundedFloat<int>))
      .Read();
}

bool ReadMagic(TableLoader& loader) {
  // The two lists are offset by one level: at level 1 the next step costs column 15, and level 2
  // then adds the share in column 10.
  return Table<DBMagic>(loader, "Magic.csv", TableLoader::Unescaped)
      .Field(0, &DBMagic::Index, Int)
      .Field(1, &DBMagic::MagicName, String)
      .Field(2, &DBMagic::MagicSpriteName, String)
      .Field(3, &DBMagic::MagicInfo, String)
      .Field(4, &DBMagic::MagicElement, Element)
      .Field(5, &DBMagic::MagicEffectType, MagicEffect)
      .Field(6, &DBMagic::OpenPrice, UnlessEmpty(Int))
      .Field(7, &DBMagic::DefaultValue, UnlessEmpty(Int))
      .Field(8, &DBMagic::MagicCoolTime, Double)
      .Field(9, &DBMagic::MagicDuration, UnlessEmpty(Int))
      .List({10, 5}, &DBMagic::UpgradeValue, Float)
      .List({15, 5}, &DBMagic::UpgradePrice, Int)
      .Read();
}

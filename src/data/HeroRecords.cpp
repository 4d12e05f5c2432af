/*
 * Reads the hero, hero name, level and card tables by describing them: each reader binds column
 * numbers to members of its record and names the rule that turns the cell into a value. A rule
 * that gives nothing leaves the member as it is, so OrElse or OrComplain goes around it where a
 * fallback or a log entry is wanted. Level prices are only checked while loading; DBLevel::Price
 * works them out when first asked.
 */
#include "data/HeroRecords.h"

#include "base/Numbers.h"
#include "core/Util.h"
#include "data/Readers.h"
#include "data/TableReader.h"

using namespace Cells;

namespace {

std::optional<int> TruncatedFloat(std::string_view cell) {
  // The cell passes through single precision, where whole numbers above 16,777,216 are no longer
  // all exact.
  return ToInt(*Float(cell));
}

// Kept as text: most levels are never priced.
std::optional<std::string> PriceText(std::string_view cell) {
  // Called only for the CellError it throws: a malformed price is reported while the table loads,
  // not when some later call of Price() parses the text.
  BigDecimal(cell);
  return String(cell);
}

auto NameIn(Language language) {
  // The map entry is made even for an empty cell, which then stores an empty name.
  return [=](DBHeroSubInfo& info, std::string_view cell) { info.Name[language] = cell; };
}

}  // namespace

const std::vector<BigInteger>& DBLevel::Price() const {
  constexpr size_t ranks = 8;
  // An empty list means not yet worked out. Once it is filled, a change to S_Price has no effect.
  if (m_Price.empty()) {
    // Each further price builds on the one before it, already cut to a whole number, and
    // multiplies before it divides. A base of 1000 gives 1100, 1210, 1331, 1464, 1610, 1771 and
    // 1948.
    m_Price.push_back(Util::ParseBigInteger(S_Price, 10));
    while (m_Price.size() < ranks) m_Price.push_back(m_Price.back() * 110 / 100);
  }
  return m_Price;
}

bool ReadHero(TableLoader& loader) {
  const char* typeError = "Error Type ReadHero";
  // Names numbers its words by position, so this list and those below must follow the values of
  // their enumerations. Attackproperty starts with "Magic" because Magic is 0 there.
  const auto school = Names<SchoolType>({"None", "Ember", "Tide", "Gale", "Crag"});
  // OrComplain logs a bad cell but still lets the line be filed. Gender and GoldLimit know one
  // word each, and any other cell, even an empty one, means female or NO. Materials sit in columns
  // 33, 35, 37, 39 and 41, each with its amount in the next column; an empty cell or "0" gives no
  // value, so both cells of an unused pair should be blank or "0" to keep the two lists in step.
  return Table<DBHero>(loader, "Hero.csv")
      .Field(0, &DBHero::Index, Int)
      .Field(1, &DBHero::Schooltype, OrElse(school, SchoolType::None))
      .Field(2, &DBHero::Name, String)
      .Field(3, &DBHero::ModelName, String)
      .Field(4, &DBHero::Icon, String)
      .Field(5, &DBHero::Rank, Int)
      .Field(6, &DBHero::Type, OrComplain(Names<ObjectType>({"None", "Ground", "Air"}), typeError))
      .Field(7, &DBHero::ElementalType, OrComplain(ElementButNature, typeError))
      .Field(8, &DBHero::SizeType, OrComplain(Names<SizeType>({"None", "Small", "Middle", "Big"}), typeError))
      .Field(9, &DBHero::Attackproperty, Names<AttackProperty>({"Magic", "Physical"}))
      .Field(10, &DBHero::Attack, Int)
      .Field(11, &DBHero::PhysicalDefense, Int)
      .Field(12, &DBHero::MagicDefense, Int)
      .Field(13, &DBHero::Hp, TruncatedFloat)
      .Field(14, &DBHero::AttackSpeed, Float)
      .Field(15, &DBHero::MoveSpeed, Float)
      .Field(16, &DBHero::AttackType,
             OrComplain(Names<AttackType>({"None", "Short", "Long"}), "Error Type ReadSoldier"))
      .Field(17, &DBHero::AttackRange, Float)
      .Field(18, &DBHero::SightRange, Float)
      .Field(19, &DBHero::Critical, Float)
      .Field(20, &DBHero::CriticalDamge, Int)
      .Field(21, &DBHero::Avoid, Float)
      .Field(22, &DBHero::Accuracy, Float)
      .Field(23, &DBHero::Penetration, Float)
      .Field(24, &DBHero::Block, Float)
      .Field(25, &DBHero::RevivalTime, Int)
      .Field(26, &DBHero::DefaultAttack, Int)
      .Field(27, &DBHero::ActiveSkill, Int)
      .Field(28, &DBHero::HitmeSkill, Int)
      .Field(30, &DBHero::ObjectSize, Float)
      .Field(31, &DBHero::ShadowSize, Float)
      .Field(32, &DBHero::Evovle_Index, UnlessEmpty(Int))
      .ResetEachLine(&DBHero::Evovle_Index)
      .List({33, 5, 2}, &DBHero::Material, UnlessEmpty(Unless("0", Int)))
      .List({34, 5, 2}, &DBHero::Mat_Value, UnlessEmpty(Unless("0", Int)))
      .Field(43, &DBHero::Gender, OrElse(Names<HeroGender>({"남"}), HeroGender::female))
      .Field(44, &DBHero::IsBraveGachaOnly, Is("1"))
      .Field(45, &DBHero::GoldLimit, OrElse(Names<HeroGoldLimit>({"Y"}), HeroGoldLimit::NO))
      .Field(46, &DBHero::SkillPower, UnlessEmpty(Unless("0", Float)))
      .Field(47, &DBHero::IsTrans, UnlessEmpty(Is("1")))
      .Read();
}

bool ReadHeroSubInfo(TableLoader& loader) {
  // The column numbers equal the values of Language, which starts at 1.
  return Table<DBHeroSubInfo>(loader, "HeroInfo.csv", TableLoader::Unescaped)
      .Field(0, &DBHeroSubInfo::Index, Int)
      .Column(1, NameIn(Language::KR))
      .Column(2, NameIn(Language::US))
      .Column(3, NameIn(Language::JA))
      .Read();
}

bool ReadLevel(TableLoader& loader) {
  return Table<DBLevel>(loader, "Level.csv")
      .Field(0, &DBLevel::Index, Int)
      .Field(1, &DBLevel::S_Price, PriceText)
      .Read();
}

bool ReadCardGet(TableLoader& loader) {
  // Only SubInfo treats "None" as empty text; the other text columns would keep the word.
  return Table<DBCardGet>(loader, "CardGet.csv", TableLoader::Unescaped)
      .Field(0, &DBCardGet::Index, Int)
      .Field(1, &DBCardGet::Icon_Name, String)
      .Field(2, &DBCardGet::Stage, Int)
      .Field(3, &DBCardGet::Title, String)
      .Field(4, &DBCardGet::Info, String)
      .Field(5, &DBCardGet::SubInfo, OrElse(Unless("None", String), std::string()))
      .Field(6, &DBCardGet::Type, Int)
      .Field(7, &DBCardGet::Value, Int)
      .Read();
}

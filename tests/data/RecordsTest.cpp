/*
 * Checks how each table reader turns lines of comma-separated text into records. The fixture feeds
 * a few lines through a TableLoader into its own DBMgr, and the tests look at the records and at
 * the errors collected on the way. Many cases concern what a reader does with an empty cell or a
 * word it does not know: depending on the column it keeps the value from the line above, falls
 * back to a default, or reports an error. The columns therefore have to be checked one by one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/ProgressRecords.h"
#include "data/Readers.h"
#include "data/ShopRecords.h"
#include "data/SkillRecords.h"
#include "data/StageRecords.h"
#include "data/TableReader.h"
#include "data/TextRecords.h"
#include "protocol/Enums_generated.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class RecordsTest : public testing::Test {
 protected:
  // Reads the lines under a header that is wide enough for any table, and gives the errors as "line: message".
  std::vector<std::string> Read(Reader read, const std::string& lines) {
    TableLoader loader(m_Tables, [&](std::string_view) { return std::string(50, ',') + "\n" + lines; });
    // A bad line does not make the reader fail; it shows up in the list of errors.
    EXPECT_TRUE(read(loader));
    std::vector<std::string> errors;
    for (const TableError& error : loader.Errors) errors.push_back(std::to_string(error.Line) + ": " + error.Message);
    return errors;
  }

  // Throws when the record is missing, so that the test fails with the key in its message instead
  // of following a null pointer.
  template <class T>
  const T& Get(int key) {
    const T* record = m_Tables.Get<T>(key);
    if (!record) throw std::out_of_range("no record " + std::to_string(key));
    return *record;
  }

  DBMgr m_Tables;
};

TEST_F(RecordsTest, Heroes) {
  const auto errors = Read(ReadHero,
                           "1,Gale,n,m,i,6,Air,Fire,Big,Magic,10,11,12,1234.9,1.5,2,Long,5,4,3,150,6,99,30,7,8,1,2,3,0,"
                           "1.25,0.5,9,101,0,0,2,,,,,,,여,1,Y,2.5,1\n"
                           "2,Elsewhere,n,m,i,1,Ground,Nature");
  const DBHero& first = Get<DBHero>(1);
  EXPECT_EQ(first.Schooltype, SchoolType::Gale);
  EXPECT_EQ(first.Attackproperty, AttackProperty::Magic);
  // Fractions of the health are cut: 1234.9 gives 1234.
  EXPECT_EQ(first.Hp, 1234);
  EXPECT_EQ(first.ShadowSize, 0.5f);
  EXPECT_EQ(first.Evovle_Index, 9);
  // Zero and empty cells are left out of the material lists.
  EXPECT_THAT(first.Material, ElementsAre(101));
  EXPECT_THAT(first.Mat_Value, ElementsAre(2));
  EXPECT_EQ(first.Gender, HeroGender::female);
  EXPECT_EQ(first.GoldLimit, HeroGoldLimit::YES);

  const DBHero& shortLine = Get<DBHero>(2);
  // An unknown school becomes None without an error.
  EXPECT_EQ(shortLine.Schooltype, SchoolType::None);
  // Nature is not accepted in this column. The error is reported, but the record is still stored,
  // with Fire as on the line above.
  EXPECT_EQ(shortLine.ElementalType, ElementalType::Fire);
  EXPECT_TRUE(shortLine.IsTrans);
  EXPECT_EQ(shortLine.Evovle_Index, 0);
  EXPECT_THAT(shortLine.Material, ElementsAre());
  EXPECT_THAT(errors, ElementsAre("3: column 7: Error Type ReadHero"));
}

TEST_F(RecordsTest, LevelsAndCards) {
  Read(ReadLevel, "1,1000");
  // Each price is ten percent above the one before, cut to a whole number: 1331 is followed by
  // 1464, not 1464.1.
  EXPECT_THAT(Get<DBLevel>(1).Price(), ElementsAre(1000, 1100, 1210, 1331, 1464, 1610, 1771, 1948));

  Read(ReadCardGet, "1,i,10,a#b@c,x,sub,0,5\n2,i,20,t,x,None,1,2");
  // Cells cannot hold a comma or a line break, so # and @ stand for them in this text.
  EXPECT_EQ(Get<DBCardGet>(1).Title, "a,b\nc");
  // The word None means an empty text here.
  EXPECT_EQ(Get<DBCardGet>(2).SubInfo, "");
}

TEST_F(RecordsTest, Skills) {
  Read(ReadActiveSkill, "1,n,key,0,10,1,0,20,0,1,7,30,2,1,50,1.5,3");
  // The first effect has type 0 and is left out of the types, while its value and its count stay.
  // The lists can therefore differ in length, and equal positions need not belong to the same
  // effect.
  EXPECT_THAT(Get<DBActiveSkill>(1).EffectTypeIndex, ElementsAre(7));
  EXPECT_THAT(Get<DBActiveSkill>(1).EffectValue, ElementsAre(10, 30));
  EXPECT_THAT(Get<DBActiveSkill>(1).RepeatCount, ElementsAre(1, 3));

  Read(ReadSkillEffect, "30,기절,디버프\n31,unlisted,unlisted");
  // The table gives effects and their kinds in Korean words; others give None.
  EXPECT_EQ(Get<DBSkillEffect>(30).EffectType, ActiveSkillEffectType::Sturn);
  EXPECT_EQ(Get<DBSkillEffect>(30).AttackType, ActiveSkillType::DeBuff);
  EXPECT_EQ(Get<DBSkillEffect>(31).EffectType, ActiveSkillEffectType::None);
  EXPECT_EQ(Get<DBSkillEffect>(31).AttackType, ActiveSkillType::None);
}

TEST_F(RecordsTest, PassivesAndAbilitiesAcceptDifferentWords) {
  using enum PassiveSkillType;
  const std::string pairs =
      "Increase_HP_Me,5.5,Increase_AttackRange_All_AirHero,1,AutoMagic_One,2,Heal_All,3,AutoBoxOpen,4,,,"
      "Increase_Critical_All_Land,5,Decrease_QuestTime,6";
  Read(ReadPassiveSkill, "7," + pairs);
  // Unknown and empty types still take their place as None, which makes eight types. An empty
  // value is dropped, which makes seven values.
  EXPECT_THAT(Get<DBPassiveSkill>(7).Type, ElementsAre(Increase_HP_Me, Increase_AttackRange_All_AirHero, None, None,
                                                       None, None, Increase_Critical_All_Land, Decrease_QuestTime));
  EXPECT_THAT(Get<DBPassiveSkill>(7).Value, ElementsAre(5.5f, 1, 2, 3, 4, 5, 6));

  // The gap in 34;;40 is an error, and the line it stands in gives no record at all.
  EXPECT_EQ(Read(ReadSpecialAbility, "7,34;40," + pairs + "\n8,34;;40").size(), 1u);
  EXPECT_THAT(Get<DBSpecialAbility>(7).SPActiveIndex, ElementsAre(34, 40));
  // The same words as above, read as an ability: AutoMagic_One is now accepted, while AutoBoxOpen
  // still gives None.
  EXPECT_EQ(Get<DBSpecialAbility>(7).Type[2], AutoMagic_One);
  EXPECT_EQ(Get<DBSpecialAbility>(7).Type[4], None);
  EXPECT_FALSE(m_Tables.Get<DBSpecialAbility>(8));
}

TEST_F(RecordsTest, Items) {
  using enum PassiveSkillType;
  const auto errors = Read(ReadItem,
                           "1,n,i,장비,2,3,20,,Fire,None,2.5B,Nature, Increase_HP_All ,12.9, ,-3.7,1,4\n"
                           "2,,,Equip,0,1,20,,fire,Wind,,fire\n"
                           "3,n,i,유물,0,1,20,,Fire,None,1,Fire,No_Such_Effect,1");
  const DBItem& item = Get<DBItem>(1);
  EXPECT_EQ(item.Category, ItemType::Equip);
  EXPECT_THAT(item.ItemSellType, ElementsAre(ElementalType::Fire, ElementalType::None));
  // Spaces around a name are ignored, and a number picks the member with that value. The blank
  // type is skipped, but its value is not, so there are two types and three values.
  EXPECT_THAT(item.ItemSkillType, ElementsAre(Increase_HP_All, Increase_Attack_All));
  // The values are cut towards zero: 12.9 gives 12 and -3.7 gives -3.
  EXPECT_THAT(item.ItemSkillValue, ElementsAre(12, -3, 4));

  const DBItem& sparse = Get<DBItem>(2);
  // Empty cells keep the name and the price of the line above.
  EXPECT_EQ(sparse.ItemName, "n");
  // The category is known by its Korean word, so the member's own name gives None.
  EXPECT_EQ(sparse.Category, ItemType::None);
  // Names are case-sensitive: fire is dropped here, and in the property column below it leaves
  // Nature from the line above.
  EXPECT_THAT(sparse.ItemSellType, ElementsAre(ElementalType::Wind));
  EXPECT_EQ(sparse.ItemSellPrice(), 2'500'000);
  EXPECT_EQ(sparse.ItemProperty, ElementalType::Nature);
  EXPECT_THAT(errors, ElementsAre("4: column 12: \"No_Such_Effect\" is not the name of a member"));
}

TEST_F(RecordsTest, CostsSetsAndMagics) {
  using enum PassiveSkillType;
  Read(ReadItemUpgradeCost, "1,Artifact,1,12.5,12.4," + Text::Join(std::vector<std::string>(18, "1"), ",") + ",,7,8,9");
  // Costs are rounded, unlike the cut values of items: 12.5 gives 13 and 12.4 gives 12.
  EXPECT_EQ(Get<DBItemUpgradeCost>(1).ListCost[0], 13);
  EXPECT_EQ(Get<DBItemUpgradeCost>(1).ListCost[1], 12);
  // The last columns alternate between the two costs, beginning with this one. Its first cell is
  // empty and is skipped, which leaves 8 here and 7 and 9 below.
  EXPECT_THAT(Get<DBItemUpgradeCost>(1).TransCost, ElementsAre(8));
  EXPECT_THAT(Get<DBItemUpgradeCost>(1).BraveCost, ElementsAre(7, 9));

  Read(ReadSetItem, "5,n,2,Increase_Attack_All,10,4,0,20.5,0,0,0,0,0,0");
  // A set has four groups of count, type and value. Zeros are dropped from counts and values, but
  // the types keep all four places, so 21 belongs to the second count and not to a named type.
  EXPECT_THAT(Get<DBSetItem>(5).SetItemCount, ElementsAre(2, 4));
  EXPECT_THAT(Get<DBSetItem>(5).SetItemSkillType, ElementsAre(Increase_Attack_All, None, None, None));
  EXPECT_THAT(Get<DBSetItem>(5).SetItemValue, ElementsAre(10, 21));

  Read(ReadMagic, "1,n,s,i,Water,Freeze,100,200,30.5,2\n2,n,s,i,Fire,Poison,,,1,3");
  // Poison is not accepted here, so Freeze stays from the line above, just as the empty cell takes
  // over 200.
  EXPECT_EQ(Get<DBMagic>(2).MagicEffectType, ActiveSkillEffectType::Freeze);
  EXPECT_EQ(Get<DBMagic>(2).DefaultValue, 200);
}

TEST_F(RecordsTest, Shop) {
  Read(ReadShop,
       "1,1,n,i,c,,IncreaseAtk,HeroTransTicket2,5,Premium,0,0,0,마일리지,9,0,기간,3\n"
       "2,1,n,i,c,,other,HeroTrans2Ticket,5,premium,00,0,0,,9,,other,,x");
  const DBShop& first = Get<DBShop>(1);
  EXPECT_EQ(first.BuffSkill, UserShopSkill::IncreaseAtk);
  // The table's word differs from the member's name: HeroTransTicket2 is known, while
  // HeroTrans2Ticket on the second line gives None.
  EXPECT_EQ(first.ShopItemType, ShopItemType::HeroTrans2Ticket);
  EXPECT_EQ(first.Category, ShopCategory::Premium);
  EXPECT_EQ(first.GoodsType, GoodsType::Mileage);
  // Only the text 0 means false: 00 and an empty cell on the second line both count as true.
  EXPECT_FALSE(first.IsPackage || first.IsShow);

  const DBShop& unlisted = Get<DBShop>(2);
  EXPECT_EQ(unlisted.BuffSkill, UserShopSkill::None);
  EXPECT_EQ(unlisted.ShopItemType, ShopItemType::None);
  // Unknown words in these columns fall back to a default and not to the line above.
  EXPECT_EQ(unlisted.Category, ShopCategory::Buff);
  EXPECT_EQ(unlisted.GoodsType, GoodsType::Dia);
  EXPECT_TRUE(unlisted.IsPackage && unlisted.IsShow);
  // The event type and the quantity, by contrast, are kept from the line above.
  EXPECT_EQ(unlisted.ShopEventType, ShopEventType::Period);
  EXPECT_EQ(unlisted.MaxQuantity, 3);
}

TEST_F(RecordsTest, Dungeons) {
  Read(ReadDungeonList, "1,n,Mon;Thu;Sun;,7,1,i,Fire\n2");
  EXPECT_THAT(Get<DBDungeonList>(2).PossibleDay, ElementsAre(DayType::Mon, DayType::None, DayType::Sun, DayType::None));
  EXPECT_THAT(Get<DBDungeonList>(2).DungeonListIndex, ElementsAre(7));

  Read(ReadDungeon, "1,n,1,1,1,4,1,5,2,,,2,9,1,Fire,1,Wind\n2,n,1,1,1,4,1,5,2,,,2,9,1,Nature,1.5A,Nature");
  EXPECT_THAT(Get<DBDungeon>(2).EnemyIndex, ElementsAre(4, 5));
  EXPECT_EQ(Get<DBDungeon>(2).RewordElemental, ElementalType::Nature);
  // Amounts may have a letter suffix: 1.5A is 1500.
  EXPECT_EQ(Get<DBDungeon>(2).RewordItems, 1500);
  // Nature is accepted as a reward but not as the banned element, so Wind stays from the line
  // above.
  EXPECT_EQ(Get<DBDungeon>(2).BanElemental, ElementalType::Wind);

  // The key joins the first two cells: 3 and 7 give 307. The slot with None is left out, and the
  // one after it keeps its number 2.
  Read(ReadChalangeDungeon, "3,6,Jewel,1,0,1,1;1,1;1,1;1,1;1\n3,7,Jewel,1,0,1,5;2,None,9;1,12");
  EXPECT_THAT(Get<DBChallengeDungeon>(307).ExceptHeroList,
              ElementsAre(Pair(0, ElementsAre(5, 2)), Pair(2, ElementsAre(9, 1))));
}

// Matter has to agree with the enum generated for the protocol; looking up the protocol's names
// for its values shows when the two drift apart.
TEST(MatterTest, AgreesWithTheProtocol) {
  EXPECT_STREQ(EnumNameMatterType(Matter::Jewel), "Jewel");
  EXPECT_STREQ(EnumNameMatterType(Matter::Courage), "Courage");
  EXPECT_STREQ(EnumNameMatterType(Matter::Hero_Random), "Hero_Random");
  EXPECT_STREQ(EnumNameMatterType(Matter::Hero_4GRandom), "Hero_4GRandom");
  EXPECT_STREQ(EnumNameMatterType(Matter::Hero_5GRandom), "Hero_5GRandom");
  EXPECT_STREQ(EnumNameMatterType(Matter::Hero_6GRandom), "Hero_6GRandom");
  EXPECT_STREQ(EnumNameMatterType(Matter::HeroTransTicket), "HeroTransTicket");
}

TEST_F(RecordsTest, JobsAndAchievements) {
  // Quests read the exponent form, so the letter suffix on the second line is an error.
  // Achievements below read the suffix.
  EXPECT_EQ(Read(ReadQuest, "1,n,1.5E+20\n2,n,1.5A").size(), 1u);
  EXPECT_EQ(Get<DBQuest>(1).GetGold.ToString(), "150000000000000000000");

  EXPECT_EQ(Read(ReadAchieve, "100,,n,i,HeroCount,,2.5B\n101\n102,,n,i,Unknown").size(), 1u);
  // The line for 100 is not stored, but the bare 101 after it still takes over its values. The
  // unknown type of 102 is an error and gives no record.
  EXPECT_EQ(m_Tables.GetAll<DBAchieve>().Count(), 1);
  EXPECT_EQ(Get<DBAchieve>(101).AchieveEnum, AchieveType::HeroCount);
  EXPECT_EQ(Get<DBAchieve>(101).AchieveCondition, 2'500'000);

  EXPECT_THAT(Read(ReadDailyAchevement, "1,EnterDungeon,1\n2,Dungeon,5000000000"),
              ElementsAre("3: column 1: Error ReadAchievement"));
  // EnterDungeon is the word for this type. Dungeon is reported as an error, but the record is
  // stored with the type of the line above.
  EXPECT_EQ(Get<DBDailyAchevement>(2).Type, DailyAchievementType::Dungeon);
  // The count does not fit into 32 bits.
  EXPECT_EQ(Get<DBDailyAchevement>(2).Count, 5'000'000'000);
}

TEST_F(RecordsTest, Lines) {
  Read(ReadBubbleText, "1,Boss,Enemy,x\n2,Die,Die,a#b");
  EXPECT_EQ(Get<DBBubbleText>(1).Target, BubbleEventTarget::Enemy);
  EXPECT_EQ(Get<DBBubbleText>(2).EventType, BubbleEventType::Die);
  // Die is an event and not a target, so the target becomes All.
  EXPECT_EQ(Get<DBBubbleText>(2).Target, BubbleEventTarget::All);
  // Unlike in the card titles, # is left as it is here.
  EXPECT_EQ(Get<DBBubbleText>(2).Text, "a#b");

  Read(ReadRSPText, "1,Wait,t,Win/Draw\n2,Wait,t,,x");
  // Conditions are split at the slash, and an empty cell takes over the whole list from the line
  // above.
  EXPECT_THAT(Get<DBRSPText>(2).Condition, ElementsAre("Win", "Draw"));

  // A phase may be given by name or by number: 6 is Tutorial_Rebirth. Any other word, such as
  // Later, is an error.
  EXPECT_EQ(Read(ReadTutorial, "1,t,n,Left,Tutorial_GiveHero\n2,t,n,Left,6\n3,t,n,Left,Later").size(), 1u);
  EXPECT_EQ(Get<DBTutorial>(1).TutorialPhase, TutorialPhase::Tutorial_GiveHero);
  EXPECT_EQ(Get<DBTutorial>(2).TutorialPhase, TutorialPhase::Tutorial_Rebirth);
}

}  // namespace

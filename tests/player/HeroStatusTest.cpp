/*
 * Checks how a hero's fighting values are worked out from its table record, level, medals, skills,
 * items, set bonuses and shop boosts. The base value is first multiplied by a factor looked up by
 * level, then raised by the sum of the percentages that apply. The mode flags of the player and
 * the stage state decide which level and which sources count. Working out a status also writes
 * some bonuses back to the player, so it is more than a plain read.
 */
#include <cmath>

#include "data/FDBMgr.h"
#include "data/SkillRecords.h"
#include "player/PlayerTest.h"
#include "stage/StageMgr.h"

using enum PassiveSkillType;

class HeroStatus : public PlayerTest {
 protected:
  HeroStatus() {
    // The tests rely on these few levels, and on factors written as whole, decimal and exponent
    // numbers.
    const std::pair<int, const char*> factors[] = {{1, "1"},      {10, "1.257"}, {25, "2"},        {99, "50"},
                                                   {100, "52.9"}, {1200, "1"},   {1746, "1.5E+20"}};
    for (const auto& [level, factor] : factors) FDBMgr::Inst().MedalLevelDic.Add(level, {level, 0, factor, 0});
    AddHero(1, ElementalType::Fire);
    AddHero(2, ElementalType::Water);
  }

  // The UID is the next position in squad 0. The list keeps the record; the caller gets a
  // reference to it.
  HeroCellData& Enlist(int index, int level = 1, int medalLevel = 0) {
    player.SetHero(Count(player.Hero()) + 1, index, level, medalLevel, 0, 0);
    return *player.Hero().back();
  }

  // Types and values pair up by position.
  static void GiveAbilities(int hero, std::vector<PassiveSkillType> types, std::vector<float> values) {
    Add(DBSpecialAbility{hero, {}, std::move(types), std::move(values)});
  }
};

TEST_F(HeroStatus, LevelFactorIsReadInThreeForms) {
  // The base is 21. Level 10 gives 21 x 1.257 = 26, but at level 100 the fraction of the factor is
  // dropped first: 21 x 52 = 1092, not 1110. Level 0 counts as factor 1, and a level beyond the
  // table takes the last factor.
  const std::pair<int, const char*> magicDefenceByLevel[] = {
      {0, "21"},
      {10, "26"},
      {99, "1050"},
      {100, "1092"},
      {1746, "3150000000000000000000"},
      {9999, "3150000000000000000000"},  // beyond the table
  };
  for (const auto& [level, expected] : magicDefenceByLevel) {
    const HeroCellData enemy(DBMgr::Inst().Get<DBHero>(1), level, ObjectTeam::Enemy, false);
    EXPECT_EQ(enemy.Status().MasicDefense.ToString(), expected) << level;
  }

  DBHero camp;
  camp.Hp = 2'000'000'000;
  // 2,000,000,000 x 50 does not fit in 32 bits.
  EXPECT_EQ(HeroCellData(&camp, 99, ObjectTeam::Enemy, false).Status().Hp, 100'000'000'000);
}

TEST_F(HeroStatus, EverySourceAddsUp) {
  // Level and medal level are added before the lookup: 25 + 74 = 99, whose factor is 50.
  HeroCellData& hero = Enlist(1, 25, 74);
  hero.TransValue = 150;
  Enlist(2, 25);
  Add(DBPassiveSkill{1, {Increase_Attack_Me, Increase_Attack_All}, {10.5f, 1000}});  // the second opens at level 50
  // The values of 1000 in this test mark sources that must not count. This one belongs to hero 2
  // alone.
  Add(DBPassiveSkill{2, {Increase_Attack_Me}, {1000}});
  // Hero 1 is of fire, so 2.4 reaches it and the bonus for water does not.
  GiveAbilities(2, {Increase_Attack_All_Fire, Increase_Attack_All_Water, Increase_CriticalDamage_All},
                {2.4f, 1000, 7.9f});
  AddItem(10, 7, Increase_Attack_All, 4);
  // One piece reaches the first step, 6 percent, but not the second, so Hp stays at 1000 x 50 x
  // 1.5.
  Add(DBSetItem{7, "", {1, 2}, {Increase_Attack_All, Increase_HP_All}, {6, 1000}});
  player.SetItem(eItemListType::Inventory, 1, 10, 21, 0);
  player.SelectItemSquad(0);
  player.RebirthElemental = ElementalType::Fire;
  player.RebirthLevel(2);
  player.IncreaseAtk_Shop = 1;
  player.IncreaseCriPer_Shop = 3;

  // 100 x 50 x 1.5, raised by 10.5 + 2.4 + 125 + 200 and 14 + 6 percent, less the fraction.
  const SoldierStatus status = hero.Status();
  // The sources add up to 357.9, of which 357 counts.
  EXPECT_EQ(status.Attack, 7500 + 7500 * 357 / 100);
  EXPECT_FLOAT_EQ(status.attackPercent, 337.9f);
  EXPECT_EQ(status.ItemAttackPercent, 20);
  EXPECT_EQ(status.Hp, 75000);
  EXPECT_EQ(status.Critical, 6.5f);
  EXPECT_EQ(status.CriticalDamage, 107);

  // Shop boosts count only while no stage runs.
  StageMgr::Inst().State = StageState::Start;
  // The shop's 200 percent drops out of the 357.
  EXPECT_EQ(hero.Status().Attack, 7500 + 7500 * 157 / 100);
}

TEST_F(HeroStatus, ModesChooseTheLevelAndTheSources) {
  const HeroCellData& hero = Enlist(1, 74, 25);
  Add(DBPassiveSkill{1, {Increase_Attack_All}, {100}});
  GiveAbilities(1, {Increase_Attack_Me}, {10});
  AddItem(10, 0, Increase_Attack_All, 20);
  player.SetItem(eItemListType::Inventory, 1, 10, 0, 0);
  // 100 x 50, raised by 100 from the passive, 10 from the ability and 20 from the item.
  EXPECT_EQ(hero.Status().Attack, 11500);

  player.IsPVPCheck = true;
  // Only the medal level, 25, picks the factor here: 100 x 2, raised by the ability and the item
  // but not the passive.
  EXPECT_EQ(hero.Status().Attack, 260);
  // Opponents share one UID, so each takes the other's personal ability as its own.
  for (int index : {1, 2}) {
    const auto* db = DBMgr::Inst().Get<DBHero>(index);
    player.PvpEnemyHero.push_back(std::make_shared<HeroCellData>(index, db, 25, 0, ObjectTeam::Enemy, false));
  }
  EXPECT_EQ(player.PvpEnemyHero[1]->Status().Attack, 220);

  player.IsPVPCheck = false;
  player.IsDungeonCheck = true;
  // In the dungeon the item no longer counts, which leaves 200 raised by 10 percent.
  EXPECT_EQ(hero.Status().Attack, 220);
  player.IsChallangeCheck = true;
  // With both flags set the challenge decides: the factor falls to 1 and the ability stays.
  EXPECT_EQ(hero.Status().Attack, 110);
}

TEST_F(HeroStatus, CapsAndPublishedBonuses) {
  AddHero(5000);
  const HeroCellData& hero = Enlist(5000);
  GiveAbilities(
      5000,
      {Increase_Attack_All, Increase_AttackSpeed_All, Increase_MoveSpeed_Me, Increase_SkillInvoke_All,
       Decrease_Damage_All_ShortHero, Decrease_Damage_All_AirHero, StageJump, Increase_QuestGold, IncreaseGameSpeed},
      {50, 20, -5, 35, 8, 9, 35, 12, 4});
  player.IncreaseGameSpeed_Shop = 6;

  const SoldierStatus status = hero.Status();
  EXPECT_EQ(status.Attack, 100);
  // Only 15 of the 20 percent count: 2 x 1.15. A negative bonus, as for the move speed, does slow
  // the hero.
  EXPECT_FLOAT_EQ(status.AtkSpeed, 2.3f);
  EXPECT_FLOAT_EQ(status.MoveSpeed, 1.9f);
  // The value is held at 20, while the percentage beside it keeps the full 35.
  EXPECT_EQ(status.SkillInvoke, 20);
  EXPECT_EQ(status.skillInvokePercent, 35);
  EXPECT_EQ(status.DecreaseDamage, 8);
  EXPECT_EQ(status.DecreaseDamageShort, 8);
  EXPECT_EQ(status.DecreaseDamageAir, 0);
  // The Status call above has set these on the player. The jump is held at 20 of 35.
  EXPECT_EQ(player.HeroSkill_StageJump, 20);
  EXPECT_EQ(player.Increase_QuestGold_Item, 12);
  EXPECT_FLOAT_EQ(player.Hero_IncreaseGameSpeed, 0.1f);
}

TEST_F(HeroStatus, LatePassivesNeedAHighGrade) {
  // Fifteen zeros, so that only the last passive can change the attack.
  std::vector<float> values(16, 0);
  values[15] = 50;  // opens at level 1100
  AddHero(3, ElementalType::Fire, 5);
  // Both heroes have factor 1 at level 1200. The rank of 5 opens the last passive for hero 3; rank
  // 4 does not for hero 1.
  for (const auto& [index, attack] : {std::pair{1, 100}, {3, 150}}) {
    Add(DBPassiveSkill{index, std::vector(16, Increase_Attack_Me), values});
    EXPECT_EQ(Enlist(index, 1200).Status().Attack, attack);
  }
}

TEST_F(HeroStatus, MarketRowShowsTheCatalogue) {
  player.SoldierBuyListChange(1, false, 0);
  player.SoldierBuy[0]->MedalLevel = 98;
  EXPECT_EQ(player.SoldierBuy[0]->Status().Attack, 100);
  // This value is not a number, which equals nothing, not even itself, so a plain comparison would
  // fail.
  EXPECT_TRUE(std::isnan(player.SoldierBuy[0]->Status().SkillInvoke));
}

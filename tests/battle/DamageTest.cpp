/*
 * Checks how a blow turns into lost HP and what follows from it: the damage formula, the bar,
 * healing, evasion and block, death and return, and the marks and sparks of a hit. The formula is
 * tested by calling DamageCalc directly, the rest through SetDamage, SetHeal, battle events and
 * effects, on units that the fixture stands up. Their records are changed while a unit is built or
 * through pointers kept from then.
 */
#include "battle/HpBar.h"
#include "battle/SparringTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"

namespace {

using DamageTest = SparringTest;

TEST_F(DamageTest, FormulaTakesEachTermInTurn) {
  // One attacker, one target and their changeable records, held by reference, so that what a case
  // arranges is what DamageCalc reads.
  struct Bout {
    FSMObject& attacker;
    FSMObject& target;
    DBHero& attackerRow;
    DBHero& targetRow;
    Blow blow;
  };
  const struct {
    const char* what;
    int expected;
    // Sets up what the case is about; the plain blow is worth 2000. Percentages of one group add
    // up before they apply: spirit is 20 + 30 - 10 = 40, so 2800. Defence of 500, raised by 50 and
    // lowered by 20 percent, is 650, so 1350. Of the two damage buffs only the first counts, 10
    // and not 50. A target immune to everything still loses 1, while defence can bring a blow down
    // to 0.
    std::function<void(Bout&)> arrange;
  } cases[] = {
      // clang-format off
      {"plain", 2000, [](Bout&) {}},
      {"critical", 12000, [](Bout& b) { b.blow.Critical = true; }},
      {"critical -2", 18000, [](Bout& b) { b.blow.Critical = true; b.attacker.NowStatus.CriticalDamage = -2; }},
      {"critical 5", 15000, [](Bout& b) { b.blow.Critical = true; b.attacker.NowStatus.CriticalDamage = 5; }},
      {"skill bonus, plain attack", 2000, [](Bout& b) { b.attacker.NowStatus.SkillDamage = 12.5f; }},
      {"skill bonus, skill", 2250, [](Bout& b) { b.attacker.NowStatus.SkillDamage = 12.5f; b.blow.SkillIndex = 7; }},
      {"first damage buff only", 2200, [](Bout& b) { b.attacker.BuffValue[Kind::DamgaeUp] = 10; b.attacker.BuffValue[Kind::DamgaeUp_Fire] = 50; }},
      {"wind on water", 2300, [](Bout& b) { b.attackerRow.ElementalType = ElementalType::Wind; b.targetRow.ElementalType = ElementalType::Water; }},
      {"water on wind", 2000, [](Bout& b) { b.attackerRow.ElementalType = ElementalType::Water; b.targetRow.ElementalType = ElementalType::Wind; }},
      {"spirit adds up", 2800, [](Bout& b) { b.attacker.BuffValue[Kind::Fighting] = 20; b.attacker.BuffValue[Kind::Berserk] = 30; b.target.BuffValue[Kind::Muscularity] = 10; }},
      {"charmed", 1000, [](Bout& b) { b.attacker.BuffValue[Kind::Raze] = 100; }},
      {"defence, raised and poisoned", 1350, [](Bout& b) { b.target.NowStatus.PhysicalDefense = 500; b.target.BuffValue[Kind::DeffenseUp] = 50; b.target.BuffValue[Kind::Poison] = 20; }},
      {"magic meets magic defence", 1900, [](Bout& b) { b.attackerRow.Attackproperty = AttackProperty::Magic; b.target.NowStatus.PhysicalDefense = 500; b.target.NowStatus.MasicDefense = 100; }},
      {"never negative", 0, [](Bout& b) { b.target.NowStatus.PhysicalDefense = 5000; }},
      {"immune to a critical", 1, [](Bout& b) { b.target.BuffValue[Kind::ImmuneAll] = 1; b.blow.Critical = true; }},
      {"immune to the other kind", 2000, [](Bout& b) { b.target.BuffValue[Kind::ImmuneMagic] = 1; }},
      {"frozen", 0, [](Bout& b) { b.target.BuffValue[Kind::Freeze] = 1; }},
      {"frozen, by water", 2000, [](Bout& b) { b.target.BuffValue[Kind::Freeze] = 1; b.attackerRow.ElementalType = ElementalType::Water; }},
      {"small", 2400, [](Bout& b) { b.targetRow.SizeType = SizeType::Small; }},
      {"small, alone", 2000, [](Bout& b) { b.targetRow.SizeType = SizeType::Small; b.blow.Solo = true; }},
      {"big, alone", 1600, [](Bout& b) { b.targetRow.SizeType = SizeType::Big; b.blow.Solo = true; }},
      {"penetration lowers it", 1500, [](Bout& b) { b.attacker.NowStatus.Penetration = 25; b.blow.Penetration = true; }},
      {"drum", 4000, [](Bout& b) { b.target.BuffValue[Kind::Drum] = 1; }},
      {"reduction", 1000, [](Bout& b) { b.target.NowStatus.DecreaseDamageShort = 100; }},
      // clang-format on
  };
  for (const auto& each : cases) {
    // Filled in by the changes that Hero and Enemy apply while building, so both are set before
    // Bout uses them. Each case gets a new pair and inherits nothing.
    DBHero* rows[2];
    FSMObject& attacker = Hero(5, [&](DBHero& row) { rows[0] = &row; });
    FSMObject& target = Enemy(6, [&](DBHero& row) { rows[1] = &row; });
    Bout bout{attacker, target, *rows[0], *rows[1], {attacker.DB().DefaultAttack, 100}};
    each.arrange(bout);
    EXPECT_EQ(BattleMgr::DamageCalc(attacker, target, bout.blow), each.expected) << each.what;
  }
}

TEST_F(DamageTest, BarShowsWholePercentAndSurvivesExtremes) {
  FSMObject& unit = Enemy(6);
  // One point more than a quarter leaves just under 75 percent, which counts as 74: the share is
  // cut down to whole percents.
  EXPECT_FLOAT_EQ(unit.SetDamage(kHp / 4 + 1, false), 0.74f);
  EXPECT_FLOAT_EQ(unit.HpBar()->GetValue(), 0.74f);
  // The returned share may go far below zero, but the bar stops at 0.
  EXPECT_LT(unit.SetDamage(BigInteger::Pow(10, 40), false), -1e7f);
  EXPECT_EQ(unit.HpBar()->GetValue(), 0);
  EXPECT_TRUE(unit.IsDead());

  FSMObject& hollow = Enemy(7);
  // With no maximum there is no share to work out, and both calls return 0 instead.
  hollow.MaxHP = 0;
  EXPECT_EQ(hollow.SetHeal(10), 0);
  EXPECT_EQ(hollow.SetDamage(1, false), 0);

  FSMObject& bystander = Enemy(8);
  stage.State = StageState::None;
  bystander.SetDamage(1, false);
  EXPECT_EQ(Lost(bystander), 0);
}

TEST_F(DamageTest, HealingCountsRecoveryAndPassesTheMaximum) {
  FSMObject& unit = Hero(5);
  unit.NowStatus.HealRecovery = 50;
  unit.HP = kHp - 1000;
  unit.SetHeal(10);
  // The heal is worth 15000: 1000 up to the maximum and 14000 past it. A unit at 0 HP gets
  // nothing, so healing cannot bring back the fallen.
  EXPECT_EQ(unit.HP, kHp + 14000);
  unit.HP = 0;
  unit.SetHeal(10);
  EXPECT_EQ(unit.HP, 0);
}

TEST_F(DamageTest, BlockCostsOnePointAndEvasionNothing) {
  FSMObject& attacker = Hero(5);
  FSMObject& target = Enemy(6);
  attacker.AtkTargetObj = target;
  target.NowStatus.Avoid = 100;
  EXPECT_TRUE(battle.IsAvoidBlock(attacker, true));
  // Avoid is at 100 and IsAvoidBlock has just returned true, yet the hit event lands in full.
  // Block does apply to it and leaves a loss of one point.
  battle.CallBackEvent("hit", attacker);
  EXPECT_EQ(Lost(target), kAttack) << "a blow cannot be evaded";
  target.NowStatus.Block = 100;
  battle.CallBackEvent("hit", attacker);
  EXPECT_EQ(Lost(target), kAttack + 1);
}

TEST_F(DamageTest, EvasionDoesNotRaiseAFallenThrower) {
  FSMObject& thrower = Enemy(6);
  FSMObject& target = Hero(5);
  thrower.AtkTargetObj = target;
  target.NowStatus.Avoid = 100;
  // The target evades only after the thrower has fallen, and that must not put the thrower in a
  // living state again.
  thrower.SetDamage(kHp, false);
  EXPECT_TRUE(battle.IsAvoidBlock(thrower, true));
  EXPECT_TRUE(thrower.IsDead());
}

TEST_F(DamageTest, FallenHeroReturnsWholeAndEnemiesOnlyInDuels) {
  Camp(ObjectTeam::Player);
  Camp(ObjectTeam::Enemy);
  FSMObject& hero = Hero(9, [](DBHero& row) { row.RevivalTime = 4; });
  FSMObject& enemy = Enemy(12, [](DBHero& row) { row.RevivalTime = 4; });
  player.HeroSkill_DecreaseSpawn = 100;
  // 60 s is longer than the test waits for the return, so a cleared poison comes from the return
  // and not from running out.
  Put(hero, Kind::Poison, 10, 60);
  hero.SetDamage(kHp, true);
  enemy.SetDamage(kHp, false);
  StepsBattle = true;
  RunFrames(1);
  EXPECT_EQ(player.RespwanText, "4");
  EXPECT_EQ(player.RespwanIcon, hero.DB().Icon);

  ASSERT_TRUE(RunUntil([&] { return !hero.IsDead(); }, 8));
  EXPECT_EQ(hero.HP, kHp);
  EXPECT_EQ(hero.X(), field::kPlayerEntryX);
  EXPECT_EQ(hero.PoisonCount, 0);
  EXPECT_EQ(hero.Ani->Tint, Color{});
  EXPECT_TRUE(hero.Wait);
  EXPECT_FLOAT_EQ(hero.Hero->StartTime, 0.375f);
  // By now more than the enemy's 4 s have passed; it stays down until the stage is a duel.
  RunSeconds(5);
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_EQ(player.RespwanText, "");

  player.IsPVPCheck = true;
  stage.State = StageState::PVP;
  ASSERT_TRUE(RunUntil([&] { return !enemy.IsDead(); }, 5));
  EXPECT_EQ(enemy.X(), field::kEnemyEntryX);
  EXPECT_TRUE(enemy.IsFlipped());
}

TEST_F(DamageTest, EveryCriticalMarkGoesAway) {
  FSMObject& unit = Enemy(6);
  battle.HitEffect(unit, true, true);
  RunSeconds(0.1f);
  // A second mark 0.1 s after the first, so that two are on their way and both must go.
  battle.HitEffect(unit, true, true);
  ASSERT_TRUE(engine::World::Find("critical(Clone)"));
  RunSeconds(3.1f);
  EXPECT_FALSE(engine::World::Find("critical(Clone)"));
  EXPECT_FALSE(engine::World::Find("hit-white-2(Clone)")) << "sparks end themselves";
}

// The record's name, not its model, marks the grab-throwers, whose sparks are never white.
TEST_F(DamageTest, GrabThrowersNamesKeepTheirSparksRed) {
  constexpr int kGrabThrower = 41;
  const struct {
    int hero;  // 0 for a plain fighter
    const char* name;
    bool white;
  } cases[] = {
      {0, "satba.name", false},
      {0, "jin_satba.name", false},
      {kGrabThrower, "tide.name", true},
  };
  FSMObject& target = Enemy(6);
  for (const auto& c : cases) {
    const Change rename = [&](DBHero& row) { row.Name = c.name; };
    FSMObject& caster = c.hero ? Stand(ObjectTeam::Player, 4, c.hero, rename) : Hero(4, rename);
    battle.SkillEffectPlay(caster, Kind::Attack, target, true, false);
    EXPECT_EQ(bool(engine::World::Find("hit-white-2(Clone)")), c.white) << c.name;
    // Lets the sparks of this case end, or the next would find them.
    RunSeconds(3);
  }
}

}  // namespace

/*
 * Puts buffs and debuffs on sparring units and checks which are refused, how they stack, what they
 * do to state, tint and rig, and when they end. Put takes effect at once, while durations pass
 * only as the test runs the battle. The timed tests therefore look at a unit shortly before the
 * end is due and again shortly after.
 */
#include "battle/SparringTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/World.h"

namespace {

using BuffTest = SparringTest;

TEST_F(BuffTest, UnitsRefuseWhatDoesNotSuitThem) {
  const auto sized = [](SizeType size) { return [size](DBHero& row) { row.SizeType = size; }; };
  const Change water = [](DBHero& row) { row.ElementalType = ElementalType::Water; };
  const struct {
    Kind kind;
    bool taken;
    Change change{};
    // The rows below fill in only what differs from full HP, value 10 and an unchanged record.
    // Fighting is taken from exactly half of the HP downwards, and Sturn on a small unit is
    // refused at 10 but taken at 99.
    int value = 10;
    int hp = kHp;
  } cases[] = {
      {Kind::Blow, true},
      {Kind::Blow, false, sized(SizeType::Big)},
      {Kind::Sturn, false, sized(SizeType::Small)},
      {Kind::Sturn, true, sized(SizeType::Small), 99},
      {Kind::DamgaeUp, true, water},
      {Kind::DamgaeUp_Fire, false, water},
      {Kind::AttackRange_Water, true, water},
      {Kind::DamgaeUp_Wind, false, water},
      {Kind::Fighting, false, {}, 10, kHp / 2 + 1},
      {Kind::Fighting, true, {}, 10, kHp / 2},
      {Kind::MagicLock, false},
      {Kind::Physicslock, true},
      {Kind::RestorePhysics, false},
      {Kind::Raze, false},
      {Kind::KnockBack, false},
      {Kind::Scan, false},
      {Kind::GameSpeedUp, false},
  };
  for (const auto& each : cases) {
    // A new unit for each case, as a buff taken earlier would stay. HP is set before Put, since
    // Fighting depends on it.
    FSMObject& unit = Hero(5, each.change);
    unit.HP = each.hp;
    Put(unit, each.kind, each.value);
    EXPECT_EQ(unit.Has(each.kind), each.taken) << "kind " << static_cast<int>(each.kind);
  }
}

TEST_F(BuffTest, ToleranceComesFromTheSpecialAbilities) {
  DBHero* row = nullptr;
  FSMObject& unit = Hero(5, [&](DBHero& own) { row = &own; });
  // The ability is found through the record's Index, and not before a buff is put: both are set up
  // after the unit was built.
  row->Index = 4999;
  ASSERT_TRUE(DBMgr::Inst().Add(row->Index, DBSpecialAbility{row->Index, {0, 39}, {}, {}}));
  Put(unit, Kind::Freeze);
  Put(unit, Kind::Stone);
  EXPECT_FALSE(unit.Has(Kind::Freeze));
  EXPECT_TRUE(unit.Has(Kind::Stone));
}

TEST_F(BuffTest, OnlyPoisonStacksAndBerserkComesOnce) {
  FSMObject& unit = Hero(5);
  unit.HP = 1;
  for (int dose = 1; dose <= 7; ++dose) {
    for (const Kind kind : {Kind::Poison, Kind::Berserk}) Put(unit, kind, dose, 3);
  }
  // 1 + 2 + 3 + 4 + 5 + 6 = 21: the seventh dose adds nothing. Berserk keeps the value of its
  // first.
  EXPECT_EQ(unit.BuffValue[Kind::Poison], 21);
  EXPECT_EQ(unit.BuffValue[Kind::Berserk], 1);
  StepsBattle = true;
  RunSeconds(2.5f);
  EXPECT_EQ(unit.Ani->Tint.WithAlpha(1), (Color{0, 0.7f, 0}));
  RunSeconds(1);
  EXPECT_EQ(unit.Ani->Tint.WithAlpha(1), Color{});
  Put(unit, Kind::Berserk);
  EXPECT_FALSE(unit.Has(Kind::Berserk) || unit.Has(Kind::Poison));
}

TEST_F(BuffTest, DisabledUntilTheLastDebuffEnds) {
  FSMObject& unit = Hero(8);
  Put(unit, Kind::Freeze, 1, 3);
  Put(unit, Kind::Blow, 1, 1);
  StepsBattle = true;
  RunSeconds(2.9f);
  unit.SetState(ObjectState::attack);
  EXPECT_EQ(unit.ObjState, ObjectState::exhaust);
  // Blow lasted 1 s and carried the unit 1.5 back from 8. Freeze, with 3 s, still holds it and
  // rejects the attack.
  EXPECT_FLOAT_EQ(unit.X(), 6.5f);
  const auto ice = unit.Owner().Find("Freeze(Clone)");
  EXPECT_EQ(ice->GetBelow<engine::Skeleton>()->Animation(), "bomb");
  RunSeconds(0.2f);
  EXPECT_EQ(unit.ObjState, ObjectState::walk);
  EXPECT_FALSE(ice->Active());
}

TEST_F(BuffTest, AMouseFightsOnButADrumOnlyWaitsForAHit) {
  FSMObject& mouse = Enemy(6);
  FSMObject& drum = Hero(5);
  const std::string ownRig = drum.Ani->RigName();
  Put(mouse, Kind::Mouse, 1, 60);
  // Must not replace the mouse form, which the checks further down still find.
  Put(mouse, Kind::Drum, 1, 60);
  Put(drum, Kind::Drum, 1, 60);
  EXPECT_TRUE(mouse.IsFlipped());
  EXPECT_EQ(drum.Ani->RigName(), DrumData.PlayerData);

  StepsBattle = true;
  // Stops at the first blow, so exactly one is counted. It costs double and ends the drum, while
  // the mouse, which struck it, keeps its form through a hit and loses it only in death.
  ASSERT_TRUE(RunUntil([&] { return Lost(drum) > 0; }, 3));
  EXPECT_EQ(Lost(drum), 2 * kAttack);
  EXPECT_EQ(Lost(mouse), 0);
  EXPECT_EQ(drum.Ani->RigName(), ownRig);
  ASSERT_TRUE(RunUntil([&] { return Lost(mouse) > 0; }, 5));
  EXPECT_EQ(mouse.Ani->RigName(), MouseData.PlayerData);
  mouse.SetDamage(kHp, false);
  EXPECT_EQ(mouse.Ani->RigName(), ownRig);
  EXPECT_EQ(mouse.Ani->Animation(), "die");
}

TEST_F(BuffTest, AnyHitEndsCloaking) {
  FSMObject& unit = Hero(5);
  unit.FadeIn();
  Put(unit, Kind::Cloaking);
  RunFrames(3);
  EXPECT_EQ(unit.Ani->Tint.a, 0.5f);
  // A single point of damage is enough to end it and bring back full opacity.
  unit.SetDamage(1, false);
  EXPECT_EQ(unit.Ani->Tint.a, 1);
  EXPECT_FALSE(unit.Has(Kind::Cloaking));
}

}  // namespace

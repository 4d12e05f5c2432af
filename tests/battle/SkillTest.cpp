/*
 * Checks whom the effects of a skill reach, how hard they hit and what the struck unit does in
 * return. A test places enemies around a caster at 5, builds a skill out of Effects and casts it
 * at one target. Damage is then read as lost health, mostly counted in plain blows of kAttack.
 * Nothing steps the battle, so what is measured comes from the cast alone.
 */
#include "battle/SparringTest.h"

namespace {

class SkillTest : public SparringTest {
 protected:
  // Stands in the field before the body of a test runs, and is therefore the first unit of the
  // player's team.
  FSMObject& caster = Hero(5);

  void Cast(FSMObject& target, std::initializer_list<Effect> effects) {
    caster.AtkTargetObj = target;
    battle.UseSkill(caster, Skill(effects));
  }

  // How many plain blows each enemy has taken, in the order of placement.
  std::vector<int> Blows() const {
    // The division drops the remainder: a loss of 1500 counts as one blow and a loss of 500 as
    // none.
    std::vector<int> blows;
    for (const auto& enemy : player.EnemyTeamObj) blows.push_back(Lost(*enemy) / kAttack);
    return blows;
  }
};

TEST_F(SkillTest, TargetCountCountsPositionsNotHits) {
  Enemy(5.5f);
  FSMObject& target = Enemy(6);
  Enemy(6.5f);
  Enemy(7);
  Cast(target, {{.Targets = 3}});
  // The three positions are 5.5, 6 and 6.5. The one in front of the target uses up a place without
  // being hit, so two blows land and the enemy at 7 is out of reach.
  EXPECT_EQ(Blows(), (std::vector{0, 1, 1, 0}));
}

TEST_F(SkillTest, CandidatesCloseUpWhenOneDies) {
  FSMObject& target = Enemy(5.5f);
  FSMObject& frail = Enemy(6);
  frail.HP = frail.MaxHP = kAttack;
  Enemy(6.5f);
  Enemy(7);
  Cast(target, {{.Targets = 3}});
  // The blow at the second position kills the frail enemy and the rest move up. The third position
  // is then the enemy at 7, and the one at 6.5 is passed over.
  EXPECT_EQ(Blows(), (std::vector{1, 1, 0, 1}));
}

TEST_F(SkillTest, AreaIsCentredOnTheTargetAndSparesFlyersAndLatecomers) {
  FSMObject& target = Enemy(7);
  Enemy(9.375f);
  Enemy(9.5f);
  Enemy(7, [](DBHero& row) { row.Type = ObjectType::Air; });
  Enemy(7).Wait = true;
  // Targets = 0 makes the attack an area around the target. An enemy 2.375 away is inside and one
  // 2.5 away is not.
  Cast(target, {{.Targets = 0, .Repeats = 2}});
  EXPECT_EQ(Blows(), (std::vector{2, 2, 0, 0, 0}));
}

TEST_F(SkillTest, PenetrationWeakensAllButTheFirstHit) {
  caster.NowStatus.Penetration = 50;
  FSMObject& target = Enemy(5.5f);
  Enemy(6);
  Enemy(6.5f);
  Cast(target, {{.Value = 100, .Targets = 3, .SubTargets = 1}});
  // A value of 100 doubles the first blow to 2000. Penetration of 50 leaves half of that, one
  // plain blow, for the other two.
  EXPECT_EQ(Blows(), (std::vector{2, 1, 1}));
}

TEST_F(SkillTest, AFailedRollEndsTheSkillButTheFirstEffectNeverRolls) {
  FSMObject& target = Enemy(6);
  // A chance of -1 cannot succeed, yet the first effect lands. The second fails and ends the
  // skill, so the third is not reached despite its chance of 100.
  Cast(target, {{.Chance = -1}, {.Chance = -1}, {.Chance = 100}});
  EXPECT_EQ(Lost(target), kAttack);
}

TEST_F(SkillTest, CounterAndReflectionAnswerOnlyTheFirstRepetition) {
  FSMObject& target = Enemy(6, [&](DBHero& row) { row.HitmeSkill = Skill({{}}); });
  target.AtkTargetObj = caster;
  Put(target, Kind::Reflect, 50);
  Put(caster, Kind::Reflect, 50);
  Cast(target, {{.Repeats = 3}});
  EXPECT_EQ(Lost(target), 3 * kAttack);
  // One counter blow of 1000 and one reflected half of 500, though three hits landed. The target
  // loses exactly its three blows, so the caster's own reflection does not send the counter back.
  EXPECT_EQ(Lost(caster), kAttack + kAttack / 2);
}

TEST_F(SkillTest, RestoringHealsOnlyInAnswerToAHit) {
  FSMObject& target = Enemy(6, [&](DBHero& row) { row.HitmeSkill = Skill({{Kind::RestorePhysics, 30}}); });
  caster.HP -= 10;
  Cast(target, {{}, {Kind::RestoreAll, 30}});
  // The counter skill gives back 30 percent of the blow: 1000 - 300 = 700. The caster's own
  // restoring effect is put on it but heals none of the missing 10.
  EXPECT_EQ(Lost(target), 700);
  EXPECT_EQ(Lost(caster), 10);
  EXPECT_TRUE(caster.Has(Kind::RestoreAll));
}

TEST_F(SkillTest, BuffsGoToTheNearestFightersAndDebuffsAroundTheTarget) {
  // The camp is moved onto the caster's spot to show that it does not use up one of the two places
  // of the buff.
  Camp(ObjectTeam::Player).Owner().LocalPosition({5, 0, 0});
  FSMObject& far = Hero(1);
  FSMObject& near = Hero(8);
  FSMObject& target = Enemy(6);
  FSMObject& beside = Enemy(7);
  FSMObject& away = Enemy(12);
  Cast(target, {{Kind::DeffenseUp, 10, 2}, {Kind::Slow, 10, 3}});
  // Near is 3 away from the caster and far is 4, so the second place goes to near. The debuff
  // could take three enemies, but the one at 12 is too far from the target.
  EXPECT_TRUE(caster.Has(Kind::DeffenseUp) && near.Has(Kind::DeffenseUp));
  EXPECT_FALSE(far.Has(Kind::DeffenseUp));
  EXPECT_TRUE(target.Has(Kind::Slow) && beside.Has(Kind::Slow));
  EXPECT_FALSE(away.Has(Kind::Slow));
}

TEST_F(SkillTest, CounterSkillsReachFurtherThanActiveOnes) {
  const int counter = Skill({{Kind::Slow, 10, 0}, {.Targets = 3, .SubTargets = -1}});
  FSMObject& owner = Hero(5, [&](DBHero& row) { row.HitmeSkill = counter; });
  FSMObject& target = Enemy(12);
  Enemy(12.5f);
  FSMObject& latecomer = Enemy(17);
  latecomer.Wait = true;
  owner.AtkTargetObj = target;
  battle.CheckHitmeSkill(owner, 1, AttackProperty::Physical);
  // The latecomer is still waiting, 12 away from the owner, and is slowed all the same; the area
  // attack of an active skill above spares a waiting enemy.
  EXPECT_TRUE(latecomer.Has(Kind::Slow));
  EXPECT_EQ(Blows(), (std::vector{1, 0, 0}));
}

}  // namespace

/*
 * Casts the twelve magics and checks their damage, debuffs and shields, and that their effects are
 * cleared away. The fixture gives the player a level 1 entry for each; SetSkill casts from those,
 * while SetPvpEnemySkill gets its entry from the caller and casts for the other side. SetUpSides
 * fills the team lists that the tests index, and is called anew after a Reset. Leftovers then
 * tells which effects are still there.
 */
#include "SparringTest.h"
#include "app/ResourcesMgr.h"
#include "battle/magic/MagicCast.h"
#include "data/ItemRecords.h"
#include "engine/animation/Tween.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"
#include "player/MagicCellData.h"
#include "stage/MissilePool.h"

namespace {

constexpr int kMagics = 12;

class MagicTest : public SparringTest {
 protected:
  MagicTest() {
    player.InitMagic();
    for (int number = 1; number <= kMagics; ++number) {
      // Magics are numbered from 1 and stored from 0, so number 12 sits in slot 11.
      player.Magic[number - 1] = std::make_shared<MagicCellData>(Entry(number));
    }
    player.InitMagicAfterEffect();
    player.MagicIceEffect = engine::Object::Create("Ice", engine::World::Find("MagicAfterEffect"));
    player.MagicIceEffect->Active(false);
  }

  static MagicCellData Entry(int number, int level = 1) {
    MagicCellData magic;
    magic.db = DBMgr::Inst().Get<DBMagic>(number);
    magic.Level = level;
    return magic;
  }

  // A camp without attack and one fighter on each side.
  void SetUpSides() {
    // The camps stand first, so in both team lists index 0 is the camp and 1 the fighter.
    for (const ObjectTeam team : {ObjectTeam::Player, ObjectTeam::Enemy}) Camp(team).NowStatus.Attack = 0;
    Hero(4);
    Enemy(9);
  }

  static BigInteger Lost(const Ref<FSMObject>& unit) { return unit->MaxHP - unit->HP; }

  // Returns the paths of the drawables still below the missile pool or the after-effects, so a
  // failing test names what stayed. Empty means that nothing did.
  static std::string Leftovers() {
    std::string names;
    for (const engine::Object* holder : {&MissilePool::Inst().Owner(), engine::World::Find("MagicAfterEffect").Get()}) {
      for (const auto& shown : holder->GetAllBelow<engine::Drawable>()) names += shown->Owner().Path() + "\n";
    }
    return names;
  }
};

struct Strike {
  int Magic;
  // Of kAttack: 400 means a loss of four times the attack.
  int Percent;
  bool HitsCamp;
  // Attack stands for no debuff: the target must then not have it.
  ActiveSkillEffectType Debuff;
};

class MagicStrikeTest : public MagicTest, public testing::WithParamInterface<std::tuple<Strike, bool>> {};

TEST_P(MagicStrikeTest, HitsEachEnemyOnceAndNobodyElse) {
  const auto& [strike, byPlayer] = GetParam();
  SetUpSides();
  // foes[0] is the camp, foes[1] the fighter and foes[2] the waiting unit added below, which has
  // to be spared.
  const UnitList& friends = byPlayer ? player.PlayerTeamObj : player.EnemyTeamObj;
  const UnitList& foes = byPlayer ? player.EnemyTeamObj : player.PlayerTeamObj;
  (byPlayer ? Enemy(12) : Hero(3)).Wait = true;

  // Only the player's own cast starts a cool time; the rival's must leave the player's counter at
  // 0.
  byPlayer ? player.SetSkill(strike.Magic) : player.SetPvpEnemySkill(strike.Magic, Entry(strike.Magic));
  EXPECT_EQ(player.SkillCoolTime[strike.Magic - 1], byPlayer ? Entry(strike.Magic).db->MagicCoolTime : 0);
  RunSeconds(4);

  const int damage = kAttack * strike.Percent / 100;
  EXPECT_EQ(Lost(foes[0]), strike.HitsCamp ? damage : 0);
  EXPECT_EQ(Lost(foes[1]), damage);
  EXPECT_EQ(Lost(foes[2]), 0);
  EXPECT_EQ(foes[1]->Has(strike.Debuff), strike.Debuff != Kind::Attack);
  EXPECT_EQ(Lost(friends[0]) + Lost(friends[1]), 0);
}

using enum ActiveSkillEffectType;
// Seven strikes times two sides make 14 tests; true is the player's cast.
INSTANTIATE_TEST_SUITE_P(BothSides, MagicStrikeTest,
                         testing::Combine(testing::Values(Strike{1, 400, false, Blow}, Strike{2, 550, true, Attack},
                                                          Strike{5, 500, false, Freeze},
                                                          Strike{7, 650, false, Explosion},
                                                          Strike{9, 700, false, Sturn}, Strike{10, 1100, true, Attack},
                                                          Strike{11, 800, false, Mouse}),
                                          testing::Bool()));

TEST_F(MagicTest, APassCatchesWhoEntersMeanwhile) {
  SetUpSides();
  FSMObject& latecomer = Enemy(12);
  latecomer.Wait = true;
  player.SetSkill(5);
  RunSeconds(2);
  // Two seconds into the cast the unit can be hit, and it still takes the full 500 percent.
  latecomer.Wait = false;
  RunSeconds(2);
  EXPECT_EQ(Lost(latecomer), 5 * kAttack);
}

TEST_F(MagicTest, DamageIsTheAverageAttackScaledByAnyLevel) {
  const auto damage = [](int level) { return MagicCast(Entry(1, level), ObjectTeam::Player).Damage(); };
  Camp(ObjectTeam::Player).NowStatus.Attack = 1;
  // The camp's attack of 1 is left out, and without fighters the damage is 0.
  EXPECT_EQ(damage(1), 0);

  Hero(4).NowStatus.Attack = 100;
  Hero(5).NowStatus.Attack = 200;
  // (100 + 200) / 2 = 150 at level 0. Level 1 multiplies it by 4 and level 3 by 6; 99 gives no
  // more than 9 times, 1350.
  for (const auto& [level, expected] : {std::pair{0, 150}, {1, 600}, {3, 900}, {99, 1350}}) {
    EXPECT_EQ(damage(level), expected) << "level " << level;
  }
}

TEST_F(MagicTest, BuffsGrowInValueAndShieldsInTime) {
  SetUpSides();
  FSMObject& hero = *player.PlayerTeamObj[1];
  FSMObject& rival = *player.EnemyTeamObj[1];
  hero.HP = kHp / 10;
  for (const auto& magic : player.Magic) magic->Level = 3;

  player.SetSkill(3);
  player.SetSkill(4);
  EXPECT_EQ(hero.BuffValue[DeffenseUp], 225);
  EXPECT_EQ(hero.HP, kHp * 55 / 100);

  for (const auto& [number, kind, seconds] :
       {std::tuple{6, ImmunePhysical, 6}, {8, ImmuneMagic, 7}, {12, ImmuneAll, 6}}) {
    player.SetSkill(number);
    EXPECT_TRUE(hero.Has(kind));
    // BuffTime holds the end, not the length. No frame runs between the cast and this line, so the
    // times match exactly.
    EXPECT_EQ(hero.BuffTime[kind], player.GameTime.AddSeconds(seconds));
    // Checked before the rival casts his own, which would hide a shield given to both sides.
    EXPECT_FALSE(rival.Has(kind));
    player.SetPvpEnemySkill(number, Entry(number, 0));
    EXPECT_TRUE(rival.Has(kind));
  }
}

TEST_F(MagicTest, AStageThatEndsStopsAllButTheBombsAndLeavesNothing) {
  for (int number = 1; number <= kMagics; ++number) {
    for (const float seconds : {0.2f, 0.9f, 1.7f}) {
      SCOPED_TRACE(testing::Message() << "magic " << number << " after " << seconds);
      SetUpSides();
      player.SetSkill(number);
      player.SetPvpEnemySkill(number, Entry(number));
      player.SkillFade();
      RunSeconds(seconds);

      player.Reset();
      player.Stage(player.Stage() + 1);
      SetUpSides();
      RunSeconds(3.5f);
      // Magic 10 is left out, as its bombs go on into the new stage and may hit the new fighter.
      if (number != 10) {
        EXPECT_EQ(Lost(player.EnemyTeamObj[1]), 0);
      }
      EXPECT_EQ(Leftovers(), "");
      player.Reset();
    }
  }
}

TEST_F(MagicTest, AMagicWhoseLooksAreMissingStrikesAllTheSame) {
  for (const char* key : {"skill_bike_obj", "skill_car_obj", "effect_fireskill", "effect_boom", "effect_tornado",
                          "skill_bomb_obj", "Bomb_Explosion", "skill_mouse"}) {
    // Gone before the first cast, so the magic finds no model to show; the damage must not hang on
    // it.
    ResourcesMgr::Inst().GetObject(key)->DestroyNow();
  }
  for (const auto& [magic, percent] : {std::pair{1, 400}, {2, 550}, {7, 650}, {9, 700}, {10, 1100}, {11, 800}}) {
    SCOPED_TRACE(testing::Message() << "magic " << magic);
    SetUpSides();
    player.SetSkill(magic);
    RunSeconds(4);
    EXPECT_EQ(Lost(player.EnemyTeamObj[1]), kAttack * percent / 100);
    EXPECT_EQ(Leftovers(), "");
    player.Reset();
  }
}

TEST_F(MagicTest, AResetWithAllTweensCancelledLeavesNothing) {
  for (const float seconds : {0.2f, 0.7f, 1.2f, 1.6f, 2.f}) {
    SetUpSides();
    for (int number = 1; number <= kMagics; ++number) player.SetSkill(number);
    player.ActiveMonsterSick();
    RunSeconds(seconds);
    // Makes sure that there is something to clear at each of these moments.
    EXPECT_NE(Leftovers(), "");

    // With the tweens cancelled, no effect can count on one reaching its end to be removed, so the
    // clearing has to work without them.
    engine::Tween::CancelAll();
    player.DeleteMonsterFly();
    player.Reset();
    RunFrames(1);
    EXPECT_EQ(Leftovers(), "") << "after " << seconds;
  }
}

}  // namespace

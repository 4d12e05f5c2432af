// Battles between the heroes of the packaged tables, left to run by themselves.
#include <gtest/gtest.h>
#include <malloc.h>

#include <fmt/format.h>

#include "data/DBMgr.h"
#include "engine/animation/Tween.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "playtest/Battlefield.h"

namespace {

constexpr int kStartingDeck[] = {153, 3, 154};
constexpr int kStrongSquad[] = {1001, 1013, 42, 40, 36, 128, 1009, 1005, 135, 1017};

int Stage() {
  return PlayerMgr::Inst().Stage();
}

// A loss of 10 or less does not count: out of 1,000,000, a unit at 999,990 is not yet hurt.
bool IsHurt(const Ref<FSMObject>& unit) {
  return unit->HP < unit->MaxHP - 10;
}

// Lists the units of both sides as index@position=health. It explains failures, and the seed test
// compares whole battles by it.
std::string Describe() {
  std::string text = fmt::format("stage {}:", Stage());
  for (const UnitList* side : {&PlayerMgr::Inst().PlayerTeamObj, &PlayerMgr::Inst().EnemyTeamObj}) {
    for (const auto& unit : *side) text += fmt::format(" {}@{}={}", unit->DB().Index, unit->X(), unit->HP.ToString());
  }
  return text;
}

TEST(WholeBattle, NewAccountClearsItsFirstStagesUnaided) {
  Battlefield field;
  for (const int hero : kStartingDeck) field.Recruit(hero, 1);
  field.StartStage(1);
  for (int stage = 1; stage <= 4; ++stage) {
    ASSERT_TRUE(field.RunUntil([&] { return Stage() != stage; }, 60)) << Describe();
    // Leaving a stage can also mean falling back, so the next number is checked as well.
    ASSERT_EQ(Stage(), stage + 1);
  }
}

TEST(WholeBattle, OutmatchedSquadFallsBackUntilItWinsAgain) {
  Battlefield field;
  for (const int hero : kStartingDeck) field.Recruit(hero, 1);
  field.StartStage(45);
  ASSERT_TRUE(field.RunUntil([] { return Stage() != 45; }, 300)) << Describe();
  ASSERT_EQ(Stage(), 44);
  int lowest = Stage();
  // The lowest stage so far is updated within the condition. After 44, 43, 43 it is 43, and the
  // return to 44 is the win that ends the wait.
  EXPECT_TRUE(field.RunUntil([&] { return Stage() > (lowest = std::min(lowest, Stage())); }, 2 * 3600)) << Describe();
}

TEST(WholeBattleSlow, OneSeedGivesOneBattleDrawnOrNot) {
  // Kept, like the one that takes snapshots: the graphics library that draws without a screen leaks when let go.
  static engine::Display* const display = new engine::Display(0.1f);
  // Plays 30 seconds in a field of its own and notes the state of all units after each second, so
  // a difference that evens out later still shows.
  const auto play = [](uint64_t seed, bool drawn) {
    Battlefield field(seed);
    for (const int hero : kStrongSquad) field.Recruit(hero, 150);
    field.StartStage(189);
    // Built for the undrawn battle too, so that the two runs differ only in the drawing itself.
    engine::Renderer renderer(*display);
    if (drawn) field.Draw = [&] { renderer.DrawScene(); };
    std::string history;
    for (int second = 0; second < 30; ++second) {
      field.RunSeconds(1);
      history += Describe();
    }
    return history;
  };
  const std::string undrawn = play(7, false);
  EXPECT_EQ(play(7, true), undrawn);
  // Another seed must change the history; otherwise the equality above would prove nothing.
  EXPECT_NE(play(8, false), undrawn);
}

// Alone, since a hero that stops short of its reach would stall the battle once it is the last one standing.
TEST(WholeBattleSlow, EveryHeroHurtsAFighterAndThenTheCampFromEitherSide) {
  Battlefield field;
  PlayerMgr& player = PlayerMgr::Inst();
  StageMgr& stage = StageMgr::Inst();
  for (const DBHero& hero : DBMgr::Inst().GetAll<DBHero>()) {
    if (hero.Type == ObjectType::None) continue;
    for (const bool isPlayer : {true, false}) {
      SCOPED_TRACE(fmt::format("hero {} as {}", hero.Index, isPlayer ? "a player" : "an enemy"));
      // Clears the units of the previous pairing, so that the lists hold only the four placed
      // below.
      player.Reset();
      int count = 1;
      const auto place = [&](int index, bool onPlayerSide) -> Ref<FSMObject> {
        const auto team = onPlayerSide ? ObjectTeam::Player : ObjectTeam::Enemy;
        stage.InstantiateObject(std::make_shared<HeroCellData>(DBMgr::Inst().Get<DBHero>(index), 1, team, false),
                                count);
        const auto unit = (onPlayerSide ? player.PlayerTeamObj : player.EnemyTeamObj).back();
        // Health that outlasts the test, so that the fighter and its foe do not die before they
        // are checked.
        unit->HP = unit->MaxHP = 1'000'000;
        return unit;
      };
      // The player's camp is at 0 and the enemy's at 1, so camps[isPlayer] below is the one that
      // the fighter attacks.
      const Ref<FSMObject> camps[] = {place(5001, true), place(5002, false)};
      const auto fighter = place(hero.Index, isPlayer);
      const auto foe = place(60, !isPlayer);
      stage.StageStart();
      // A cloaked hero walks past everyone until something hits it.
      field.RunSeconds(2);
      fighter->CloakingUnActive();

      EXPECT_TRUE(field.RunUntil([&] { return IsHurt(foe); }, 20)) << Describe();
      // Takes all the health the foe has left, which clears the fighter's way to the camp.
      foe->SetDamage(foe->HP, false);
      EXPECT_TRUE(field.RunUntil([&] { return IsHurt(camps[isPlayer]); }, 40)) << Describe();
    }
  }
}

TEST(WholeBattleSlow, FiveHundredStagesLeaveNothingBehind) {
  Battlefield field;
  for (const int hero : kStrongSquad) field.Recruit(hero, 1200);
  field.StartStage(1);
  // The pools fill as new enemies bring new projectiles, so the second pass over the same stages is the measure.
  const auto objectsAfter = [&](int stages) {
    const int goal = Stage() + stages;
    // Allows 60 for each stage on average, so 30,000 for the 500.
    EXPECT_TRUE(field.RunUntil([&] { return Stage() >= goal; }, 60.f * static_cast<float>(stages))) << Describe();
    // Goes back to stage 1 and runs a frame before counting, so that both counts are taken at the
    // same point of the game.
    field.StartStage(1);
    field.RunFrames(1);
    return engine::World::ObjectCount();
  };
  const int settled = objectsAfter(500);
  // The bytes that the program holds from malloc, read after the first pass has filled the pools.
  const size_t heap = mallinfo2().uordblks;
  // Runs the second pass, which the heap check below relies on. A growth of 2 percent is allowed:
  // 5000 objects may become 5100.
  EXPECT_LE(objectsAfter(500), settled + settled / 50);
  EXPECT_LE(mallinfo2().uordblks, heap + heap / 50);
  EXPECT_LT(engine::Tween::Count(), 50);
}

}  // namespace

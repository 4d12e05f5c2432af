/*
 * Gives battle tests a field on which the outcome of a blow can be calculated. Hero, Enemy and
 * Camp all go through Stand, which edits a copy of a table row, lets StageMgr build the unit from
 * it and then overwrites its health and status. Skill files a record in DBMgr, and rows or tests
 * refer to it by the index it returns. Time stands still until a test runs frames, and units act
 * only if StepsBattle is set or the test calls BattleMgr itself.
 */
#pragma once

#include <gtest/gtest.h>

#include "data/DBMgr.h"
#include "data/SkillRecords.h"
#include "playtest/Battlefield.h"

// A running battle with an empty field, on which a test stands plain units with round numbers. Nobody acts unless the
// test steps them or sets StepsBattle.
class SparringTest : public testing::Test, public Battlefield {
 protected:
  using Kind = ActiveSkillEffectType;
  using Change = std::function<void(DBHero&)>;

  static constexpr int kHp = 100000;
  static constexpr int kAttack = 1000;

  // The defaults describe one sure plain blow, so Skill({{}}) is a basic attack. Tests also fill
  // the fields by position, as in {Kind::Slow, 10, 3}, so their order must stay.
  struct Effect {
    Kind What = Kind::Attack;
    int Value = 0;
    int Targets = 1;
    int SubTargets = 0;
    float Chance = 100;
    int Repeats = 1;
  };

  SparringTest() {
    StepsBattle = false;
    stage.State = StageState::Start;
  }

  FSMObject& Hero(float x, const Change& change = {}) { return Stand(ObjectTeam::Player, x, kPlainFighter, change); }
  FSMObject& Enemy(float x, const Change& change = {}) { return Stand(ObjectTeam::Enemy, x, kPlainFighter, change); }
  FSMObject& Camp(ObjectTeam team) {
    return team == ObjectTeam::Player ? Stand(team, field::kPlayerCampX, 5001) : Stand(team, field::kEnemyCampX, 5002);
  }

  // Never critical, never missing, and nobody blocks or evades.
  FSMObject& Stand(ObjectTeam team, float x, int heroIndex, const Change& change = {}) {
    // A copy, so that the edits below leave the packaged table as it is for other units.
    DBHero& row = m_Rows.emplace_back(*DBMgr::Inst().Get<DBHero>(heroIndex));
    row.ElementalType = ElementalType::None;
    row.SizeType = SizeType::Middle;
    row.Attackproperty = AttackProperty::Physical;
    row.DefaultAttack = Skill({{}});
    row.ActiveSkill = row.HitmeSkill = 0;
    row.SightRange = 2;
    // Runs after the defaults, so a test can override them, and before the unit is built from the
    // row.
    if (change) change(row);

    stage.InstantiateObject(std::make_shared<HeroCellData>(&row, 1, team, false), m_NextUnit);
    // The new unit is taken to be the last of its team's list.
    FSMObject& unit = *(team == ObjectTeam::Player ? player.PlayerTeamObj : player.EnemyTeamObj).back();
    unit.Owner().LocalPosition({x, 0, 0});
    // Health, status and Wait are set after the unit is built, so a test that wants other values
    // has to change them on the returned unit.
    unit.Wait = unit.IsCamp();
    // Enough for a hundred plain blows, so a unit dies only where a test arranges it.
    unit.HP = unit.MaxHP = kHp;
    SoldierStatus& status = unit.NowStatus = {};
    status.Attack = kAttack;
    status.Accuracy = 100;
    status.Critical = status.Block = status.Avoid = -1;
    status.AttackRange = 2;
    status.AtkSpeed = status.MoveSpeed = 1;
    return unit;
  }

  // Files an active skill, and returns its index. Its buffs last five seconds.
  int Skill(std::initializer_list<Effect> effects) {
    DBActiveSkill skill;
    skill.Index = m_NextSkill++;
    // The lists run in parallel: entry i of each one belongs to effect i, so every effect must add
    // to all seven.
    for (const Effect& effect : effects) {
      skill.EffectTypeIndex.push_back(static_cast<int>(effect.What));
      skill.EffectValue.push_back(effect.Value);
      skill.TargetCount.push_back(effect.Targets);
      skill.TargetSubCount.push_back(effect.SubTargets);
      skill.CastingRate.push_back(effect.Chance);
      skill.Duration.push_back(5);
      skill.RepeatCount.push_back(effect.Repeats);
    }
    DBMgr::Inst().Add(skill.Index, skill);
    return skill.Index;
  }

  static int Lost(const FSMObject& unit) { return (unit.MaxHP - unit.HP).ToInt(); }
  // The value comes before the seconds here, while SetBuffDebuffOn takes them the other way round.
  static void Put(FSMObject& unit, Kind kind, int value = 10, float seconds = 5) {
    unit.SetBuffDebuffOn(kind, seconds, value, unit);
  }

  BattleMgr& battle = BattleMgr::Inst();
  StageMgr& stage = StageMgr::Inst();
  PlayerMgr& player = PlayerMgr::Inst();

 private:
  static constexpr int kPlainFighter = 60;  // melee, with no ability that acts in battle

  // A deque, because units keep pointers to these rows and adding at its end does not move the
  // earlier ones.
  std::deque<DBHero> m_Rows;
  int m_NextUnit = 1;
  int m_NextSkill = 900000;
};

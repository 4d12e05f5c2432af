// The lie of the battlefield, and questions about the two sides that the battle and the stage code both ask.
#pragma once

#include <string_view>
#include <vector>

#include "battle/BattleMgr.h"

struct DBDungeon;
struct DBStage;

namespace field {

// Local x under "World". The player's side starts on the left.
inline constexpr float kPlayerCampX = 2;
inline constexpr float kPlayerEntryX = 3;
inline constexpr float kEnemyEntryX = 17;
inline constexpr float kEnemyCampX = 18;
inline constexpr float kFlyingY = 2;

// How the names of the camps' objects begin.
inline constexpr std::string_view kPlayerCampName = "_StartPoint";
inline constexpr std::string_view kEnemyCampName = "_EndPoint";

UnitList& OwnSide(const FSMObject& unit);
UnitList& OtherSide(const FSMObject& unit);

const DBStage* CurrentStage();
const DBDungeon* CurrentDungeon();
bool IsDungeonBoss(const FSMObject& unit);

// Adds a unit to a list that is ordered by distance from `x`. Equal distances keep the order of adding.
void InsertByDistance(std::vector<FSMObject*>& nearestFirst, FSMObject& unit, float x);

// A draw from 0 to 100, both included, from the game's shared generator.
float Roll();

// Shortens a player's entry delay or revival time by the squad's spawn bonus.
float WithSpawnBonus(float seconds);
inline constexpr float kEntryDelay = 0.75f;

// Every living fighter of the side stops what it is doing and stands idle.
void Halt(const UnitList& side);
// Both sides halt, and the battle waits until a stage is started again.
void Freeze();

// Hides the map, returns every pooled object, and destroys the units of both sides with their HP bars.
void Clear();

}  // namespace field
